#include "engine/MousePosition.h"

#include "app/DisplaySettings.h"

MousePosition gMousePosition;

namespace {

// Window pixels to logical units; the product comes first so no precision is
// lost before the division.
int16_t ToLogical(int value, uint16_t logical, uint16_t real) {
    if (real == 0) return static_cast<int16_t>(value);
    return static_cast<int16_t>(static_cast<int32_t>(logical) * value / real);
}

}  // namespace

void TrackMouse(const SDL_Event& event) {
    const DisplaySettings& d = gDisplaySettings;
    switch (event.type) {
        case SDL_MOUSEMOTION:
            gMousePosition.hoverX = ToLogical(event.motion.x, d.screenWidth, d.resolutionWidth);
            gMousePosition.hoverY = ToLogical(event.motion.y, d.screenHeight, d.resolutionHeight);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            gMousePosition.clickX = ToLogical(event.button.x, d.screenWidth, d.resolutionWidth);
            gMousePosition.clickY = ToLogical(event.button.y, d.screenHeight, d.resolutionHeight);
            break;
        default:
            break;
    }
}
