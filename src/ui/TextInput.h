#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

#include "engine/Color.h"
#include "engine/XmlFile.h"
#include "ui/TextElement.h"

// A one-line field the player types into (a custom resolution, for example),
// drawn with an underscore as its cursor.
class TextInput {
public:
    void Load(const XmlNode* node);
    void Draw() const;
    // True when the player confirmed a non-empty text with Return (or the
    // keypad's Enter), whatever the activate key is.
    bool HandleEvent(const SDL_Event& event);
    const std::string& GetText() const { return text; }

    int16_t x = 0;
    int16_t y = 0;
    // Typing stops once the text is longer than this, so it can hold one
    // character more.
    uint16_t maxLength = 0;
    std::string text;
    uint16_t font = 0;
    Color color;
    TextElement caption;
};
