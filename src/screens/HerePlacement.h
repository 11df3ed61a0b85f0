#pragma once

#include <cstdint>
#include <vector>

#include "engine/Rect.h"

// Where the map's "you are here" goes: the face and its label as one group
// beside the pin, on the first side (right, left, each level with the pin or
// slid a little up or down, then above, below) where the group stays inside
// the map and covers none of the places' pictures, pins or names; where
// every side covers something, the side that covers least.
struct HerePlacement {
    Rect face;
    Rect label;

    static HerePlacement Beside(const Rect& pin, uint16_t faceW, uint16_t faceH, uint16_t labelW,
                                uint16_t labelH, const Rect& within,
                                const std::vector<Rect>& keepClear);
};
