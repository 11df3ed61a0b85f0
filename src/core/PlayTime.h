#pragma once

#include <cstdint>
#include <string>

// Play time as saved games keep it: whole hours and minutes, "h:m" in
// decimal without leading zeros (one hour and five minutes is "1:5").
std::string PlayTimeText(uint64_t ms);
// The milliseconds of an "h:m" text. Anything but digits, a colon and
// digits reads as 0; an hour count too large for the clock gives the
// largest time it can hold rather than wrapping round to a short one.
uint32_t ParsePlayTime(const std::string& text);
// Play time as a player reads it, in the player's language: "25 min",
// "1 h 05 min".
std::string PlayTimeShown(uint64_t ms);
