#include "engine/Viewport.h"

#include <cstdint>

namespace {

// a * b / c rounded to the nearest whole pixel, without overflow for any
// size a settings file can give.
int Scaled(int a, int b, int c) {
    const int64_t product = static_cast<int64_t>(a) * b;
    return static_cast<int>((2 * product + c) / (2 * static_cast<int64_t>(c)));
}

}  // namespace

Viewport Viewport::Fit(int screenW, int screenH, int windowW, int windowH, bool keepShape) {
    Viewport whole{0, 0, windowW, windowH};
    if (!keepShape || screenW <= 0 || screenH <= 0 || windowW <= 0 || windowH <= 0) return whole;
    // Compared as products, so that a window of exactly the screen's shape
    // gets no bar at all, not one of a rounding pixel.
    const int64_t wide = static_cast<int64_t>(windowW) * screenH;
    const int64_t tall = static_cast<int64_t>(windowH) * screenW;
    if (wide > tall) {
        const int w = Scaled(windowH, screenW, screenH);
        return {(windowW - w) / 2, 0, w, windowH};
    }
    if (wide < tall) {
        const int h = Scaled(windowW, screenH, screenW);
        return {0, (windowH - h) / 2, windowW, h};
    }
    return whole;
}
