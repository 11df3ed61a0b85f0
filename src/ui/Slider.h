#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

#include "engine/XmlFile.h"
#include "ui/ButtonCaption.h"

// A knob dragged along a bar, giving a value from 0 to 128 (the mixer's
// volume scale).
class Slider {
public:
    // `initialValue` places the knob; the bar and knob sizes come from their
    // images.
    void Load(const XmlNode* node, int32_t initialValue);
    void Draw() const;
    // True when the owner should apply `value` again (every pointer motion).
    bool HandleEvent(const SDL_Event& event);
    // Moves the value by `step` (clamped to 0..128) and the knob with it, as
    // a pad's left and right do.
    void Step(int step);

    int32_t value = 0;
    int16_t x = 0;
    int16_t y = 0;
    uint16_t barW = 0;
    uint16_t barH = 0;
    int16_t knobX = 0;
    int16_t knobY = 0;
    uint16_t knobW = 0;
    uint16_t knobH = 0;
    std::string imgBar;
    std::string imgKnob;
    std::string imgKnobDrag;
    bool dragging = false;
    ButtonCaption caption;
};
