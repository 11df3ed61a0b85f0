#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/InputEvent.h"
#include "engine/XmlFile.h"
#include "ui/Button.h"

// Full-screen pictures paged with previous and next buttons (the help).
// The back button belongs to the screen showing it and is passed in.
class SlideShow {
public:
    // Starts again at the first slide.
    void Load(const XmlNode* node);
    void Draw(const Button& back) const;
    // True when the player leaves: the back button or Escape.
    bool HandleEvent(const SDL_Event& event, Button& back);

    int16_t x = 0;
    int16_t y = 0;
    Button prev;
    Button next;
    std::vector<std::string> slides;
    uint16_t current = 0;
    bool keyboard = false;

private:
    bool Pressed(const SDL_Event& event, InputAction action) const;
};
