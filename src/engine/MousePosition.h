#pragma once

#include <SDL.h>

#include <cstdint>

// Pointer positions in logical screen units, converted from window pixels.
struct MousePosition {
    int16_t hoverX = 0;
    int16_t hoverY = 0;
    int16_t clickX = 0;
    int16_t clickY = 0;
};

extern MousePosition gMousePosition;

// Every mouse-driven state calls this first for every event it receives.
void TrackMouse(const SDL_Event& event);
