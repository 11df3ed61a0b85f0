/*
 * Checks play time in milliseconds written as hours and minutes and read back, including text that
 * is malformed or too large for the 32-bit clock.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/PlayTime.h"

namespace {

constexpr uint64_t kMinute = 60000, kHour = 60 * kMinute;

TEST(PlayTimeTest, WrittenAsHoursAndMinutes) {
    const struct {
        uint64_t ms;
        const char* text;
    } cases[] = {
        {0, "0:0"},
        {59 * kMinute + 59999, "0:59"},  // seconds are dropped
        {5 * kHour + 7 * kMinute, "5:7"},
        {12 * kHour + 34 * kMinute, "12:34"},
        {UINT32_MAX, "1193:2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlayTimeText(c.ms), c.text) << c.ms;
        // The text has no seconds, so only whole minutes can survive the round trip. UINT32_MAX is
        // 1193 hours, 2 minutes and 47.295 seconds, and is therefore only written.
        if (c.ms % kMinute == 0) {
            EXPECT_EQ(ParsePlayTime(c.text), c.ms) << c.text;
        }
    }
}

TEST(PlayTimeTest, ReadBackWithoutWrappingRound) {
    const struct {
        const char* text;
        // 1193:3 would be 4294980000 ms, past the 32-bit limit of 4294967295, so it is held there,
        // while 1193:2 still fits.
        uint32_t ms;
    } cases[] = {
        {"1:75", static_cast<uint32_t>(2 * kHour + 15 * kMinute)},
        {"1193:2", static_cast<uint32_t>(1193 * kHour + 2 * kMinute)},
        // Past what the clock holds: the most it can, not a short time.
        {"1193:3", UINT32_MAX},
        {"70000:0", UINT32_MAX},
        {"99999999999999999999999:1", UINT32_MAX},
        {"0:99999999", UINT32_MAX},
        // Not "h:m": no time at all.
        {"", 0},
        {"5", 0},
        {":5", 0},
        {"5:", 0},
        {"-1:5", 0},
        {"1:-5", 0},
        {" 1:5", 0},
        {"1:5:7", 0},
        {"a:b", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ParsePlayTime(c.text), c.ms) << '"' << c.text << '"';
}

}  // namespace
