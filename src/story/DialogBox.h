#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

#include "engine/Color.h"
#include "engine/XmlFile.h"

// A box of word-wrapped story text at one of two places, which the player
// confirms with the activate key or a click on the box.
class DialogBox {
public:
    // Reads the "dialog" child of the element: "pos", optional "alt",
    // "offset", "line_width" (characters) or "text_width" (pixels),
    // "line_height", "font", "bg" and the colour.
    // The box's clickable size is its background picture's size.
    void Load(const XmlNode* element);
    void Draw(bool useAlt, const std::string& text);
    // The button that goes on, in the box's corner, when the player uses a
    // pad; after Draw, which places the box.
    void DrawContinueHint() const;
    // True when this event completes a press on the box: a press (key down
    // or mouse down on the box) followed by the activate key's release or a
    // mouse release on the box. A release elsewhere cancels the press.
    bool HandleEvent(const SDL_Event& event);
    // The width the text wraps at in pixels: "text_width" where given, else
    // "line_width" characters of the font's average advance.
    int32_t WrapWidth() const;

    int16_t x = 0;
    int16_t y = 0;
    int16_t altX = 315;
    int16_t altY = 220;
    uint16_t lineWidth = 0;
    uint16_t textWidth = 0;
    uint16_t lineHeight = 30;
    uint16_t font = 0;
    uint16_t w = 0;
    uint16_t h = 0;
    bool pressed = false;
    int16_t offsetX = 35;
    int16_t offsetY = 35;
    std::string bg;
    // The box without a name plate, for narration (optional), and whether
    // the line drawn next is narration: nobody speaks it.
    std::string narrationBg;
    bool narration = false;
    Color color{};
    bool drawnAlt = false;

private:
    bool Inside(int16_t px, int16_t py) const;
};
