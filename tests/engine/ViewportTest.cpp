/*
 * Checks how a logical screen is fitted into a window of another shape, and which pixels the
 * resulting rectangle holds. With Fit's last argument true, the screen keeps its ratio and is
 * centred between bars; with false it fills the window.
 */
#include <gtest/gtest.h>

#include "engine/Viewport.h"

namespace {

TEST(ViewportTest, KeepsTheScreenShapeCentredInAnyWindow) {
    struct Case {
        const char* what;
        int screenW, screenH, windowW, windowH;
        Viewport want;
    };
    // The tighter side sets the scale and the other is rounded to the nearest pixel: 1000 wide
    // gives 1000 * 720 / 1280 = 562.5, so 563. The offset is half the spare, rounded down: (1000 -
    // 563) / 2 = 218.
    const Case cases[] = {
        {"16:9, the screen's own size", 1280, 720, 1280, 720, {0, 0, 1280, 720}},
        {"16:9, larger", 1280, 720, 1920, 1080, {0, 0, 1920, 1080}},
        {"16:10 handheld: bars above and below", 1280, 720, 1280, 800, {0, 40, 1280, 720}},
        {"4:3", 1280, 720, 1024, 768, {0, 96, 1024, 576}},
        {"21:9: bars left and right", 1280, 720, 2560, 1080, {320, 0, 1920, 1080}},
        {"21:9 at 3440 wide", 1280, 720, 3440, 1440, {440, 0, 2560, 1440}},
        {"1366x768 is a hair wider than 16:9", 1280, 720, 1366, 768, {0, 0, 1365, 768}},
        {"square, height rounded to the nearest pixel", 1280, 720, 1000, 1000, {0, 218, 1000, 563}},
        {"odd width: the spare pixel goes to the right bar", 1280, 720, 801, 450, {0, 0, 800, 450}},
        {"portrait", 1280, 720, 720, 1280, {0, 437, 720, 405}},
        {"a 4:3 logical screen on 16:9", 1024, 768, 1920, 1080, {240, 0, 1440, 1080}},
        {"tiny window", 1280, 720, 3, 3, {0, 0, 3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Viewport::Fit(c.screenW, c.screenH, c.windowW, c.windowH, true), c.want);
        // The old behaviour, for a settings file that does not ask for bars.
        EXPECT_EQ(Viewport::Fit(c.screenW, c.screenH, c.windowW, c.windowH, false),
                  (Viewport{0, 0, c.windowW, c.windowH}));
    }
}

// A zero size has no ratio to keep, so the window comes back unchanged even with bars asked for.
TEST(ViewportTest, EmptySizesGiveTheWholeWindow) {
    EXPECT_EQ(Viewport::Fit(0, 720, 1280, 800, true), (Viewport{0, 0, 1280, 800}));
    EXPECT_EQ(Viewport::Fit(1280, 720, 0, 0, true), (Viewport{0, 0, 0, 0}));
}

TEST(ViewportTest, ContainsItsPixelsOnly) {
    const Viewport v{320, 0, 1920, 1080};
    EXPECT_TRUE(v.Contains(320, 0));
    // Right and bottom edges are exclusive: 320 + 1920 = 2240, so 2239 is the last column inside.
    EXPECT_TRUE(v.Contains(2239, 1079));
    EXPECT_FALSE(v.Contains(319, 500));
    EXPECT_FALSE(v.Contains(2240, 500));
    EXPECT_FALSE(v.Contains(1000, 1080));
}

}  // namespace
