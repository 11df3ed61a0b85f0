#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/InputEvent.h"
#include "engine/MousePosition.h"
#include "engine/PadButtons.h"
#include "ui/PadPointer.h"
#include "ui/UiTest.h"

namespace {

// A screen like the options: a wide button on the left, a little lower than
// the top row of a two-column table on the right, and a button below it.
//
//   0 (20,100 200x48)      1 (400,90 130x32)   2 (550,90 130x32)
//                          3 (400,130 130x32)  4 (550,130 130x32)
//   5 (20,300 240x48)
std::vector<PadPointer::Target> Screen() {
    return {{Rect{20, 100, 200, 48}},  {Rect{400, 90, 130, 32}},  {Rect{550, 90, 130, 32}},
            {Rect{400, 130, 130, 32}}, {Rect{550, 130, 130, 32}}, {Rect{20, 300, 240, 48}}};
}

TEST(PadPointerNearestTest, GoesToTheNearestTargetThatWayInLineFirst) {
    struct Case {
        int from, dx, dy, to;
    } cases[] = {
        {0, 1, 0, 1},   // the row it overlaps most, not the lower one
        {0, 0, 1, 5},   // straight down the column
        {5, 0, -1, 0},  //
        {5, 1, 0, 3},   // nothing in line to the right: the nearest that way
        {1, 1, 0, 2},   //
        {2, 1, 0, -1},  // nothing further right
        {3, 0, -1, 1},  //
        {4, -1, 0, 3},  //
        {-1, 0, 1, 0},  // no focus yet: the first target
    };
    const auto targets = Screen();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " by " << c.dx << "," << c.dy);
        EXPECT_EQ(PadPointer::Nearest(targets, c.from, c.dx, c.dy), c.to);
    }
}

class PadPointerTest : public UiTest {};

// The d-pad moves the pointer (a hover) and A clicks where the focus is; a
// slider takes left and right; keys and the mouse move no focus.
TEST_F(PadPointerTest, MovesAFocusAndClicksItWithThePadOnly) {
    std::vector<PadPointer::Target> targets = Screen();
    targets[1].adjusts = true;
    PadPointer pointer;
    std::vector<std::string> sent;
    std::vector<std::string> adjusted;
    const auto send = [&](const SDL_Event& e) {
        sent.push_back(std::to_string(e.type) + "@" + std::to_string(gMousePosition.hoverX) + "," +
                       std::to_string(gMousePosition.hoverY));
    };
    const auto adjust = [&](int target, int step) {
        adjusted.push_back(std::to_string(target) + ":" + std::to_string(step));
    };
    auto padDirection = [](InputAction direction) {
        return InputEvent::Direction(direction, InputEvent::kPushed);
    };
    EXPECT_FALSE(pointer.HandleEvent(events::Key(true, SDLK_DOWN), targets, send, adjust));
    EXPECT_FALSE(
        pointer.HandleEvent(events::PadButton(true, PadButtons::kA), targets, send, adjust))
        << "no focus, nothing to click";
    EXPECT_TRUE(pointer.HandleEvent(padDirection(InputAction::kDown), targets, send, adjust));
    EXPECT_EQ(pointer.focus, 0);
    EXPECT_TRUE(pointer.HandleEvent(padDirection(InputAction::kRight), targets, send, adjust));
    EXPECT_EQ(pointer.focus, 1);
    // On the slider, right is louder, not the next target.
    EXPECT_TRUE(pointer.HandleEvent(padDirection(InputAction::kRight), targets, send, adjust));
    EXPECT_EQ(pointer.focus, 1);
    EXPECT_TRUE(
        pointer.HandleEvent(events::PadButton(true, PadButtons::kA), targets, send, adjust));
    const std::string at = "@465,106";
    EXPECT_EQ(sent, (std::vector<std::string>{std::to_string(SDL_MOUSEMOTION) + "@120,124",
                                              std::to_string(SDL_MOUSEMOTION) + at,
                                              std::to_string(SDL_MOUSEMOTION) + at,
                                              std::to_string(SDL_MOUSEBUTTONDOWN) + at,
                                              std::to_string(SDL_MOUSEBUTTONUP) + at}));
    EXPECT_EQ(adjusted, std::vector<std::string>{"1:1"});
    // The mouse takes over.
    EXPECT_FALSE(pointer.HandleEvent(events::Motion(5, 5), targets, send, adjust));
    EXPECT_EQ(pointer.focus, -1);
}

}  // namespace
