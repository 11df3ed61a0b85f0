#pragma once

#include <SDL.h>

#include <cstdint>

#include "engine/Viewport.h"

// Pointer positions in logical screen units, converted from window pixels
// through the rectangle the logical screen is shown in. The conversion is set
// once the window is open and again whenever its mode changes (see
// SetMouseViewport).
struct MousePosition {
    int16_t hoverX = 0;
    int16_t hoverY = 0;
    int16_t clickX = 0;
    int16_t clickY = 0;
    uint16_t screenWidth = 1280;
    uint16_t screenHeight = 720;
    Viewport shown{0, 0, 1280, 720};
};

extern MousePosition gMousePosition;

// The logical screen and where it shows in the window.
void SetMouseViewport(uint16_t screenWidth, uint16_t screenHeight, const Viewport& shown);
// The logical screen stretched over the whole window.
void SetMouseScale(uint16_t screenWidth, uint16_t screenHeight, uint16_t windowWidth,
                   uint16_t windowHeight);

// A window pixel in logical units. A pixel on a black bar, outside the
// rectangle the screen is shown in, gives a point outside the logical screen,
// so that nothing there can be hovered or clicked.
int16_t MouseToLogicalX(int windowX);
int16_t MouseToLogicalY(int windowY);

// Every mouse-driven state calls this first for every event it receives.
void TrackMouse(const SDL_Event& event);
