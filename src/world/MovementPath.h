#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "world/Direction.h"

struct PathStep {
    int32_t direction = Direction::kLeft;
    // Animation ticks spent walking this way.
    uint16_t count = 0;
};

// A fixed route a character walks, one step per animation tick.
struct MovementPath {
    std::vector<PathStep> steps;
    // Start again after the last step.
    bool repeat = false;
    // The walker leaves the level by it: seen along the way even once the
    // story has them gone, and gone at its end.
    bool leave = false;
    // The step being walked and the ticks already spent on it.
    uint16_t index = 0;
    uint16_t done = 0;
};

// Reads a movement file (root "movement", children "set" with "id" and
// "repeat", each holding "walk" steps with "dir" and "steps") into `sets`,
// replacing what was there. False, with one line on stderr, when the file
// cannot be read.
bool ReadMovementFile(const std::string& path, std::vector<MovementPath>& sets);
