/*
 * Measures elapsed time as the difference between the clock's present reading and a stored start.
 */
#include "engine/Timer.h"

#include "engine/Clock.h"

void Timer::Start() {
    started = true;
    paused = false;
    start = Clock::Now();
}

void Timer::Stop() {
    started = false;
    paused = false;
}

void Timer::Pause() {
    if (started && !paused) {
        paused = true;
        pausedTicks = Clock::Now() - start;
    }
}

void Timer::Resume() {
    if (paused) {
        paused = false;
        // Shifts the start past the pause: started at 100, paused at 150, resumed at 400 gives
        // 350.
        start = Clock::Now() - pausedTicks;
        pausedTicks = 0;
    }
}

uint32_t Timer::GetTicks() const {
    if (!started) return 0;
    if (paused) return pausedTicks;
    return Clock::Now() - start;
}
