/*
 * Gives back health in whole points by integer sums, carrying the remainder from frame to frame.
 */
#include "game/Recovery.h"

#include <algorithm>

int32_t Recovery::Step(bool calm, int32_t difficulty, uint32_t framesPerSecond) {
    if (!calm || framesPerSecond == 0) {
        Reset();
        return 0;
    }
    if (calmFrames_ * 1000 < kCalmMs * framesPerSecond) {
        ++calmFrames_;
        return 0;
    }
    // At 60 frames a second on Easy, credit grows by 8 a frame and reaches 64 on the eighth, which
    // gives one point and keeps 4.
    credit_ += kPerSecond[std::clamp(difficulty, 0, 3)];
    if (credit_ < framesPerSecond) return 0;
    credit_ -= framesPerSecond;
    return 1;
}

void Recovery::Reset() {
    calmFrames_ = 0;
    credit_ = 0;
}
