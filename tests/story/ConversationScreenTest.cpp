#include <string>
#include <vector>

#include "engine/PadButtons.h"
#include "story/ConversationFixture.h"
#include "story/ConversationScreen.h"
#include "ui/UiTest.h"

namespace {

class ConversationScreenTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        AddImage("tab_s", 90, 40);
        Load(ConversationLayout());
        TalkData talk;
        talk.best = {0, 1, 2};
        talk.worst = {2, 0, 1};
        screen_.Start(talk, ReplyChoice{0, -1, 2}, ReplyChoice{1, -1, 0});
    }

    void Load(const std::string& layout) {
        const std::string sentences = dir_.Write(
            "s.xml",
            "<wordsmith><body img=\"poses\" x=\"0\" y=\"0\"/><content><sentence text=\"A.\"/>"
            "<sentence text=\"B.\"/><sentence text=\"C.\"/></content><tone><sentence "
            "text=\" x\"/><sentence text=\" y\"/><sentence text=\" z\"/></tone></wordsmith>");
        screen_.Load(dir_.Write("c.xml", layout), sentences);
    }

    TalkResult Click(int x, int y) {
        Send(screen_, Press(x, y));
        return Send(screen_, Release(x, y));
    }
    TalkResult Key(SDLKey key) {
        Send(screen_, events::Key(true, key));
        return Send(screen_, events::Key(false, key));
    }
    // Clicks option `i` of the menu that is open.
    TalkResult Pick(int i) { return Click(100 * screen_.step + 10, kOptionY[i]); }

    ConversationScreen screen_;
    TempDir dir_;
};

