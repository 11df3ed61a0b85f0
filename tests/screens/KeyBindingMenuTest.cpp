#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/PadButtons.h"
#include "screens/KeyBindingMenu.h"
#include "ui/UiTest.h"

namespace {

// Key buttons 160 by 32: primaries at (400, 100 + 40 r), alternatives at
// (600, 100 + 40 r), names at (100, 105 + 40 r).
constexpr const char* kLayout = R"(<keybind>
    <primary x="400" y="100" inc="40" font="0" r="1" g="2" b="3"/>
    <alt x="600" y="100" inc="40" font="0" r="4" g="5" b="6"/>
    <desc x="100" y="105" inc="40" font="0" r="7" g="8" b="9"/>
    <img img_b="key_b" img_s="key_s" img_h="key_h"/>
    <prompt text="Press a key" font="0" r="9" g="9" b="9"/>
</keybind>)";

class KeyBindingMenuTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        key = AddImage("key_b", 160, 32);
        AddImage("key_s", 160, 32);
        AddImage("key_h", 160, 32);
        for (int r = 0; r < KeyBindings::kCount; ++r) {
            gKeyBindings.entries[r] = {SDLK_a + r, SDLK_F1 + r, "Action" + std::to_string(r)};
        }
        Fixture layout(kLayout);
        menu.LoadLayout(layout.root);
    }
    void Click(int x, int y) {
        Send(menu, Press(x, y));
        Send(menu, Release(x, y));
    }
    void ClickPrimary(int row) { Click(480, 116 + 40 * row); }
    void ClickAlt(int row) { Click(680, 116 + 40 * row); }
    void Redraw() {
        graphics.draws.clear();
        menu.Draw();
    }
    // The centre of the one place a text was drawn this frame.
    std::pair<float, float> CentreOf(const std::string& text) {
        const auto draws = TextDraws(text);
        EXPECT_EQ(draws.size(), 1u) << text;
        if (draws.empty()) return {-1, -1};
        return {std::round(draws[0].x + draws[0].w / 2), std::round(draws[0].y + draws[0].h / 2)};
    }

    KeyBindingMenu menu;
    uint32_t key = 0;
};

TEST_F(KeyBindingMenuTest, ARowOfButtonsNameAndKeysPerAction) {
    LoadFont(0, 64);
    Redraw();
    const auto buttons = graphics.DrawsOf(key);
    ASSERT_EQ(buttons.size(), 2u * KeyBindings::kCount);
    for (int r = 0; r < KeyBindings::kCount; ++r) {
        SCOPED_TRACE(r);
        // All primaries first, then all alternatives.
        EXPECT_EQ(buttons[r].x, 400);
        EXPECT_EQ(buttons[r].y, 100 + 40 * r);
        EXPECT_EQ(buttons[KeyBindings::kCount + r].x, 600);
        EXPECT_EQ(buttons[KeyBindings::kCount + r].y, 100 + 40 * r);
        const auto name = TextDraws("Action" + std::to_string(r));
        ASSERT_EQ(name.size(), 1u);
        EXPECT_EQ(name[0].x, 100);
        EXPECT_EQ(name[0].y, 105 + 40 * r);
        // Key names are centred on their buttons (within the rounding of
        // an odd text size).
        const auto [px, py] = CentreOf(KeyName(SDLK_a + r));
        EXPECT_NEAR(px, 480, 1);
        EXPECT_NEAR(py, 116 + 40 * r, 1);
        const auto [ax, ay] = CentreOf(KeyName(SDLK_F1 + r));
        EXPECT_NEAR(ax, 680, 1);
        EXPECT_NEAR(ay, 116 + 40 * r, 1);
    }
}

