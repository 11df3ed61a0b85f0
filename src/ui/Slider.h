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
    // The knob is grabbed where it is pressed and keeps that hold while
    // dragged; a press on the bar beside it brings the knob's middle there.
    bool HandleEvent(const SDL_Event& event);
    // Sets the value (kept within 0..kMax) and puts the knob where it
    // stands for it: its left edge travels the bar less its own width.
    void SetValue(int32_t newValue);
    static constexpr int32_t kMax = 128;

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
    // Where on the knob it was grabbed, from its left edge.
    int16_t grabX = 0;
    ButtonCaption caption;

private:
    int32_t Travel() const;
    // The value for the knob's left edge at `left` pixels along the bar.
    void DragTo(int32_t left);
};
