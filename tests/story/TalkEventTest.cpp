/*
 * Plays talk events through an EventManager by feeding it made-up clicks and keys, then checks the
 * opinion, the drawn text and the event that follows. The fixture writes a small layout, person
 * and talk to XML files and loads them before each test. A pass has a fixed order: Update shows
 * the talk, Reply submits the choices and brings up the answer, Return closes it, and the next
 * Update takes the branch. The manager keeps its state between passes, so the looping tests put
 * the opinion and the sequence back first.
 */
#include <string>
#include <vector>

#include "core/GameFolders.h"
#include "engine/Clock.h"
#include "engine/Translation.h"
#include "story/ConversationFixture.h"
#include "story/EventManager.h"
#include "ui/UiTest.h"

namespace {

// A talk with the keeper, branching at opinion 60, then a cold or a warm
// line.
const char* const kTalk =
    "<events><event id=\"0\" title=\"Keeper\" dialog=\"Well?\" type=\"talk\">"
    "<talk branch=\"60\" context=\"He waits.\"><best body=\"0\" opinion=\"1\" tone=\"2\"/>"
    "<worst body=\"2\" opinion=\"0\" tone=\"1\"/><replies><reply text=\"Out!\"/>"
    "<reply text=\"Hmph.\"/><reply text=\"Welcome!\"/></replies></talk>"
    "<next id=\"1\"/><next id=\"2\"/></event>"
    "<event id=\"1\" title=\"Keeper\" dialog=\"cold\"/>"
    "<event id=\"2\" title=\"Keeper\" dialog=\"warm\"/></events>";

// Keeper starts at opinion 40 on a scale of 0 to 100. His likes (body 0, opinion 1, tone 2) and
// hates (body 2, opinion 0, tone 1) equal the talk's best and worst, and the case tables below
// rest on these numbers.
class TalkEventTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        LoadFont(0, 32);
        AddImage("box", 200, 100);
        AddImage("tab_s", 90, 40);
        const std::string layout = dir_.Write(
            "layout.xml",
            "<layout><dialogbox><dialog line_width=\"400\" bg=\"box\" font=\"0\" r=\"0\" g=\"0\" "
            "b=\"0\"><pos x=\"700\" y=\"500\"/><offset x=\"1\" y=\"1\"/></dialog></dialogbox>"
            "<character><notify delay=\"1000\" font=\"0\"><pos x=\"700\" y=\"450\"/></notify>"
            "</character></layout>");
        // The inner Write runs first and returns the path of town.xml for the group element to
        // name; the event list below nests t.xml the same way.
        const std::string people = dir_.Write(
            "people.xml", "<characters op_min=\"0\" op_max=\"100\"><group>" +
                              dir_.Write("town.xml",
                                         "<people><person name=\"Keeper\" opinion=\"40\">"
                                         "<likes body=\"0\" opinion=\"1\" tone=\"2\"/>"
                                         "<hates body=\"2\" opinion=\"0\" tone=\"1\"/>"
                                         "<pleased text=\"Nice, but no.\"/>"
                                         "</person></people>") +
                              "</group></characters>");
        const std::string list =
            dir_.Write("list.xml", "<event_list><file name=\"talk\" path=\"" +
                                       dir_.Write("t.xml", kTalk) + "\"/></event_list>");
        CaptureStderr quiet;  // the fixtures leave out what these tests don't need
        // A meter 200 wide: 2 pixels an opinion point.
        AddImage("meter_fill", 200, 10);
        AddImage("meter_goal", 8, 16);
        const std::string meter =
            "<meter x=\"10\" y=\"400\" bg=\"meter_bg\" fill=\"meter_fill\" "
            "goal=\"meter_goal\"><bar x=\"4\" y=\"6\" w=\"200\"/></meter>";
        // The 3 asks for three answer thresholds, one for each reply in kTalk. Nothing writes
        // none.xml, so that path names a file that doesn't exist.
        manager_.Load(list, layout, people, dir_.Write("c.xml", ConversationLayout(3, meter)),
                      dir_.Path("none.xml"));
    }

    void Update() {
        UpdateContext context{"", "bridge", nullptr, nullptr, commands_, -1, nullptr};
        manager_.Update(context);
    }
    void Feed(const SDL_Event& event) {
        TrackMouse(event);
        manager_.HandleEvent(event, nullptr, commands_);
    }
    void Click(int x, int y) {
        Feed(Press(x, y));
        Feed(Release(x, y));
    }
    // Each pick is a row index into kOptionY, and the columns stand 100 pixels apart. Reply(0, 1,
    // 2) clicks the tabs at x 10, 110 and 210, each followed by its option in row 0, 1 or 2. The
    // tab has to come first, as it brings up the options the second click lands on.
    void Reply(int body, int opinion, int tone) {
        const int picks[] = {body, opinion, tone};
        for (int part = 0; part < 3; ++part) {
            Click(100 * part + 10, 10);  // its tab
            Click(100 * part + 10, kOptionY[picks[part]]);
        }
        Click(510, 510);  // submit
    }
    // Clears the record before drawing, so text from an earlier frame can't satisfy the check. The
    // new frame stays recorded, which lets a test follow up with TextDraws on the same frame.
    bool Drew(const std::string& text) {
        graphics.draws.clear();
        manager_.Draw();
        return !TextDraws(text).empty();
    }
    int32_t Opinion() { return manager_.GetPeople()["Keeper"].opinion.number; }
    // Gives the story's own dialog text, which stays English in any language; what the player sees
    // is checked with Drew. With no event shown it returns an empty string.
    std::string Shown() const {
        const Event* event = manager_.ShownEvent();
        return event == nullptr ? "" : event->dialog;
    }

    EventManager manager_;
    std::vector<GameCommand> commands_;
    TempDir dir_;
};