TEST_F(KeyBindingMenuTest, AClickWaitsForTheNextKeyWhichIsInForceAtOnce) {
    LoadFont(0, 64);
    ClickPrimary(2);
    EXPECT_EQ(menu.state, KeyBindingMenu::kPrimary);
    EXPECT_EQ(menu.row, 2);
    // The waiting cell shows the prompt instead of its key; the other key
    // of the row stays.
    Redraw();
    EXPECT_TRUE(TextDraws(KeyName(SDLK_c)).empty());
    const auto [px, py] = CentreOf("Press a key");
    EXPECT_NEAR(px, 480, 1);
    EXPECT_NEAR(py, 196, 1);
    EXPECT_EQ(TextDraws(KeyName(SDLK_F3)).size(), 1u);

    // Clicks, motion and key releases meanwhile change nothing.
    ClickAlt(5);
    ClickPrimary(7);
    Send(menu, events::Key(false, SDLK_q));
    EXPECT_EQ(menu.state, KeyBindingMenu::kPrimary);
    EXPECT_EQ(menu.row, 2);
    EXPECT_EQ(gKeyBindings.entries[5].alt, SDLK_F6);
    EXPECT_EQ(gKeyBindings.entries[7].key, SDLK_h);

    Send(menu, KeyDown(SDLK_u));
    EXPECT_EQ(menu.state, KeyBindingMenu::kIdle);
    EXPECT_EQ(gKeyBindings.entries[2].key, SDLK_u);
    EXPECT_EQ(gKeyBindings.entries[2].alt, SDLK_F3);
    EXPECT_TRUE(gKeyBindings.Matches(KeyBindings::kRight, SDLK_u));
    EXPECT_FALSE(gKeyBindings.Matches(KeyBindings::kRight, SDLK_c));

    // The alternative column.
    ClickAlt(12);
    EXPECT_EQ(menu.state, KeyBindingMenu::kAlternative);
    Redraw();
    EXPECT_TRUE(TextDraws(KeyName(SDLK_F13)).empty());
    EXPECT_EQ(TextDraws(KeyName(SDLK_m)).size(), 1u);
}

// A key another action had changes places with the cell's old key, and a
// line under the table says so; Escape and Return are never bound.
TEST_F(KeyBindingMenuTest, AKeyInUseSwapsAndEscapeOrReturnGiveUp) {
    LoadFont(0, 64);
    ClickAlt(12);  // Pause's alternative, F13, takes Right's c
    EXPECT_TRUE(Send(menu, KeyDown(SDLK_c)));
    EXPECT_EQ(gKeyBindings.entries[12].alt, SDLK_c);
    EXPECT_EQ(gKeyBindings.entries[2].key, SDLK_F13);
    EXPECT_FALSE(gKeyBindings.Matches(KeyBindings::kRight, SDLK_c));
    Redraw();
    const std::string notice = "c was " + gKeyBindings.entries[2].name +
                               "'s key: " + gKeyBindings.entries[2].name + " now has " +
                               KeyName(SDLK_F13);
    EXPECT_EQ(TextDraws(notice).size(), 1u) << notice;

    // Within one row too: the primary key takes the row's alternative.
    ClickPrimary(12);
    Send(menu, KeyDown(SDLK_c));
    EXPECT_EQ(gKeyBindings.entries[12].key, SDLK_c);
    EXPECT_EQ(gKeyBindings.entries[12].alt, SDLK_m);

    for (SDLKey key : {SDLK_ESCAPE, SDLK_RETURN}) {
        ClickPrimary(0);
        EXPECT_TRUE(Send(menu, KeyDown(key)));
        EXPECT_EQ(menu.state, KeyBindingMenu::kIdle);
        EXPECT_EQ(gKeyBindings.entries[0].key, SDLK_a);
    }
    Redraw();
    EXPECT_TRUE(TextDraws(notice).empty()) << "a new wait clears the notice";
}

TEST_F(KeyBindingMenuTest, ResetCancelsTheWait) {
    ClickPrimary(0);
    menu.Reset();
    EXPECT_EQ(menu.state, KeyBindingMenu::kIdle);
    EXPECT_EQ(menu.row, -1);
    Send(menu, KeyDown(SDLK_u));
    EXPECT_EQ(gKeyBindings.entries[0].key, SDLK_a);
}

