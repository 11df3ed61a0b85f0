/*
 * Serves time from SDL's ticks or from a manual counter; a held clock is a manual one that Delay
 * no longer moves.
 */
#include "engine/Clock.h"

#include <SDL.h>

namespace {
bool manual = false;
bool held = false;
bool heldPaced = false;
uint32_t manualNow = 0;
}  // namespace

namespace Clock {

uint32_t Now() { return manual ? manualNow : SDL_GetTicks(); }

void Delay(uint32_t ms) {
    if (held) {
        if (heldPaced) SDL_Delay(ms);
    } else if (manual) {
        manualNow += ms;
    } else {
        SDL_Delay(ms);
    }
}

void SetManual(uint32_t now) {
    manual = true;
    held = false;
    manualNow = now;
}

void Advance(uint32_t ms) { manualNow += ms; }

void UseReal() { manual = held = false; }

bool IsManual() { return manual; }

void Hold(bool paced) {
    // Read before `manual` is set, so time stops at the present value instead of jumping to an old
    // manualNow.
    manualNow = Now();
    manual = held = true;
    heldPaced = paced;
}

}  // namespace Clock
