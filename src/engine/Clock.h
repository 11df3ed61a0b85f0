#pragma once

#include <cstdint>

// The one millisecond clock everything time-based reads (timers, frame
// pacing, the loading animation). Tests switch it to a manual clock they can
// set and advance; the game uses SDL's ticks.
namespace Clock {

uint32_t Now();
// Sleeps on the real clock; on a manual clock it advances the time instead.
void Delay(uint32_t ms);

void SetManual(uint32_t now);
void Advance(uint32_t ms);
void UseReal();
bool IsManual();
// Stops the clock where it is: only Advance moves it any more. Delay then
// sleeps on the real clock when `paced` (a window keeps its frame rate while
// nothing moves) and returns at once otherwise.
void Hold(bool paced);

}  // namespace Clock
