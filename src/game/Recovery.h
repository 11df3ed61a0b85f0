#pragma once

#include <cstdint>

// Out of a fight the player gets their breath back. Without it a fight's
// damage followed the player into the next one: a newcomer who won against
// Hale on a sliver of health met Brick on it, with nothing in the act to heal.
// Health comes back a point at a time, once no foe has been near for a
// moment, faster on the easier settings.
class Recovery {
public:
    // Health per second on each difficulty, Easy to Insane.
    static constexpr uint32_t kPerSecond[4] = {8, 5, 3, 2};
    // How long play must be calm before the first point comes back.
    static constexpr uint32_t kCalmMs = 2000;

    // One frame of play: `calm` when no foe threatens, the story shows
    // nothing and the player stands, wounded. Returns the health to give.
    int32_t Step(bool calm, int32_t difficulty, uint32_t framesPerSecond);
    void Reset();

private:
    uint32_t calmFrames_ = 0;
    uint32_t credit_ = 0;
};
