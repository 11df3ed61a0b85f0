/*
 * Holds the opinion scale in two globals that the setters change as a pair, refusing a min above
 * max, so ClampOpinion can test the ends one after the other.
 */
#include "story/OpinionLimits.h"

#include "engine/Complaint.h"

int32_t gOpinionMin = kDefaultOpinionMin;
int32_t gOpinionMax = kDefaultOpinionMax;

void ResetOpinionLimits() {
    gOpinionMin = kDefaultOpinionMin;
    gOpinionMax = kDefaultOpinionMax;
}

bool SetOpinionLimits(int32_t min, int32_t max, const std::string& source) {
    if (min > max) {
        Complaint(source, "opinion-limits")
            << source << ": characters op_min " << min << " is above op_max " << max << ", keeping "
            << gOpinionMin << ".." << gOpinionMax;
        return false;
    }
    gOpinionMin = min;
    gOpinionMax = max;
    return true;
}

// On 0..100, 130 gives 100 and -5 gives 0.
int32_t ClampOpinion(int64_t value) {
    if (value < gOpinionMin) return gOpinionMin;
    if (value > gOpinionMax) return gOpinionMax;
    return static_cast<int32_t>(value);
}
