#pragma once

#include <cstdint>

#include "engine/Color.h"

// One line of the credits page.
struct CreditLine {
    const char* text;
    int16_t x;
    int16_t y;
    Color color;
    uint16_t font;
    int32_t align;
};

// The credits page, in drawing order.
const CreditLine* CreditLines(int& count);

// The credits background and every line over it. The main menu handles
// leaving the page.
void DrawCredits();
