#pragma once

#include "engine/Rect.h"

// World rectangles touch when their edges meet: a walking box that reaches
// the edge of a blocked area is blocked, one that reaches an exit is in it.
// Computed in int so a far edge past 32767 cannot wrap.
inline bool Overlaps(const Rect& a, const Rect& b) {
    return a.x + a.w >= b.x && b.x + b.w >= a.x && a.y + a.h >= b.y && b.y + b.h >= a.y;
}

// True when `inner` lies wholly inside `outer`, edges included.
inline bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.x + inner.w <= outer.x + outer.w && inner.y >= outer.y &&
           inner.y + inner.h <= outer.y + outer.h;
}
