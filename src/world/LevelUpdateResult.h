#pragma once

#include <cstdint>
#include <string>

// The level's answer to the game after every frame.
struct LevelUpdateResult {
    static constexpr int32_t kNothing = 0;
    // `name` is the person the player touches (or a held exit's destination).
    static constexpr int32_t kInteraction = 1;
    // `name` is the exit's destination, entryX/entryY where to appear.
    static constexpr int32_t kExit = 2;
    static constexpr int32_t kGameOver = 3;

    int32_t kind = kNothing;
    std::string name;
    int16_t entryX = -1;
    int16_t entryY = -1;
};