TEST_F(KeyBindingMenuTest, KeyNamesOfCodesSdlHasNoNameFor) {
    EXPECT_EQ(KeyName(SDLK_u), "u");
    EXPECT_EQ(KeyName(SDLK_ESCAPE), "escape");
    // An unbound key and numbers from a hand-edited file.
    for (int32_t code : {0, -5, static_cast<int32_t>(SDLK_LAST), 30000}) {
        EXPECT_EQ(KeyName(code), "unknown key") << code;
    }
}

}  // namespace

namespace {

// The same table with a pad column at x 800.
class PadColumnTest : public KeyBindingMenuTest {
protected:
    void SetUp() override {
        KeyBindingMenuTest::SetUp();
        std::string text = kLayout;
        text.insert(text.find("<desc"),
                    R"(<pad x="800" y="100" inc="40" font="0" r="1" g="2" b="3"/>)");
        text.replace(text.find("text=\"Press a key\""), std::string("text=\"Press a key\"").size(),
                     "text=\"Press a key\" pad_text=\"Press a button\"");
        const KeyBindings shipped = KeyBindings::Defaults();
        for (int r = 0; r < KeyBindings::kCount; ++r)
            gKeyBindings.entries[r].pad = shipped.entries[r].pad;
        Fixture layout(text.c_str());
        menu.LoadLayout(layout.root);
    }
    void ClickPad(int row) { Click(880, 116 + 40 * row); }
};

TEST_F(PadColumnTest, APadButtonIsBoundLikeAKeyAndSwapsWithItsOldAction) {
    LoadFont(0, 64);
    Redraw();
    EXPECT_EQ(graphics.DrawsOf(key).size(), 3u * KeyBindings::kCount);  // three cells a row
    EXPECT_EQ(TextDraws("X").size(), 1u);  // Punch's button, in its cell

    ClickPad(KeyBindings::kAttack1);
    EXPECT_EQ(menu.state, KeyBindingMenu::kPad);
    Redraw();
    EXPECT_EQ(TextDraws("Press a button").size(), 1u);
    // A key is no pad button: the wait goes on.
    EXPECT_FALSE(menu.HandleEvent(events::Key(true, SDLK_q)));
    EXPECT_EQ(menu.state, KeyBindingMenu::kPad);
    // Y was Kick's: the two change places.
    EXPECT_TRUE(menu.HandleEvent(events::PadButton(true, PadButtons::kY)));
    EXPECT_EQ(menu.state, KeyBindingMenu::kIdle);
    EXPECT_EQ(gKeyBindings.entries[KeyBindings::kAttack1].pad, PadButtons::kY);
    EXPECT_EQ(gKeyBindings.entries[KeyBindings::kAttack2].pad, PadButtons::kX);
    EXPECT_EQ(menu.notice, "Y was Action5's button: Action5 now has X");

    // B, the pad's Back, and Escape give up the wait and bind nothing.
    for (const SDL_Event& giveUp :
         {events::PadButton(true, PadButtons::kB), events::Key(true, SDLK_ESCAPE)}) {
        ClickPad(KeyBindingMenu::kIdle);
        EXPECT_TRUE(menu.HandleEvent(giveUp));
        EXPECT_EQ(menu.state, KeyBindingMenu::kIdle);
        EXPECT_EQ(gKeyBindings.entries[0].pad, PadButtons::kDpadUp);
    }
    // And B gives up a key cell's wait too, for a player with only a pad.
    ClickPrimary(0);
    EXPECT_TRUE(menu.HandleEvent(events::PadButton(true, PadButtons::kB)));
    EXPECT_EQ(menu.state, KeyBindingMenu::kIdle);
    EXPECT_EQ(gKeyBindings.entries[0].key, SDLK_a);
}

}  // namespace
