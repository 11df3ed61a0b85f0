#pragma once

#include "world/Direction.h"
#include "world/FramePose.h"

// One animation tick of a move, drawn for either facing.
struct MoveFrame {
    FramePose left;
    FramePose right;

    const FramePose& For(int32_t facing) const { return facing == Direction::kLeft ? left : right; }
};
