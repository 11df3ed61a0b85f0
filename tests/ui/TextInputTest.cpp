#include <gtest/gtest.h>

#include "engine/Clock.h"
#include "engine/KeyBindings.h"
#include "engine/PadButtons.h"
#include "ui/TextInput.h"
#include "ui/UiTest.h"

namespace {

class TextInputTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Fixture layout(R"(<width x="1" y="2" text="" size="3" font="0" r="0" g="0" b="0"/>)");
        input.Load(layout.root);
    }
    void Type(const char* chars) {
        for (const char* c = chars; *c != '\0'; ++c) {
            // The key stays the same throughout, so the text can only come from the unicode value.
            Send(input, KeyDown(SDLK_a, static_cast<Uint16>(*c)));
        }
    }

    TextInput input;
};

// The size counts characters, not bytes: "Brücke" is six however it is
// stored. Letters of any language go in; marks that mean something in a
// file name, dashes and control characters do not.
TEST_F(TextInputTest, TakesLettersOfAnyLanguageAndCapsByCharacters) {
    input.maxLength = 5;
    for (Uint16 c : {u'B', u'r', u'ü', u'c', u'k', u'e', u'n'}) Send(input, KeyDown(SDLK_a, c));
    EXPECT_EQ(input.GetText(), "Brücke");

    TextInput open;
    open.maxLength = 40;
    for (Uint16 c : {u'é', u'_', u'/', u'\\', u':', u'\r', u'\t', u'—', u'×', u'Z', u'0', u'.',
                     u'ß', u'橋', u'Ж', static_cast<char16_t>(0xD83D)}) {
        Send(open, KeyDown(SDLK_a, c));
    }
    EXPECT_EQ(open.GetText(), "éZ0.ß橋Ж");
}

// Backspace and Delete take a whole character, wherever the arrows put the
// cursor.
TEST_F(TextInputTest, EditsByCharacterAtTheCursor) {
    input.maxLength = 20;
    input.SetText("aü橋z");
    const struct {
        SDLKey key;
        const char* text;
        size_t cursor;
    } steps[] = {
        {SDLK_BACKSPACE, "aü橋", 6}, {SDLK_LEFT, "aü橋", 3}, {SDLK_BACKSPACE, "a橋", 1},
        {SDLK_RIGHT, "a橋", 4},      {SDLK_HOME, "a橋", 0},  {SDLK_DELETE, "橋", 0},
        {SDLK_BACKSPACE, "橋", 0},   {SDLK_END, "橋", 3},    {SDLK_RIGHT, "橋", 3},
    };
    for (const auto& step : steps) {
        Send(input, KeyDown(step.key, 0));
        Send(input, events::Key(false, step.key));
        EXPECT_EQ(input.GetText(), step.text) << step.key;
        EXPECT_EQ(input.cursor, step.cursor) << step.key;
    }
    Send(input, KeyDown(SDLK_HOME, 0));
    Send(input, KeyDown(SDLK_a, u'ö'));
    EXPECT_EQ(input.GetText(), "ö橋");
}

// SDL's key repeat is off: a held Backspace repeats from the game clock
// after a pause, until released, and not after the box lost focus.
TEST_F(TextInputTest, AHeldKeyRepeatsFromTheClock) {
    Clock::SetManual(1000);
    input.maxLength = 40;
    input.SetText("abcdefghijklmnopqrstuvwxyz");
    Send(input, KeyDown(SDLK_BACKSPACE, '\b'));
    EXPECT_EQ(input.GetText().size(), 25u);
    const auto frames = [this](uint32_t ms) {
        for (uint32_t t = 0; t < ms; t += 10) {
            Clock::Advance(10);
            input.Update();
        }
    };
    frames(TextInput::kRepeatDelay - 10);
    EXPECT_EQ(input.GetText().size(), 25u);
    frames(10 + 2 * TextInput::kRepeatInterval);
    EXPECT_EQ(input.GetText().size(), 22u);
    Send(input, events::Key(false, SDLK_BACKSPACE));
    frames(1000);
    EXPECT_EQ(input.GetText().size(), 22u);

    // Held, then the box is not updated (another screen) for a second.
    Send(input, KeyDown(SDLK_BACKSPACE, '\b'));
    Clock::Advance(1000);
    input.Update();
    frames(100);
    EXPECT_EQ(input.GetText().size(), 21u);
}

TEST_F(TextInputTest, ConfirmsOnReleaseOfReturnWithText) {
    EXPECT_FALSE(Send(input, events::Key(false, SDLK_RETURN)));
    Type("1280");
    EXPECT_FALSE(Send(input, KeyDown(SDLK_RETURN, '\r')));
    EXPECT_FALSE(Send(input, events::Key(false, SDLK_SPACE)));
    EXPECT_TRUE(Send(input, events::Key(false, SDLK_RETURN)));
    EXPECT_EQ(input.GetText(), "1280");
}

// With the activate key on a letter, the letter is typed, never confirms.
TEST_F(TextInputTest, AnActivateKeyOnALetterIsJustTyped) {
    gKeyBindings.entries[KeyBindings::kActivate] = {SDLK_e, 0, "Activate"};
    Type("here");
    EXPECT_FALSE(Send(input, events::Key(false, SDLK_e)));
    EXPECT_EQ(input.GetText(), "here");
    EXPECT_TRUE(Send(input, events::Key(false, SDLK_KP_ENTER)));
}

}  // namespace

namespace {

// A pad cannot type: its Confirm takes the offered text into an empty box.
// A keyboard's Return on an empty box still confirms nothing.
TEST_F(TextInputTest, APadsConfirmTakesTheOfferedTextIntoAnEmptyBox) {
    const SDL_Event padUp = events::PadButton(false, PadButtons::kA);
    const SDL_Event returnUp = events::Key(false, SDLK_RETURN);
    input.offered = "Wren";
    EXPECT_FALSE(input.HandleEvent(returnUp));
    EXPECT_EQ(input.GetText(), "");
    EXPECT_TRUE(input.HandleEvent(padUp));
    EXPECT_EQ(input.GetText(), "Wren");
    // What the player typed stands.
    input.SetText("ab");
    EXPECT_TRUE(input.HandleEvent(padUp));
    EXPECT_EQ(input.GetText(), "ab");
    // Nothing offered, nothing taken.
    input.SetText("");
    input.offered.clear();
    EXPECT_FALSE(input.HandleEvent(padUp));
}

}  // namespace