// The reply moves the opinion at once and is announced with the answer for
// its score; confirming the answer takes the branch by the new opinion.
TEST_F(TalkEventTest, ReplyAnswerAndBranch) {
    struct Case {
        int body, opinion, tone;
        int32_t opinionAfter;
        const char* answer;
        const char* notice;
        const char* branch;
    };
    // The branch goes by the new opinion against 60, not by the answer: 40 rises to 69 and takes
    // event 1's sibling, event 2 (warm), while 11, 40 and 36 take event 1 (cold). The third case
    // shows the difference, since it earns "Welcome!" yet leaves the opinion at 40 and so ends
    // cold.
    for (const Case& c : {Case{0, 1, 2, 69, "Welcome!", "Opinion increased!", "warm"},
                          Case{2, 0, 1, 11, "Out!", "Opinion decreased!", "cold"},
                          Case{1, 2, 0, 40, "Welcome!", "No change!", "cold"},
                          Case{2, 1, 0, 36, "Hmph.", "Opinion decreased!", "cold"}}) {
        SCOPED_TRACE(c.answer);
        // People outlive a pass, so without this the second case would start from 69.
        manager_.GetPeople()["Keeper"].SetOpinion(40);
        // Sends the sequence back to the talk, as the previous pass left it at a branch.
        manager_.Sequence("talk")->candidates = {0};
        Update();
        ASSERT_EQ(Shown(), "Well?");
        EXPECT_EQ(manager_.conversation.likes.tone, 2);
        EXPECT_TRUE(Drew("He waits."));
        Reply(c.body, c.opinion, c.tone);
        ASSERT_TRUE(manager_.AnswerShown());
        EXPECT_EQ(Opinion(), c.opinionAfter);
        EXPECT_TRUE(Drew(c.answer));
        EXPECT_FALSE(TextDraws(c.notice).empty());

        // Only the dialog box listens now: submit and the options are gone.
        Click(510, 510);
        Click(10, kOptionY[0]);
        EXPECT_TRUE(manager_.AnswerShown());
        EXPECT_EQ(Opinion(), c.opinionAfter);
        Feed(events::Key(true, SDLK_RETURN));
        Feed(events::Key(false, SDLK_RETURN));
        EXPECT_FALSE(manager_.AnswerShown());
        Update();
        EXPECT_EQ(Shown(), c.branch);
        // Closes the branch's line, so the next pass can open the talk again.
        Feed(events::Key(true, SDLK_RETURN));
        Feed(events::Key(false, SDLK_RETURN));
    }
}

