#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Rect.h"
#include "world/MoveFrame.h"

// One named move of a move file: its frames, what it does to whoever it
// hits, and how a computer-controlled fighter uses it.
struct Move {
    // A required combo state that matches whatever state the mover is in.
    static constexpr uint16_t kAnyState = 65535;

    std::string type;
    // The move the victim plays when this one hits.
    std::string effect;
    // Played once when it hits.
    std::string sound;
    // Added to the attacker's attack stat.
    int32_t damage = 0;
    // How long, in ms, the victim reels after a hit before it can walk or
    // strike again.
    static constexpr uint16_t kDefaultStun = 250;
    uint16_t stun = kDefaultStun;
    // Combo state the move needs, and the state it leaves behind.
    uint16_t req = 0;
    uint16_t res = 0;
    std::vector<MoveFrame> frames;
    // Reach of an attack when facing left / right, relative to the mover.
    bool hasRange = false;
    Rect rangeLeft;
    Rect rangeRight;
    // A picture shown on the victim after a hit, offset from its position.
    bool hasEffectImage = false;
    std::string effectImage;
    int16_t effectX = 0;
    int16_t effectY = 0;
    // A computer-controlled fighter picks among its attacks and waits `delay`
    // milliseconds, less on harder difficulties, before using one.
    bool attack = false;
    uint16_t delay = 0;
    // How long, in ms on Normal, a computer-controlled fighter holds the
    // first frame of this attack before the blow, with its tell showing: the
    // warning a player reads to step back or guard. 0: no wind-up.
    uint16_t windup = 0;
    // How long, in ms on Normal, the fighter stands open after the swing
    // before it closes in again: the moment to strike back.
    uint16_t recover = 0;
    // While this attack is the fighter's next, its guard is up as it closes
    // in, waits and swings: a blow then costs it 1 and does not make it
    // reel. Only the opening after a swing lets blows through.
    bool guard = false;
};
