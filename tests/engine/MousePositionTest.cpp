/*
 * Feeds made-up SDL events to TrackMouse and reads the result back from the global gMousePosition,
 * which keeps the hover point and the click point apart. Window pixels become logical units
 * through the mapping last set by SetMouseScale or SetMouseViewport, so the mapping has to be in
 * place before an event is tracked.
 */
#include <gtest/gtest.h>

#include "engine/MousePosition.h"
#include "support/SdlEvents.h"

namespace {

class MousePositionTest : public ::testing::Test {
protected:
    void SetUp() override {
        gMousePosition = MousePosition{};
        // A 1280 by 720 screen in a 1920 by 1080 window scales by two thirds, so a motion at
        // 300,150 gives 200,100.
        SetMouseScale(1280, 720, 1920, 1080);
    }
    void TearDown() override { gMousePosition = MousePosition{}; }
};

TEST_F(MousePositionTest, PressesMoveOnlyTheClickAndMotionOnlyTheHover) {
    TrackMouse(events::Motion(300, 150));
    TrackMouse(events::Button(true, 960, 540));
    EXPECT_EQ(gMousePosition.hoverX, 200);
    EXPECT_EQ(gMousePosition.hoverY, 100);
    TrackMouse(events::Motion(30, 15));
    EXPECT_EQ(gMousePosition.clickX, 640);
    EXPECT_EQ(gMousePosition.clickY, 360);
    // A release moves the click point as well, while the hover keeps the 20 that came from pixel
    // 30.
    TrackMouse(events::Button(false, 0, 0));
    EXPECT_EQ(gMousePosition.clickX, 0);
    EXPECT_EQ(gMousePosition.hoverX, 20);
    TrackMouse(events::Key(true, SDLK_a));
    EXPECT_EQ(gMousePosition.clickX, 0);
    EXPECT_EQ(gMousePosition.hoverX, 20);
}

TEST_F(MousePositionTest, WindowPixelsBecomeScreenUnitsThroughTheRectangleTheScreenShowsIn) {
    struct Case {
        const char* what;
        Viewport shown;
        int x, y;
        int16_t logicalX, logicalY;
    };
    // Rounding goes down, not toward zero: pixel 319 beside a picture starting at 320 gives -0.67,
    // which must read -1, since 0 would pass for the picture's first column. In 4:3 a pixel covers
    // 1.25 units, so the last one, 1023, gives 1278 and not 1279.
    const Case cases[] = {
        {"stretched, centre", {0, 0, 1920, 1080}, 960, 540, 640, 360},
        {"stretched, last pixel", {0, 0, 1920, 1080}, 1919, 1079, 1279, 719},
        {"stretched, first pixel", {0, 0, 1920, 1080}, 0, 0, 0, 0},
        {"stretched, rounded down", {0, 0, 1920, 1080}, 1, 2, 0, 1},
        {"21:9, first pixel of the picture", {320, 0, 1920, 1080}, 320, 0, 0, 0},
        {"21:9, centre", {320, 0, 1920, 1080}, 1280, 540, 640, 360},
        {"21:9, last pixel", {320, 0, 1920, 1080}, 2239, 1079, 1279, 719},
        {"21:9, left bar", {320, 0, 1920, 1080}, 319, 540, -1, 360},
        {"21:9, far left", {320, 0, 1920, 1080}, 0, 540, -214, 360},
        {"21:9, right bar", {320, 0, 1920, 1080}, 2240, 540, 1280, 360},
        {"16:10, top bar", {0, 40, 1280, 720}, 640, 39, 640, -1},
        {"16:10, first row", {0, 40, 1280, 720}, 640, 40, 640, 0},
        {"16:10, bottom bar", {0, 40, 1280, 720}, 640, 760, 640, 720},
        {"4:3, last pixel", {0, 96, 1024, 576}, 1023, 671, 1278, 718},
        {"4:3, bottom bar", {0, 96, 1024, 576}, 512, 672, 640, 720},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Replaces the mapping from SetUp, so each case stands on its own rectangle.
        SetMouseViewport(1280, 720, c.shown);
        TrackMouse(events::Motion(c.x, c.y));
        EXPECT_EQ(gMousePosition.hoverX, c.logicalX);
        EXPECT_EQ(gMousePosition.hoverY, c.logicalY);
        TrackMouse(events::Button(false, c.x, c.y));
        EXPECT_EQ(gMousePosition.clickX, c.logicalX);
        EXPECT_EQ(gMousePosition.clickY, c.logicalY);
    }
}

}  // namespace
