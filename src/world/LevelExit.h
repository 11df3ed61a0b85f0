#pragma once

#include <cstdint>
#include <string>

#include "engine/Rect.h"
#include "world/Direction.h"

// A rectangle of a level that leads to another level, or to the map.
struct LevelExit {
    // The level id it leads to, or "Map".
    std::string destination;
    Rect area;
    // Where the player appears in the destination; -1 keeps the
    // destination's own player position.
    int16_t entryX = -1;
    int16_t entryY = -1;
    // Which arrow marks the exit; Direction::kNone draws none.
    int32_t direction = Direction::kNone;
};
