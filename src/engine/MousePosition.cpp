#include "engine/MousePosition.h"

#include <algorithm>
#include <limits>

MousePosition gMousePosition;

namespace {

// Window pixels to logical units; the product comes first so no precision is
// lost before the division, and the quotient is rounded down, not towards
// zero, so that the pixel just left of the picture is -1 and not 0.
int16_t ToLogical(int value, int origin, int shownSize, uint16_t logical) {
    if (shownSize <= 0) return static_cast<int16_t>(value);
    const int64_t product = static_cast<int64_t>(value - origin) * logical;
    int64_t quotient = product / shownSize;
    if (product % shownSize != 0 && product < 0) --quotient;
    return static_cast<int16_t>(std::clamp<int64_t>(quotient, std::numeric_limits<int16_t>::min(),
                                                    std::numeric_limits<int16_t>::max()));
}

}  // namespace

void SetMouseViewport(uint16_t screenWidth, uint16_t screenHeight, const Viewport& shown) {
    gMousePosition.screenWidth = screenWidth;
    gMousePosition.screenHeight = screenHeight;
    gMousePosition.shown = shown;
}

void SetMouseScale(uint16_t screenWidth, uint16_t screenHeight, uint16_t windowWidth,
                   uint16_t windowHeight) {
    SetMouseViewport(screenWidth, screenHeight, Viewport{0, 0, windowWidth, windowHeight});
}

int16_t MouseToLogicalX(int windowX) {
    const MousePosition& m = gMousePosition;
    return ToLogical(windowX, m.shown.x, m.shown.w, m.screenWidth);
}

int16_t MouseToLogicalY(int windowY) {
    const MousePosition& m = gMousePosition;
    return ToLogical(windowY, m.shown.y, m.shown.h, m.screenHeight);
}

void TrackMouse(const SDL_Event& event) {
    MousePosition& m = gMousePosition;
    switch (event.type) {
        case SDL_MOUSEMOTION:
            m.hoverX = MouseToLogicalX(event.motion.x);
            m.hoverY = MouseToLogicalY(event.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            m.clickX = MouseToLogicalX(event.button.x);
            m.clickY = MouseToLogicalY(event.button.y);
            break;
        default:
            break;
    }
}