TEST_F(ConversationScreenTest, ScoreTable) {
    const ReplyValues v;
    struct Case {
        ReplyChoice reply, best, worst, likes, hates;
        int32_t score;
    };
    const ReplyChoice none;
    for (const Case& c : {
             // body best and liked, tone worst, opinion neither
             Case{{2, 0, 1}, {2, 5, 0}, {3, 6, 1}, {2, -1, -1}, none, 7 + 4 - 7},
             // a part both best and worst counts as best
             Case{{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, none, none, 21},
             // the extremes: every part best and liked, or worst and hated
             Case{{0, 1, 2}, {0, 1, 2}, {3, 3, 3}, {0, 9, 2}, {1, 9, 1}, 29},
             Case{{0, 1, 2}, {3, 3, 3}, {0, 1, 2}, {1, 9, 1}, {0, 9, 2}, -29},
             // the person's liked opinion does not count
             Case{{0, 1, 2}, none, none, {-1, 1, -1}, none, 0},
             // a liked body that is the talk's worst
             Case{{1, 0, 0}, none, {1, -1, -1}, {1, -1, -1}, none, -7 + 4},
         }) {
        EXPECT_EQ(ConversationScreen::Score(c.reply, c.best, c.worst, c.likes, c.hates, v), c.score)
            << c.reply.body << c.reply.opinion << c.reply.tone;
    }
}

TEST_F(ConversationScreenTest, AnswerIndexByThresholds) {
    ASSERT_EQ(screen_.thresholds, (std::vector<int32_t>{-5, 0, 5}));
    for (auto [score, index] : {std::pair{-6, 0}, {-5, 1}, {4, 2}, {5, 2}, {9, 2}}) {
        EXPECT_EQ(screen_.AnswerIndex(score), index) << score;
    }
    Load("<conversation><threshold/></conversation>");
    EXPECT_TRUE(screen_.thresholds.empty());
    EXPECT_EQ(screen_.AnswerIndex(0), ConversationScreen::kNoAnswer);
}

// Choosing a part shows it on its tab and in the composer and opens the next
// part; a tab opens its part out of order.
TEST_F(ConversationScreenTest, StepsThroughTheParts) {
    Click(210, 10);  // the tone tab first
    EXPECT_EQ(screen_.step, ConversationScreen::kTone);
    EXPECT_FALSE(Pick(1).submitted);
    EXPECT_EQ(screen_.step, ConversationScreen::kNoMenu);  // though body and opinion are open
    EXPECT_EQ(screen_.toneChoice, 1);
    EXPECT_EQ(screen_.tabs.buttons[2].imgNormal, "tone1_b");
    EXPECT_EQ(screen_.tabs.buttons[2].imgHover, "tone1_h");
    EXPECT_EQ(screen_.composer.sentence, " y");

    EXPECT_FALSE(Click(510, 510).submitted);  // two parts still missing
    Click(10, 10);
    Pick(0);
    EXPECT_EQ(screen_.step, ConversationScreen::kOpinion);
    EXPECT_EQ(screen_.composer.bodyIndex, 1);
    EXPECT_FALSE(Click(510, 510).submitted);
    Pick(2);
    EXPECT_EQ(screen_.composer.sentence, "C. y");

    // body best and liked, opinion neither, tone worst: 7 + 4 - 7
    const TalkResult sent = Click(510, 510);
    EXPECT_TRUE(sent.submitted);
    EXPECT_EQ(sent.score, 4);
    EXPECT_EQ(screen_.composer.sentence, "");
    EXPECT_EQ(screen_.composer.bodyIndex, 0);
    EXPECT_EQ(screen_.composer.content.index, SentenceList::kNone);
    for (const Button& tab : screen_.tabs.buttons) EXPECT_EQ(tab.imgPressed, "tab_s");

    // The next talk starts from a clean choice: neither the send button nor
    // the activate key sends the last talk's reply again.
    screen_.Start(TalkData{}, ReplyChoice{}, ReplyChoice{});
    EXPECT_EQ(screen_.step, ConversationScreen::kBody);
    EXPECT_EQ(screen_.Choices().body, -1);
    EXPECT_EQ(screen_.Choices().tone, -1);
    EXPECT_FALSE(Click(510, 510).submitted);
    screen_.step = ConversationScreen::kNoMenu;
    EXPECT_FALSE(Key(SDLK_RETURN).submitted);
}

TEST_F(ConversationScreenTest, KeyboardPicksAndSends) {
    for (int part = 0; part < 3; ++part) {
        Key(SDLK_DOWN);
        Key(SDLK_DOWN);
        EXPECT_FALSE(Key(SDLK_RETURN).submitted);
    }
    EXPECT_EQ(screen_.Choices().body, 1);
    EXPECT_EQ(screen_.Choices().tone, 1);
    // Only a press of the activate key seen with no menu open sends.
    EXPECT_FALSE(Send(screen_, events::Key(false, SDLK_RETURN)).submitted);
    const TalkResult sent = Key(SDLK_RETURN);
    EXPECT_TRUE(sent.submitted);
    EXPECT_EQ(sent.score, -4 + 7 - 7);  // hated body, best opinion, worst tone
}

// Left and Right move between the tabs, so a part can be changed by keys;
// they never move within an option menu.
TEST_F(ConversationScreenTest, KeyboardTabs) {
    for (int part = 0; part < 3; ++part) {
        Key(SDLK_DOWN);
        Key(SDLK_RETURN);
    }
    ASSERT_EQ(screen_.step, ConversationScreen::kNoMenu);
    Key(SDLK_LEFT);
    Key(SDLK_LEFT);
    EXPECT_EQ(screen_.step, ConversationScreen::kOpinion);
    for (int i = 0; i < 3; ++i) Key(SDLK_DOWN);
    Key(SDLK_RETURN);  // the third opinion; the tone menu opens
    EXPECT_EQ(screen_.Choices().opinion, 2);
    EXPECT_EQ(screen_.step, ConversationScreen::kTone);
    Key(SDLK_LEFT);
    Key(SDLK_LEFT);
    Key(SDLK_LEFT);  // stops at the first tab
    EXPECT_EQ(screen_.step, ConversationScreen::kBody);
    for (int i = 0; i < 3; ++i) Key(SDLK_RIGHT);
    EXPECT_EQ(screen_.step, ConversationScreen::kNoMenu);
    const TalkResult sent = Key(SDLK_RETURN);
    EXPECT_TRUE(sent.submitted);
    EXPECT_EQ(sent.score, 7 + 4 - 4);  // best and liked body, third opinion, hated tone
}

TEST_F(ConversationScreenTest, HelpBlocksTheRest) {
    for (int i = 0; i < 3; ++i) Pick(0);
    Click(610, 10);
    ASSERT_TRUE(screen_.helpShown);
    Click(110, 10);
    EXPECT_EQ(screen_.step, ConversationScreen::kNoMenu);
    EXPECT_FALSE(Click(510, 510).submitted);
    EXPECT_FALSE(Key(SDLK_RETURN).submitted);
    Click(610, 10);
    EXPECT_FALSE(screen_.helpShown);
    Click(610, 10);
    Send(screen_, events::Key(true, SDLK_ESCAPE));
    EXPECT_FALSE(screen_.helpShown);
    EXPECT_TRUE(Click(510, 510).submitted);
}

// With a pad alone: Y opens the help and closes it, and B closes it too.
TEST_F(ConversationScreenTest, APadOpensAndClosesTheHelp) {
    Send(screen_, events::PadButton(true, PadButtons::kY));
    ASSERT_TRUE(screen_.helpShown);
    Send(screen_, events::PadButton(false, PadButtons::kY));
    EXPECT_TRUE(screen_.helpShown) << "the release does not close it again";
    Send(screen_, events::PadButton(true, PadButtons::kY));
    EXPECT_FALSE(screen_.helpShown);
    Send(screen_, events::PadButton(true, PadButtons::kY));
    Send(screen_, events::PadButton(true, PadButtons::kB));
    EXPECT_FALSE(screen_.helpShown);
}

// A layout with fewer than three tabs is reported; choosing a part whose
// tab is missing still counts, and nothing outside the tab list is touched.
TEST_F(ConversationScreenTest, FewerThanThreeTabs) {
    for (int count : {1, 0}) {
        CaptureStderr err;
        Load(ConversationLayout(count));
        EXPECT_NE(err.Text().find("c.xml: \"top\" has " + std::to_string(count) + " tab"),
                  std::string::npos);
        screen_.step = ConversationScreen::kBody;
        for (int i = 0; i < 3; ++i) Pick(2);
        EXPECT_EQ(screen_.toneChoice, 2);
        EXPECT_TRUE(Click(510, 510).submitted);
    }
}

}  // namespace
