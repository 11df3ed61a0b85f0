/*
 * Steps Recovery at 60 frames a second and sums the health it gives, to pin the calm wait, each
 * difficulty's pace and the fresh wait after a threat.
 */
#include <gtest/gtest.h>

#include "game/Recovery.h"

namespace {

// Health given over `frames` frames at 60 a second, calm throughout.
int32_t Given(Recovery& recovery, int32_t difficulty, int frames) {
    int32_t given = 0;
    for (int i = 0; i < frames; ++i) given += recovery.Step(true, difficulty, 60);
    return given;
}

TEST(RecoveryTest, BreathComesBackAfterAMomentsCalmAtTheDifficultysPace) {
    struct Case {
        int32_t difficulty;
        int32_t perSecond;
    };
    for (const Case c : {Case{0, 8}, Case{1, 5}, Case{2, 3}, Case{3, 2}}) {
        Recovery recovery;
        EXPECT_EQ(Given(recovery, c.difficulty, 120), 0) << "the first two seconds";
        // Ten seconds past the wait: difficulty 1 gives 10 * 5 = 50 over these 600 frames.
        EXPECT_EQ(Given(recovery, c.difficulty, 600), 10 * c.perSecond) << c.difficulty;
    }
}

TEST(RecoveryTest, AThreatStartsTheCalmAgain) {
    Recovery recovery;
    Given(recovery, 1, 300);
    EXPECT_EQ(recovery.Step(false, 1, 60), 0);
    EXPECT_EQ(Given(recovery, 1, 120), 0);
    EXPECT_EQ(Given(recovery, 1, 60), 5);
}

}  // namespace
