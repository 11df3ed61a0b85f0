/*
 * Drives a ResolutionMenu with simulated clicks and keys, then checks its state, its chosen size
 * and what it draws. The fixture builds the menu from an XML layout and a desktop of 1920 by 1080.
 * Layout and desktop are read at loading, so a test that changes the desktop must load again
 * before checking. The desktop settings and the shape-change callback outlive the menu object, so
 * they are put back after use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DisplaySettings.h"
#include "screens/ResolutionMenu.h"
#include "ui/UiTest.h"

namespace {

std::string ButtonXml(const char* tag, int x, int y) {
    return std::string("<") + tag + " x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
           R"(" w="100" h="40" img_b="btn" img_s="btn" img_h="btn" type="0" click="c"/>)";
}

// Size buttons 110 by 44 in cells of 120 by 50 from (100, 300); the sixth
// "dim" has no attributes.
std::string LayoutXml() {
    // The two text fields share one place, and the size grid's rows at 300 and 350 end above them,
    // so a click meant for a size cannot land on the buttons at y 600.
    return "<resolution>" + ButtonXml("cancel", 500, 600) + ButtonXml("change", 100, 200) +
           ButtonXml("custom", 300, 600) + R"(
        <aspect x="300" y="200" w="100" h="40" img_b="tog_b" img_s="tog_s" img_h="tog_h" type="1"/>
        <width x="100" y="400" text="" size="4" font="0" r="1" g="1" b="1"/>
        <height x="100" y="400" text="" size="4" font="0" r="1" g="1" b="1"/>
        <info x="10" y="10" text="Size: " font="0" r="1" g="1" b="1"/>
        <range x="10" y="40" text="From " font="0" r="1" g="1" b="1"/>
        <slot img_b="size_b" img_s="size_s" img_h="size_h" x="100" y="300" w="120" h="50"
              r="1" g="2" b="3" font="0"/>
        <dim x="1280" y="720"/><dim x="1600" y="900"/><dim x="1920" y="1080"/>
        <dim x="2560" y="1440"/><dim x="1366" y="768"/><dim/>
        </resolution>)";
}

class ResolutionMenuTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        AddImage("btn", 100, 40);
        // The picture is 110 by 44 while a cell is 120 by 50: buttons take their size from the
        // picture and their spacing from the cell.
        size = AddImage("size_b", 110, 44);
        gDisplaySettings.desktopWidth = 1920;
        gDisplaySettings.desktopHeight = 1080;
        Load();
    }
    // Tests change the desktop size and keepShape in a global; without this reset a kept shape
    // would carry over into the next test.
    void TearDown() override {
        gDisplaySettings = DisplaySettings{};
        UiTest::TearDown();
    }
    // Starts from a fresh menu, so no state, chosen size or typed text survives from before.
    void Load() {
        Fixture layout(LayoutXml());
        menu = ResolutionMenu{};
        menu.LoadLayout(layout.root);
    }
    void Click(int x, int y) {
        Send(menu, Press(x, y));
        Send(menu, Release(x, y));
    }
    // These three click the middle of a button from the layout, such as (100 + 100 / 2, 200 + 40 /
    // 2) = (150, 220), so they must move along with it.
    void ClickChange() { Click(150, 220); }
    void ClickCustom() { Click(350, 620); }
    void ClickCancel() { Click(550, 620); }
    // Types a text into the field being edited and confirms it with the
    // activate key, released.
    void Type(const std::string& text) {
        // Each character serves as both key code and typed character, which works for the digits,
        // lower-case letters and spaces used here because SDL's key codes for them are their ASCII
        // values.
        for (char c : text) Send(menu, KeyDown(static_cast<SDLKey>(c), static_cast<Uint16>(c)));
        Send(menu, KeyDown(SDLK_RETURN));
        Send(menu, events::Key(false, SDLK_RETURN));
    }

    ResolutionMenu menu;
    uint32_t size = 0;
};

TEST_F(ResolutionMenuTest, SizesLargerThanTheDesktopAreLeftOutButKeepTheirCell) {
    // 2560x1440 is gone, and the last entry comes from the "dim" without attributes, which falls
    // back to 1280x720 and is kept although that size is already listed.
    EXPECT_EQ(menu.sizes, (std::vector<ScreenSize>{
                              {1280, 720}, {1600, 900}, {1920, 1080}, {1366, 768}, {1280, 720}}));
    EXPECT_EQ(menu.info.text, "Size: 1280 x 720");
    EXPECT_EQ(menu.range.text, "From 320x180 to 1920x1080");

    ClickChange();
    ASSERT_EQ(menu.state, ResolutionMenu::kList);
    graphics.draws.clear();
    menu.Draw();
    struct Cell {
        float x, y;
        const char* caption;
    };
    // 2560x1440 (the fourth) would have been at (460, 300).
    const Cell cells[] = {{100, 300, "1280x720"},
                          {220, 300, "1600x900"},
                          {340, 300, "1920x1080"},
                          {100, 350, "1366x768"},
                          {220, 350, "1280x720"}};
    const auto drawn = graphics.DrawsOf(size);
    // Must hold before the loop, which uses the same index for the draws, the expected cells and
    // the menu's buttons.
    ASSERT_EQ(drawn.size(), std::size(cells));
    for (size_t i = 0; i < std::size(cells); ++i) {
        EXPECT_EQ(drawn[i].x, cells[i].x) << i;
        EXPECT_EQ(drawn[i].y, cells[i].y) << i;
        const Button& button = menu.sizeMenu.buttons[i];
        EXPECT_EQ(button.caption.text, cells[i].caption);
        // The caption is centred on the picture, not on the cell: half of 110 is 55 and half of 44
        // is 22.
        EXPECT_EQ(button.caption.x, cells[i].x + 55);
        EXPECT_EQ(button.caption.y, cells[i].y + 22);
        EXPECT_EQ(button.caption.align, 1);
    }

    // A smaller desktop offers fewer sizes.
    gDisplaySettings.desktopWidth = 1366;
    gDisplaySettings.desktopHeight = 768;
    Load();
    EXPECT_EQ(menu.sizes, (std::vector<ScreenSize>{{1280, 720}, {1366, 768}, {1280, 720}}));
    // 1366x768 is now second in the list but still stands in the layout's fifth cell, the first of
    // the second row.
    EXPECT_EQ(menu.sizeMenu.buttons[1].x, 100);
    EXPECT_EQ(menu.sizeMenu.buttons[1].y, 350);
}

TEST_F(ResolutionMenuTest, TheDesktopsOwnSizeFollowsTheLayoutsWhenItIsNoneOfThem) {
    struct Case {
        ScreenSize desktop;
        std::vector<ScreenSize> sizes;
    };
    // Both sides must fit: a desktop of 2560x1080 is wide enough for 2560x1440 but too low, so
    // that size is dropped.
    const Case cases[] = {
        {{2560, 1080},
         {{1280, 720}, {1600, 900}, {1920, 1080}, {1366, 768}, {1280, 720}, {2560, 1080}}},
        {{1280, 800}, {{1280, 720}, {1280, 720}, {1280, 800}}},
        // Listed already: not twice.
        {{1600, 900}, {{1280, 720}, {1600, 900}, {1366, 768}, {1280, 720}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.desktop.w << "x" << c.desktop.h);
        gDisplaySettings.desktopWidth = c.desktop.w;
        gDisplaySettings.desktopHeight = c.desktop.h;
        Load();
        EXPECT_EQ(menu.sizes, c.sizes);
        // Only an appended desktop size is checked for its place. Rows hold four cells, so index 6
        // gives x = 100 + 2 * 120 = 340 and y = 300 + 50 = 350, even for 1280x800 where just three
        // buttons exist.
        if (c.sizes.back() == c.desktop && c.desktop.w != 1600) {
            // The cell after the layout's six: the third of the second row.
            EXPECT_EQ(menu.sizeMenu.buttons.back().x, 340);
            EXPECT_EQ(menu.sizeMenu.buttons.back().y, 350);
        }
    }
}

TEST_F(ResolutionMenuTest, TheAspectToggleKeepsOrStretchesTheShapeAtOnce) {
    int reshaped = 0;
    SetShapeChange([&reshaped] { ++reshaped; });
    EXPECT_EQ(menu.aspectButton.imgNormal, "tog_b");
    Click(350, 220);
    EXPECT_TRUE(gDisplaySettings.keepShape);
    EXPECT_EQ(reshaped, 1);
    // While on, its normal and pressed pictures swap.
    EXPECT_EQ(menu.aspectButton.imgNormal, "tog_s");
    EXPECT_EQ(menu.aspectButton.imgPressed, "tog_b");
    // The size list covers it: there it answers nothing.
    ClickChange();
    Click(350, 220);
    EXPECT_TRUE(gDisplaySettings.keepShape);
    ClickCancel();
    Click(350, 220);
    EXPECT_FALSE(gDisplaySettings.keepShape);
    EXPECT_EQ(reshaped, 2);
    EXPECT_EQ(menu.aspectButton.imgNormal, "tog_b");
    // The callback holds a reference to the local counter, so it has to be removed before the test
    // returns.
    SetShapeChange(nullptr);

    // Loaded when the shape is kept, it shows so.
    gDisplaySettings.keepShape = true;
    Load();
    EXPECT_EQ(menu.aspectButton.imgNormal, "tog_s");
}

TEST_F(ResolutionMenuTest, ChoosingFromTheListAndCancelling) {
    ClickChange();
    // Falls in the second cell, whose button spans 220 to 330 across and 300 to 344 down.
    Click(270, 320);  // 1600x900
    EXPECT_EQ(menu.state, ResolutionMenu::kClosed);
    EXPECT_EQ(menu.chosen, (ScreenSize{1600, 900}));
    // While closed, only the change button answers: the size grid does not.
    Click(160, 370);
    EXPECT_EQ(menu.chosen, (ScreenSize{1600, 900}));

    ClickChange();
    ClickCancel();
    EXPECT_EQ(menu.state, ResolutionMenu::kClosed);
    EXPECT_EQ(menu.chosen, (ScreenSize{1600, 900}));
}

TEST_F(ResolutionMenuTest, CustomSizesMustBeNumbersTheDesktopCanHold) {
    struct Case {
        const char* width;
        const char* height;  // nullptr: the width is refused
        bool accepted;
    };
    // The limits are 320x180 and the desktop's 1920x1080, so 319, 1921 and 1081 each miss by one.
    // Spaces around a number are accepted, but letters after it are not.
    const Case cases[] = {
        {"abc", nullptr, false},   {"0", nullptr, false},   {"70000", nullptr, false},
        {"1921", nullptr, false},  {"16a", nullptr, false}, {"319", nullptr, false},
        {"1600", "abc", false},    {"1600", "1081", false}, {"1600", "0", false},
        {"1600", "900", true},     {"320", "180", true},    {" 1920", "1080 ", true},
        {"1600x", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.width) + " by " + (c.height ? c.height : "-"));
        // One menu serves all the cases, so an accepted size from an earlier one must not pass for
        // this one's result.
        menu.chosen = {1280, 720};
        ClickChange();
        ClickCustom();
        ASSERT_EQ(menu.state, ResolutionMenu::kWidth);
        // Opening the field clears it, even when the case before left a refused text there.
        EXPECT_EQ(menu.widthInput.text, "");
        Type(c.width);
        if (c.height == nullptr) {
            // Refused: still typing the width, the text kept for correcting.
            EXPECT_EQ(menu.state, ResolutionMenu::kWidth);
            EXPECT_EQ(menu.widthInput.text, c.width);
        } else {
            ASSERT_EQ(menu.state, ResolutionMenu::kHeight);
            EXPECT_EQ(menu.chosen, (ScreenSize{1280, 720})) << "nothing chosen before the height";
            Type(c.height);
            EXPECT_EQ(menu.state, c.accepted ? ResolutionMenu::kClosed : ResolutionMenu::kHeight);
        }
        if (c.accepted) {
            // The wide bounds only turn the text into a number, so " 1920" gives 1920; the menu's
            // own limits are tested by whether it closed.
            EXPECT_EQ(menu.chosen, (ScreenSize{ResolutionMenu::ParseSide(c.width, 1, 65535),
                                               ResolutionMenu::ParseSide(c.height, 1, 65535)}));
        } else {
            EXPECT_EQ(menu.chosen, (ScreenSize{1280, 720}));
            // Closes the menu again, since the next case starts by clicking the change button.
            ClickCancel();
            EXPECT_EQ(menu.state, ResolutionMenu::kClosed);
        }
    }
}

TEST_F(ResolutionMenuTest, CancelWhileTypingTheHeightKeepsTheOldSize) {
    ClickChange();
    ClickCustom();
    Type("1600");
    ASSERT_EQ(menu.state, ResolutionMenu::kHeight);
    ClickCancel();
    EXPECT_EQ(menu.state, ResolutionMenu::kClosed);
    // The width of 1600 had already been accepted, yet a size is chosen only as a whole, so the
    // initial one stays.
    EXPECT_EQ(menu.chosen, (ScreenSize{1280, 720}));
}

}  // namespace
