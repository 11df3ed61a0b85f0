/*
 * Sends made-up SDL events through TrackMouse and reads the result from the global gMousePosition.
 * The fixture resets that global around each test and sets a 1280x720 screen shown in a 1920x1080
 * window, so window pixels shrink by two thirds.
 */
#include <gtest/gtest.h>

#include "engine/MousePosition.h"
#include "support/SdlEvents.h"

namespace {

class MousePositionTest : public ::testing::Test {
protected:
    void SetUp() override {
        gMousePosition = MousePosition{};
        SetMouseScale(1280, 720, 1920, 1080);
    }
    void TearDown() override { gMousePosition = MousePosition{}; }
};

TEST_F(MousePositionTest, WindowPixelsBecomeScreenUnits) {
    struct Case {
        int x, y;
        int16_t logicalX, logicalY;
    };
    // Fractions are dropped: pixel 1 gives 1 * 1280 / 1920 = 0.67, so 0, and pixel 1919 gives
    // 1279, still inside the screen.
    const Case cases[] = {
        {960, 540, 640, 360}, {1919, 1079, 1279, 719}, {0, 0, 0, 0}, {1, 2, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        TrackMouse(events::Motion(c.x, c.y));
        EXPECT_EQ(gMousePosition.hoverX, c.logicalX);
        EXPECT_EQ(gMousePosition.hoverY, c.logicalY);
        TrackMouse(events::Button(true, c.x, c.y));
        EXPECT_EQ(gMousePosition.clickX, c.logicalX);
        EXPECT_EQ(gMousePosition.clickY, c.logicalY);
    }
}

TEST_F(MousePositionTest, PressesMoveOnlyTheClickAndMotionOnlyTheHover) {
    TrackMouse(events::Motion(300, 150));
    TrackMouse(events::Button(true, 960, 540));
    EXPECT_EQ(gMousePosition.hoverX, 200);
    EXPECT_EQ(gMousePosition.hoverY, 100);
    TrackMouse(events::Motion(30, 15));
    EXPECT_EQ(gMousePosition.clickX, 640);
    EXPECT_EQ(gMousePosition.clickY, 360);
    // A release changes the click too, from 640 to 0, but leaves the hover at 20.
    TrackMouse(events::Button(false, 0, 0));
    EXPECT_EQ(gMousePosition.clickX, 0);
    EXPECT_EQ(gMousePosition.hoverX, 20);
    TrackMouse(events::Key(true, SDLK_a));
    EXPECT_EQ(gMousePosition.clickX, 0);
    EXPECT_EQ(gMousePosition.hoverX, 20);
}

}  // namespace
