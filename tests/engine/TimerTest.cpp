/*
 * Drives a Timer from a clock set by hand, so elapsed ticks are exact and no test waits.
 */
#include <gtest/gtest.h>

#include "engine/Clock.h"
#include "engine/Timer.h"

namespace {

class TimerTest : public ::testing::Test {
protected:
    void SetUp() override { Clock::SetManual(5000); }
    // Later tests in the same process get real time back.
    void TearDown() override { Clock::UseReal(); }
};

TEST_F(TimerTest, CountsFromStartAndFreezesWhilePaused) {
    Timer timer;
    Clock::Advance(100);
    EXPECT_EQ(timer.GetTicks(), 0u);  // not started

    timer.Start();
    Clock::Advance(250);
    EXPECT_EQ(timer.GetTicks(), 250u);
    timer.Pause();
    Clock::Advance(1000);
    EXPECT_EQ(timer.GetTicks(), 250u);
    timer.Resume();
    Clock::Advance(50);
    // 250 before the pause plus 50 after it; the 1000 in between is left out.
    EXPECT_EQ(timer.GetTicks(), 300u);

    timer.Stop();
    EXPECT_FALSE(timer.IsStarted());
    EXPECT_EQ(timer.GetTicks(), 0u);
    timer.Start();  // a restart counts from now, not from the first start
    Clock::Advance(10);
    EXPECT_EQ(timer.GetTicks(), 10u);
}

}  // namespace
