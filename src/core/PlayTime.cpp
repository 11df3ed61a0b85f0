#include "core/PlayTime.h"

#include <limits>

#include "engine/Placeholders.h"
#include "engine/Translation.h"

namespace {

constexpr uint64_t kHour = 3600000, kMinute = 60000;
constexpr uint64_t kMost = std::numeric_limits<uint32_t>::max();

// The digits of `text` from `begin` to `end` as a number, capped well above
// any clock; false when the part is empty or holds anything but digits.
bool Digits(const std::string& text, size_t begin, size_t end, uint64_t& value) {
    if (begin >= end) return false;
    value = 0;
    for (size_t i = begin; i < end; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        if (value < kMost) value = value * 10 + static_cast<uint64_t>(text[i] - '0');
    }
    return true;
}

}  // namespace

std::string PlayTimeText(uint64_t ms) {
    return std::to_string(ms / kHour) + ":" + std::to_string(ms % kHour / kMinute);
}

uint32_t ParsePlayTime(const std::string& text) {
    const size_t colon = text.find(':');
    if (colon == std::string::npos) return 0;
    uint64_t hours = 0, minutes = 0;
    if (!Digits(text, 0, colon, hours) || !Digits(text, colon + 1, text.size(), minutes)) return 0;
    if (hours > kMost / kHour || minutes > kMost / kMinute) return static_cast<uint32_t>(kMost);
    const uint64_t total = hours * kHour + minutes * kMinute;
    return static_cast<uint32_t>(total < kMost ? total : kMost);
}

std::string PlayTimeShown(uint64_t ms) {
    const uint64_t hours = ms / kHour, minutes = ms % kHour / kMinute;
    // TRANSLATORS: time played, under an hour: "25 min".
    if (hours == 0) return Fill(Tr("{minutes} min"), {{"minutes", std::to_string(minutes)}});
    const std::string padded = (minutes < 10 ? "0" : "") + std::to_string(minutes);
    // TRANSLATORS: time played: "1 h 05 min".
    return Fill(Tr("{hours} h {minutes} min"),
                {{"hours", std::to_string(hours)}, {"minutes", padded}});
}
