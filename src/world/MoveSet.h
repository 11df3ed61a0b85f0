#pragma once

#include <cstdint>
#include <string>

// A character's fighting moves and where it is in them. The level keeps the
// sets read at the start of a game; every sprite holds its own copy, so the
// position in a move belongs to one character.
struct MoveSet {
    // The move file this set comes from.
    std::string path;
    // Index of the move being played, -1 for none.
    int32_t current = -1;
    uint16_t frameIndex = 0;
    uint16_t frameCount = 0;
    // The attack a computer-controlled character has picked, -1 for none.
    int32_t chosenAttack = -1;
};
