#pragma once

#include <cstdint>
#include <string>

// The scale of every person's opinion of the player. A people index may
// narrow or widen it for one game; a new game starts from the defaults again
// so one content pack's scale never leaks into the next game.
constexpr int32_t kDefaultOpinionMin = 0;
constexpr int32_t kDefaultOpinionMax = 100;

extern int32_t gOpinionMin;
extern int32_t gOpinionMax;

void ResetOpinionLimits();

// Takes the limits of a people index. Limits with min above max would make
// every clamp meaningless; they are reported (naming `source`) and the
// current limits kept. Returns whether the limits were taken.
bool SetOpinionLimits(int32_t min, int32_t max, const std::string& source);

// `value` brought into [gOpinionMin, gOpinionMax]; wide so that a change
// added to an opinion cannot overflow first.
int32_t ClampOpinion(int64_t value);
