#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Timer.h"
#include "story/Event.h"

// A floating text: it stays for its delay, moving by its speed every frame
// it is drawn.
struct PopupPlayer {
    // Starts the time on the first call; true once the delay has passed, and
    // then the time is stopped so the next pop-up starts afresh.
    bool Advance();
    void Draw(const std::string& text);

    Timer timer;
    PopupStyle style;
};

// A looping animation: each frame stays for the delay.
struct AnimationPlayer {
    void Take(const EventAnimation& animation);
    void Advance();
    void Draw() const;

    int16_t x = 0;
    int16_t y = 0;
    std::vector<std::string> frames;
    uint16_t delay = 0;
    uint8_t frame = 0;
    Timer timer;
};