// The meter stands at the opinion the talk opens with, marks the one that
// wins it and slides to the new opinion after the reply; a reply that
// pleased without winning has the person say so after the answer.
TEST_F(TalkEventTest, TheMeterFollowsTheReplyAndAPleasingOneShortOfTheGoalSaysSo) {
    struct Case {
        const char* what;
        int body, opinion, tone;
        int32_t opinionAfter;
        std::string note;
    } cases[] = {
        {"pleased, short of 60", 0, 2, 0, 51, "Nice, but no."},
        {"won", 0, 1, 2, 69, ""},
        {"no change", 1, 2, 0, 40, ""},
        {"displeased", 2, 0, 1, 11, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        manager_.GetPeople()["Keeper"].SetOpinion(40);
        manager_.Sequence("talk")->candidates = {0};
        Update();
        // A reference, so the later calls to Shown() read the live meter as the clock moves.
        const OpinionMeter& meter = manager_.conversation.meter;
        EXPECT_EQ(meter.Shown(), 40);
        EXPECT_EQ(meter.Goal(), 60);
        graphics.draws.clear();
        manager_.Draw();
        const auto goal = graphics.DrawsOf(ImageId("meter_goal"));
        ASSERT_EQ(goal.size(), 1u);
        // Bar start 10 + 4, then 60 points at 2 pixels each, less half of the mark's width of 8: x
        // is 130.
        EXPECT_EQ(goal[0].x, 10 + 4 + 120 - 4) << "centred on opinion 60";
        const auto fill = graphics.DrawsOf(ImageId("meter_fill"));
        ASSERT_EQ(fill.size(), 1u);
        ASSERT_TRUE(fill[0].clip);
        EXPECT_EQ(fill[0].clip->w, 80) << "filled to opinion 40";

        Reply(c.body, c.opinion, c.tone);
        ASSERT_TRUE(manager_.AnswerShown());
        EXPECT_EQ(manager_.AnswerNote(), c.note);
        EXPECT_EQ(meter.Shown(), 40) << "the bar sets off from the old opinion";
        Clock::Advance(OpinionMeter::kSlideMs / 2);
        // The slide is linear and the division drops the fraction toward zero: 69 is passed at 40
        // + 14 = 54, 11 at 40 - 14 = 26, and 51 at 40 + 5 = 45.
        EXPECT_EQ(meter.Shown(), 40 + (c.opinionAfter - 40) / 2);
        Clock::Advance(OpinionMeter::kSlideMs / 2);
        EXPECT_EQ(meter.Shown(), c.opinionAfter);
        graphics.draws.clear();
        manager_.Draw();
        EXPECT_EQ(graphics.DrawsOf(ImageId("meter_fill")).size(), c.opinionAfter > 0 ? 1u : 0u)
            << "the meter shows beside the answer";
        Feed(events::Key(true, SDLK_RETURN));
        Feed(events::Key(false, SDLK_RETURN));
        Update();
        Feed(events::Key(true, SDLK_RETURN));
        Feed(events::Key(false, SDLK_RETURN));
    }
}

// In another language every word of the talk shows translated, while the
// story keeps the English it is written in (saves and triggers stay as
// they were).
TEST_F(TalkEventTest, ATalkShowsInTheChosenLanguage) {
    gTranslation.SetCatalogueRoots({ExecutableDir() + "/locale/tests/engine/translation"});
    ASSERT_TRUE(gTranslation.SetLanguage("xx"));
    Update();
    ASSERT_EQ(Shown(), "Well?");
    for (const char* text : {"Na?", "Wärter", "Er wartet."}) EXPECT_TRUE(Drew(text)) << text;
    EXPECT_FALSE(Drew("Well?"));
    // The liked choices earn the third answer and raise the opinion, so both the reply and the
    // notice have a translation to show.
    Reply(0, 1, 2);
    EXPECT_TRUE(Drew("Willkommen!"));
    EXPECT_FALSE(TextDraws("Sie mögen dich mehr!").empty());
}

// Without thresholds every score maps to no answer: the box is empty.
TEST_F(TalkEventTest, NoThresholdsShowNoAnswer) {
    // Has to come after the fixture's Load, which fills the thresholds from the layout.
    manager_.conversation.thresholds.clear();
    Update();
    Reply(0, 1, 2);
    ASSERT_TRUE(manager_.AnswerShown());
    EXPECT_EQ(manager_.AnswerIndex(), ConversationScreen::kNoAnswer);
    graphics.draws.clear();
    manager_.Draw();
    for (const char* answer : {"Out!", "Hmph.", "Welcome!"}) EXPECT_TRUE(TextDraws(answer).empty());
    Feed(events::Key(true, SDLK_RETURN));
    Feed(events::Key(false, SDLK_RETURN));
    Update();
    // The opinion moves even without an answer: 40 becomes 69, past 60, so the warm branch
    // follows.
    EXPECT_EQ(Shown(), "warm");
}

// A talk short of answers for the layout's thresholds is named at load.
TEST_F(TalkEventTest, ShortOfAnswersIsReported) {
    const std::string talk =
        dir_.Write("short.xml",
                   "<events><event id=\"0\" title=\"Keeper\" dialog=\"\" type=\"talk\"><talk>"
                   "<replies><reply text=\"a\"/></replies></talk></event></events>");
    const std::string list = dir_.Write(
        "short_list.xml", "<event_list><file name=\"short\" path=\"" + talk + "\"/></event_list>");
    // A second manager loads the short talk with the layout files SetUp already wrote. The capture
    // starts before Load because the message is printed during loading.
    EventManager other;
    CaptureStderr err;
    other.Load(list, dir_.Path("layout.xml"), dir_.Path("people.xml"), dir_.Path("c.xml"),
               dir_.Path("none.xml"));
    EXPECT_NE(err.Text().find("Talk event 0 of sequence \"short\" has 1 answers for 3 thresholds"),
              std::string::npos)
        << err.Text();
}

}  // namespace
