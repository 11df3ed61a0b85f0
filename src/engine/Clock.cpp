/*
 * Answers the time from SDL's ticks or, once SetManual has run, from a counter that moves only
 * through SetManual, Advance and Delay.
 */
#include "engine/Clock.h"

#include <SDL.h>

namespace {
bool manual = false;
uint32_t manualNow = 0;
}  // namespace

namespace Clock {

uint32_t Now() { return manual ? manualNow : SDL_GetTicks(); }

void Delay(uint32_t ms) {
    if (manual) {
        manualNow += ms;
    } else {
        SDL_Delay(ms);
    }
}

void SetManual(uint32_t now) {
    manual = true;
    manualNow = now;
}

void Advance(uint32_t ms) { manualNow += ms; }

void UseReal() { manual = false; }

bool IsManual() { return manual; }

}  // namespace Clock
