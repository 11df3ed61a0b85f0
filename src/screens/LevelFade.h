#pragma once

#include <cstdint>

#include "engine/Timer.h"

// The picture coming up out of black after the player arrives in a level,
// so a change of place reads as a step and not a cut. It only darkens what
// is drawn: the level plays from its first frame, whatever the fade shows.
class LevelFade {
public:
    static constexpr uint32_t kMs = 300;
    // The shades, darkest first: "fade_1" ... "fade_N", black pictures of
    // falling opacity stretched over the screen.
    static constexpr int kSteps = 6;

    void Start() { timer_.Start(); }
    void Stop() { timer_.Stop(); }
    // Which shade shows now: 1 (darkest) to kSteps, 0 once the fade is over.
    int Step() const;
    void Draw(int32_t screenWidth, int32_t screenHeight) const;

private:
    Timer timer_;
};
