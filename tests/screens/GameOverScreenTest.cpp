/*
 * Loads the game over screen from a small XML layout and checks which quote it picks, how the
 * quote is aligned and what its menu answers. Layout builds the text, Fixture parses it and Load
 * reads it. PickQuote then takes its number from the function passed in, so a test decides the
 * quote instead of chance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/GameOverScreen.h"
#include "ui/UiTest.h"

namespace {

// The align text is pasted straight after the last attribute of the title, hence its leading
// space; an empty string leaves the attribute out.
std::string Layout(const std::string& quotes, const std::string& align = " align=\"0\"") {
    return R"(<game_over><bg img="dark" x="0" y="0"/>
        <title x="640" y="300" font="0" r="1" g="2" b="3")" +
           align + ">" + quotes + R"(</title>
        <menu keyboard="true">
          <button x="100" y="400" w="200" h="40" img_b="btn" img_s="btn" img_h="btn" type="0" click="c"/>
          <button x="100" y="450" w="200" h="40" img_b="btn" img_s="btn" img_h="btn" type="0" click="c"/>
        </menu></game_over>)";
}

class GameOverScreenTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        AddImage("dark", 8, 8);
        AddImage("btn", 8, 8);
    }
};

// The quote is the random number modulo the number of quotes; with none,
// nothing is drawn and the index stays 0.
TEST_F(GameOverScreenTest, QuoteComesFromTheRandomSource) {
    LoadFont(0);
    Fixture layout(Layout(R"(<quote text="One"/><quote text="Two"/><quote text="Three"/>)"));
    GameOverScreen screen;
    screen.Load(layout.root);
    ASSERT_EQ(screen.quotes.size(), 3u);
    EXPECT_EQ(screen.quoteAlign, 0);
    // With three quotes, 4 gives index 1 and 5 gives index 2. The -1 must wrap round to 2: the
    // plain C++ remainder would be -1, which is no index.
    const std::vector<std::pair<int, std::string>> draws = {
        {0, "One"}, {4, "Two"}, {5, "Three"}, {-1, "Three"}};
    for (const auto& [number, quote] : draws) {
        screen.PickQuote([n = number] { return n; });
        EXPECT_EQ(screen.Quote(), quote) << number;
    }
    screen.Draw();
    EXPECT_FALSE(TextDraws("Three").empty());

    Fixture empty(Layout(""));
    GameOverScreen bare;
    bare.Load(empty.root);
    bare.PickQuote([] { return 7; });
    EXPECT_EQ(bare.quoteIndex, 0);
    EXPECT_EQ(bare.Quote(), "");
    // Both screens draw "dark", so the first one's draws have to go before this check means
    // anything.
    graphics.draws.clear();
    bare.Draw();
    EXPECT_TRUE(graphics.Drew(TextureKind::kImage, "dark"));
}

TEST_F(GameOverScreenTest, AQuoteWithoutAlignmentIsCentredAndReported) {
    CaptureStderr err;
    Fixture layout(Layout(R"(<quote text="One"/>)", ""));
    GameOverScreen screen;
    // Starts from a value other than 1, so the 1 afterwards must come from Load.
    screen.quoteAlign = 2;
    screen.Load(layout.root);
    EXPECT_EQ(screen.quoteAlign, 1);
    EXPECT_NE(err.Text().find("attribute align not found in title"), std::string::npos)
        << err.Text();
}

TEST_F(GameOverScreenTest, MenuButtonsLoadOrQuit) {
    Fixture layout(Layout(""));
    GameOverScreen screen;
    screen.Load(layout.root);
    for (const auto& [presses, answer] : std::vector<std::pair<int, int32_t>>{
             {1, GameOverScreen::kLoadGame}, {2, GameOverScreen::kQuit}}) {
        // Without this the second case would start from the button the first one chose.
        screen.menu.ClearHover();
        for (int i = 0; i < presses; ++i) screen.HandleEvent(KeyDown(SDLK_DOWN));
        EXPECT_EQ(screen.HandleEvent(KeyDown(SDLK_RETURN)), answer);
    }
}

}  // namespace
