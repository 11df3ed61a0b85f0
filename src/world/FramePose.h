#pragma once

#include <cstdint>

#include "engine/Rect.h"

// How one frame of a move looks for one facing: the sheet frame, the boxes
// relative to the character's position, and the step taken when it shows.
// A damage box with no width or height hurts nobody.
struct FramePose {
    Rect clip;
    Rect boxV;
    Rect boxD;
    int32_t dx = 0;
    int32_t dy = 0;
};
