#pragma once

#include <cstdint>

// Millisecond stopwatch over the game clock.
class Timer {
public:
    void Start();
    void Stop();
    void Pause();
    void Resume();
    // 0 when not started, the frozen time when paused, else time since Start.
    uint32_t GetTicks() const;
    bool IsStarted() const { return started; }
    bool IsPaused() const { return paused; }

    uint32_t start = 0;
    uint32_t pausedTicks = 0;
    bool paused = false;
    bool started = false;
};
