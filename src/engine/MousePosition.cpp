/*
 * Keeps the global pointer position in logical units: SetMouseScale stores the two sizes and
 * TrackMouse scales event coordinates by their ratio. Motion changes only the hover point, presses
 * and releases only the click point.
 */
#include "engine/MousePosition.h"

MousePosition gMousePosition;

namespace {

// Window pixels to logical units; the product comes first so no precision is
// lost before the division.
int16_t ToLogical(int value, uint16_t logical, uint16_t real) {
    // With no window size the pixel value passes through unscaled, which avoids a division by
    // zero.
    if (real == 0) return static_cast<int16_t>(value);
    // For a 1280 wide screen in a 1920 wide window, pixel 960 becomes 1280 * 960 / 1920 = 640.
    return static_cast<int16_t>(static_cast<int32_t>(logical) * value / real);
}

}  // namespace

void SetMouseScale(uint16_t screenWidth, uint16_t screenHeight, uint16_t windowWidth,
                   uint16_t windowHeight) {
    gMousePosition.screenWidth = screenWidth;
    gMousePosition.screenHeight = screenHeight;
    gMousePosition.windowWidth = windowWidth;
    gMousePosition.windowHeight = windowHeight;
}

void TrackMouse(const SDL_Event& event) {
    MousePosition& m = gMousePosition;
    switch (event.type) {
        case SDL_MOUSEMOTION:
            m.hoverX = ToLogical(event.motion.x, m.screenWidth, m.windowWidth);
            m.hoverY = ToLogical(event.motion.y, m.screenHeight, m.windowHeight);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            m.clickX = ToLogical(event.button.x, m.screenWidth, m.windowWidth);
            m.clickY = ToLogical(event.button.y, m.screenHeight, m.windowHeight);
            break;
        default:
            break;
    }
}
