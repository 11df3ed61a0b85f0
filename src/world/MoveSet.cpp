/*
 * Scans the moves once: an exact state match returns at once, while the first any-state move waits
 * as the fallback.
 */
#include "world/MoveSet.h"

int32_t MoveSet::Find(const std::string& type, uint32_t state) const {
    int32_t any = -1;
    for (size_t i = 0; i < moves.size(); ++i) {
        if (moves[i].type != type) continue;
        if (moves[i].req == state) return static_cast<int32_t>(i);
        if (any < 0 && moves[i].req == Move::kAnyState) any = static_cast<int32_t>(i);
    }
    return any;
}
