#pragma once

#include <cstdint>

// A rectangle in logical screen units; also the clip of a texture draw.
struct Rect {
    int16_t x = 0;
    int16_t y = 0;
    uint16_t w = 0;
    uint16_t h = 0;

    // Mouse hit tests are strict: a point on the border is outside.
    bool Contains(int px, int py) const { return x < px && px < x + w && y < py && py < y + h; }
};
