#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "world/Move.h"

// A character's fighting moves and where it is in them. The level keeps the
// sets read at the start of a game; every sprite holds its own copy, so the
// position in a move belongs to one character.
struct MoveSet {
    // The move file this set comes from.
    std::string path;
    std::vector<Move> moves;
    // Index of the move being played, -1 for none.
    int32_t current = -1;
    uint16_t frameIndex = 0;
    uint16_t frameCount = 0;
    // The attack a computer-controlled character has picked, -1 for none.
    int32_t chosenAttack = -1;

    // The first move of that type made for `state`, else the first of that
    // type made for any state, else -1.
    int32_t Find(const std::string& type, uint32_t state) const;
    const Move* Current() const {
        return current >= 0 && static_cast<size_t>(current) < moves.size()
                   ? &moves[static_cast<size_t>(current)]
                   : nullptr;
    }
};
