#pragma once

#include <SDL.h>

#include <cstdint>

// Pointer positions in logical screen units, converted from window pixels.
// The two sizes of the conversion are set at start-up, once the window is
// open (see SetMouseScale).
struct MousePosition {
    int16_t hoverX = 0;
    int16_t hoverY = 0;
    int16_t clickX = 0;
    int16_t clickY = 0;
    uint16_t screenWidth = 1280;
    uint16_t screenHeight = 720;
    uint16_t windowWidth = 1280;
    uint16_t windowHeight = 720;
};

extern MousePosition gMousePosition;

// The logical screen and the window it is stretched over.
void SetMouseScale(uint16_t screenWidth, uint16_t screenHeight, uint16_t windowWidth,
                   uint16_t windowHeight);

// Every mouse-driven state calls this first for every event it receives.
void TrackMouse(const SDL_Event& event);
