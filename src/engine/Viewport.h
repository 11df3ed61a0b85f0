#pragma once

// Where the logical screen lands in the window, in window pixels from the
// window's top-left corner. Everything is drawn in logical units; this is the
// one place that says which pixels of the window they cover, for the picture
// and for the mouse alike.
struct Viewport {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    // The whole window (the logical screen stretched over it), or, with
    // `keepShape`, the largest rectangle of the logical screen's shape
    // centred in it, black bars filling the rest: above and below on a
    // window narrower than the screen, left and right on a wider one.
    static Viewport Fit(int screenW, int screenH, int windowW, int windowH, bool keepShape);

    bool Contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
    bool operator==(const Viewport&) const = default;
};
