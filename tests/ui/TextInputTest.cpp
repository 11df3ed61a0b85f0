#include <gtest/gtest.h>

#include "engine/KeyBindings.h"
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
            Send(input, KeyDown(SDLK_a, static_cast<Uint16>(*c)));
        }
    }

    TextInput input;
};

TEST_F(TextInputTest, AcceptsOneCharacterMoreThanItsSizeAndOnlyPlainCharacters) {
    Type("a,-B");
    EXPECT_EQ(input.GetText(), "aB");
    Type(" 7.9x");
    EXPECT_EQ(input.GetText(), "aB 7");

    TextInput open;
    open.maxLength = 20;
    for (Uint16 c : {u'é', u'_', u'/', u'\r', u'Z', u'0', u'.'}) {
        Send(open, KeyDown(SDLK_a, c));
    }
    EXPECT_EQ(open.GetText(), "Z0.");
}

TEST_F(TextInputTest, BackspaceRemovesTheLastCharacterOnly) {
    Send(input, KeyDown(SDLK_BACKSPACE, '\b'));
    EXPECT_EQ(input.GetText(), "");
    Type("ab");
    Send(input, KeyDown(SDLK_BACKSPACE, '\b'));
    EXPECT_EQ(input.GetText(), "a");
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
