#include <algorithm>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "engine/Clock.h"
#include "engine/XmlWriter.h"
#include "story/EventManager.h"
#include "support/FakeStore.h"
#include "support/TestFiles.h"
#include "ui/UiTest.h"

namespace {

// `commands_` gathers over all updates and input of a test and is not cleared between them, so a
// count taken from it covers everything since the test began.
class EventManagerTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The name matches the `bg` of the dialog layout below, so the image is there before the
        // box that asks for it is loaded.
        AddImage("box", 200, 100);
        XmlFile file;
        // A failed ASSERT only leaves SetUp, but gtest then skips the test body, so no test runs
        // with a box that was not loaded. The position and offset given here also feed
        // TextEntrySitsOnTheDialogBoxAndStartsEmpty: its expected 1 and 546 move with them.
        ASSERT_TRUE(file.LoadText(
            "<dialogbox><dialog line_width=\"30\" bg=\"box\" font=\"0\" r=\"0\" g=\"0\" b=\"0\">"
            "<pos x=\"0\" y=\"500\"/><offset x=\"1\" y=\"1\"/></dialog></dialogbox>"));
        manager_.dialogBox.Load(file.Root("dialogbox"));
    }

    // Events from the children of an "events" element.
    static std::vector<Event> Events(const std::string& xml) {
        // The document is gone when this function returns, so the events have to carry their own
        // copies of whatever they read from it.
        XmlFile file;
        EXPECT_TRUE(file.LoadText("<events>" + xml + "</events>"));
        std::vector<Event> events;
        // Siblings are taken in document order, and that order decides the place of each event. A
        // "next" leads to a place, so the XML in these tests lists ids from 0 upwards without
        // gaps.
        for (const XmlNode* node = file.Root("events")->first_node("event"); node != nullptr;
             node = node->next_sibling("event")) {
            events.emplace_back().Load(node);
        }
        return events;
    }

    void Update() {
        // Built anew on each call, so a change a test makes to `area_` counts from its next
        // Update. The values are positional and must stay in the order of the struct's fields.
        UpdateContext context{"", "bridge", nullptr, nullptr, commands_, area_, nullptr};
        manager_.Update(context);
    }
    void Feed(const SDL_Event& event) {
        // The mouse is tracked before the manager handles the event, so a handler that looks at
        // the mouse state finds it up to date with this event.
        TrackMouse(event);
        manager_.HandleEvent(event, nullptr, commands_);
    }
    // Confirms the dialog box with the activate key.
    void Confirm() {
        // Press and release go together, so that no key is left down when the next Confirm starts.
        Feed(events::Key(true, SDLK_RETURN));
        Feed(events::Key(false, SDLK_RETURN));
    }
    // Gives "" both when nothing is shown and when the shown event has an empty dialog. Tests with
    // silent events therefore look at IsBusy, variables or commands instead.
    std::string Shown() const {
        const Event* event = manager_.ShownEvent();
        return event == nullptr ? "" : event->dialog;
    }

    EventManager manager_;
    std::vector<GameCommand> commands_;
    // No rect trigger in these tests holds at -1. A test sets 1 to make `val="1"` hold.
    int area_ = -1;
};

// A dialog whose "next" lists 5 then 2: the first that holds wins, and once
// 2 has run, 5 is no longer a candidate.
TEST_F(EventManagerTest, CandidatePriority) {
    // After "start" the candidates are 5, 2 and 40. Event 5 waits for `v5`, which is not set, so 2
    // is taken although it is listed later. Running 2 replaces the list with just 3, whose trigger
    // is not met in this test. No "next" names 1 or 4, so they do not show either.
    std::string xml =
        "<event id=\"0\" title=\"\" dialog=\"start\"><next id=\"5\"/><next id=\"2\"/>"
        "<next id=\"40\"/></event>"
        "<event id=\"1\" title=\"\" dialog=\"one\"/>"
        "<event id=\"2\" title=\"\" dialog=\"two\"><next id=\"3\"/></event>"
        "<event id=\"3\" title=\"\" dialog=\"three\"><trigger val=\"never\"/></event>"
        "<event id=\"4\" title=\"\" dialog=\"four\"/>"
        "<event id=\"5\" title=\"\" dialog=\"five\"><trigger val=\"v5\"/></event>";
    manager_.AddEvents("a", Events(xml));
    Update();
    EXPECT_EQ(Shown(), "start");
    Confirm();
    // Confirming closes the event at once, but its successor does not appear until the following
    // Update.
    EXPECT_FALSE(manager_.ShownEvent());
    Update();
    EXPECT_EQ(Shown(), "two");  // 5 does not hold, 40 is no place
    Confirm();
    // Event 5 would hold from here on. It still must not show, because the candidates were
    // replaced when 2 finished.
    manager_.Variables().Set("v5");
    Update();
    Update();
    EXPECT_EQ(Shown(), "");  // only 3 waits now
    EXPECT_FALSE(manager_.IsBusy());
}

// Two sequences ready together: the first in table order shows; the second
// stays ready though its trigger stops holding, and shows next.
TEST_F(EventManagerTest, TwoSequencesTakeTurns) {
    manager_.AddEvents("a", Events("<event id=\"0\" title=\"\" dialog=\"a0\"/>"));
    manager_.AddEvents("b", Events("<event id=\"0\" title=\"\" dialog=\"b0\">"
                                   "<trigger type=\"rect\" subject=\"\" val=\"1\"/></event>"));
    // Both sequences can start in the coming update: "a" has no trigger and the rect trigger of
    // "b" matches area 1. Only one event can be on show, so "b" has to wait.
    area_ = 1;
    Update();
    EXPECT_EQ(Shown(), "a0");
    // The area changes before "a0" is confirmed, so "b0" can show later only because its readiness
    // was kept from the first update.
    area_ = -1;
    Confirm();
    Update();
    EXPECT_EQ(Shown(), "b0");
}

// Speaking to someone is worth a bubble only when an event waits for that
// person and the rest of its triggers hold now; nothing answers while an
// event is on show.
TEST_F(EventManagerTest, WouldAnswerOnlyWhatAddressingStarts) {
    manager_.AddEvents("keeper",
                       Events("<event id=\"0\" title=\"\" dialog=\"Toll!\">"
                              "<trigger type=\"obj\" subject=\"\" val=\"Aldous\"/>"
                              "<trigger subject=\"!\" val=\"paid\"/><next id=\"0\"/></event>"));
    manager_.AddEvents("crowd", Events("<event id=\"0\" title=\"\" dialog=\"Cheer\">"
                                       "<trigger val=\"fair\"/></event>"));
    EXPECT_TRUE(manager_.WouldAnswer("Aldous", nullptr, "bridge", -1));
    EXPECT_FALSE(manager_.WouldAnswer("Fennick", nullptr, "bridge", -1)) << "waits for nobody";
    EXPECT_FALSE(manager_.WouldAnswer("", nullptr, "bridge", -1));
    manager_.Variables().Set("paid");
    EXPECT_FALSE(manager_.WouldAnswer("Aldous", nullptr, "bridge", -1)) << "nothing left to say";
    manager_.Variables().Unset("paid");
    manager_.Variables().Set("fair");
    Update();
    ASSERT_EQ(Shown(), "Cheer");
    EXPECT_FALSE(manager_.WouldAnswer("Aldous", nullptr, "bridge", -1)) << "busy";
}

// The reply picked follows its own "next"; a reply without one ends the
// candidates, and a reply event with nothing to pick is confirmed like a
// dialog.
TEST_F(EventManagerTest, RepliesAndBranches) {
    LoadFont(0);
    std::string buttons;
    // Three buttons, one for each reply of "ask", at y 10, 50 and 90.
    for (int i = 0; i < 3; ++i) {
        buttons += "<button x=\"10\" y=\"" + std::to_string(10 + 40 * i) +
                   "\" img_b=\"\" img_s=\"\" img_h=\"\"/>";
    }
    XmlFile file;
    ASSERT_TRUE(file.LoadText("<reply font=\"0\" bg=\"\" x=\"0\" y=\"0\">" + buttons + "</reply>"));
    manager_.replyMenu.Load(file.Root("reply"));
    // Replies and "next" entries are paired by position. In event 0 reply 0 leads to 1 and reply 1
    // leads to 2, while reply 2 has no partner.
    const std::string xml =
        "<event id=\"0\" title=\"\" dialog=\"ask\" type=\"reply\"><reply text=\"a\"/>"
        "<reply text=\"b\"/><reply text=\"c\"/><next id=\"1\"/><next id=\"2\"/></event>"
        "<event id=\"1\" title=\"\" dialog=\"first\"/>"
        "<event id=\"2\" title=\"\" dialog=\"second\"><next id=\"3\"/></event>"
        "<event id=\"3\" title=\"\" dialog=\"none\" type=\"reply\"><next id=\"1\"/></event>";
    // Both sequences get the same events. "s1" comes first in the table and plays, while "s2"
    // stays at its start for the last part of the test.
    for (const char* sequence : {"s1", "s2"}) manager_.AddEvents(sequence, Events(xml));

    // Clicks one pixel inside the corner of a button. The position is read from the menu at the
    // time of the click, so it follows the loaded layout.
    auto pick = [&](int index) {
        const Button& button = manager_.replyMenu.menu.buttons[index];
        Feed(events::Button(true, button.x + 1, button.y + 1));
        Feed(events::Button(false, button.x + 1, button.y + 1));
    };
    Update();
    EXPECT_EQ(Shown(), "ask");
    pick(1);
    // Only the partner of the picked reply is kept: index 1 gives {2}, not the whole list {1, 2}.
    EXPECT_EQ(manager_.Sequence("s1")->candidates, (std::vector<uint32_t>{2}));
    Update();
    EXPECT_EQ(Shown(), "second");
    Confirm();
    Update();
    EXPECT_EQ(Shown(), "none");
    // Event 3 has no replies, so no button is visible and there is nothing to click. Confirm then
    // works as on a dialog, and the whole "next" list, here {1}, becomes the candidates.
    EXPECT_EQ(manager_.replyMenu.VisibleCount(), 0u);
    Confirm();
    EXPECT_EQ(manager_.Sequence("s1")->candidates, (std::vector<uint32_t>{1}));

    // Sequence s2 is still waiting at its start: picking the third reply,
    // which has no "next", leaves it nothing to start.
    manager_.Sequence("s1")->candidates.clear();
    // With the candidates of "s1" emptied, "s2" is the only sequence that can start.
    Update();
    EXPECT_EQ(manager_.CurrentKey(), "s2");
    pick(2);
    EXPECT_TRUE(manager_.Sequence("s2")->candidates.empty());
    Update();
    EXPECT_FALSE(manager_.IsBusy());
}

// Back walks away from a person's question: nothing of it happens, and it
// comes back, before anything else speaking to them starts, only once they
// are spoken to again, also after a save. Narration has nobody to come back
// to, so its question must be answered.
TEST_F(EventManagerTest, BackLeavesAQuestionUntilItsPersonIsSpokenTo) {
    LoadFont(0);
    XmlFile file;
    ASSERT_TRUE(file.LoadText(
        "<reply font=\"0\" bg=\"\" x=\"0\" y=\"0\"><button x=\"10\" y=\"10\" img_b=\"\" "
        "img_s=\"\" img_h=\"\"/></reply>"));
    manager_.replyMenu.Load(file.Root("reply"));
    // Listed first: without the question's claim, her greeting would win.
    manager_.AddEvents("chat", Events("<event id=\"0\" title=\"Mara\" dialog=\"hello\">"
                                      "<trigger type=\"obj\" subject=\"\" val=\"Mara\"/></event>"));
    manager_.AddEvents(
        "ask", Events("<event id=\"0\" title=\"Mara\" dialog=\"toll?\" type=\"reply\">"
                      "<reply text=\"yes\"/><effect subject=\"\" val=\"answered\"/>"
                      "<next id=\"1\"/></event><event id=\"1\" title=\"Mara\" dialog=\"done\">"
                      "<trigger val=\"never\"/></event>"));
    const std::vector<Event> narration = Events(
        "<event id=\"0\" title=\"\" dialog=\"sign?\" type=\"reply\">"
        "<reply text=\"yes\"/><trigger val=\"late\"/></event>");
    const auto speakTo = [this](EventManager& story, const std::string& who) {
        UpdateContext context{who, "bridge", nullptr, nullptr, commands_, -1, nullptr};
        story.Update(context);
    };
    const auto back = [this](EventManager& story) {
        for (bool down : {true, false})
            story.HandleEvent(events::Key(down, SDLK_ESCAPE), nullptr, commands_);
    };
    Update();
    ASSERT_EQ(Shown(), "toll?");
    ASSERT_TRUE(manager_.MayLeave());
    back(manager_);
    EXPECT_FALSE(manager_.IsBusy());
    EXPECT_FALSE(manager_.Variables().IsSet("answered"));
    EXPECT_TRUE(manager_.backlog.Lines().empty()) << "nothing was said";
    Update();
    EXPECT_FALSE(manager_.IsBusy()) << "it waits for Mara";

    XmlWriter writer;
    manager_.Save(writer, writer.Add(nullptr, "save"));
    EventManager loaded;
    loaded.AddEvents("chat", manager_.Sequence("chat")->events);
    loaded.AddEvents("ask", manager_.Sequence("ask")->events);
    XmlFile saved;
    ASSERT_TRUE(saved.LoadText(writer.Print()));
    loaded.LoadSave(saved.Root("save"));
    for (EventManager* story : {&manager_, &loaded}) {
        speakTo(*story, "Tobin");
        EXPECT_FALSE(story->IsBusy());
        speakTo(*story, "Mara");
        ASSERT_NE(story->ShownEvent(), nullptr);
        EXPECT_EQ(story->ShownEvent()->dialog, "toll?") << "before her greeting";
    }

    manager_.Reset();
    manager_.Variables().Set("late");
    manager_.AddEvents("story", narration);
    Update();
    ASSERT_EQ(Shown(), "sign?");
    EXPECT_FALSE(manager_.MayLeave());
    back(manager_);
    EXPECT_EQ(Shown(), "sign?");
}

// Silent events run one after the other in a single update; effects run as
// each finishes, and an "end" effect removes the sequence.
TEST_F(EventManagerTest, SilentChainAndEnd) {
    manager_.AddEvents(
        "a",
        Events("<event id=\"0\" title=\"\" dialog=\"\" type=\"silent\"><next id=\"1\"/>"
               "<effect subject=\"\" val=\"one\"/></event>"
               "<event id=\"1\" title=\"\" dialog=\"\" type=\"silent\"><next id=\"2\"/></event>"
               "<event id=\"2\" title=\"\" dialog=\"\" type=\"silent\">"
               "<effect type=\"end\" subject=\"\" val=\"\"/><next id=\"0\"/></event>"));
    Update();
    EXPECT_TRUE(manager_.Variables().IsSet("one"));
    ASSERT_EQ(commands_.size(), 1u);
    EXPECT_EQ(commands_[0].type, GameCommand::kVariables);
    EXPECT_EQ(manager_.Sequence("a"), nullptr);
    EXPECT_EQ(manager_.EndedSequences(), (std::vector<std::string>{"a"}));
    EXPECT_FALSE(manager_.IsBusy());
}

// Silent events that lead to each other: found at load, and stopped with a
// line at run time instead of holding the game; the other sequences go on.
TEST_F(EventManagerTest, SilentCycle) {
    const std::string loop =
        "<event id=\"0\" title=\"\" dialog=\"\" type=\"silent\"><next id=\"1\"/></event>"
        "<event id=\"1\" title=\"\" dialog=\"\" type=\"pop\"><next id=\"2\"/></event>"
        "<event id=\"2\" title=\"\" dialog=\"\" type=\"silent\"><next id=\"1\"/></event>";
    const std::string waits =
        "<event id=\"0\" title=\"\" dialog=\"\" type=\"silent\"><next id=\"1\"/></event>"
        "<event id=\"1\" title=\"\" dialog=\"\" type=\"silent\"><next id=\"0\"/>"
        "<trigger type=\"loc\" subject=\"\" val=\"bridge\"/></event>";
    const std::string confirmed =
        "<event id=\"0\" title=\"\" dialog=\"\" type=\"silent\"><next id=\"1\"/></event>"
        "<event id=\"1\" title=\"\" dialog=\"Hi\"><next id=\"0\"/></event>";
    EventSequence sequence;
    sequence.events = Events(loop);
    EXPECT_EQ(EventManager::UnattendedCycle(sequence), (std::vector<uint32_t>{1, 2}));
    // A trigger may not hold, a dialog waits for the player: no cycle.
    for (const std::string& xml : {waits, confirmed}) {
        sequence.events = Events(xml);
        EXPECT_TRUE(EventManager::UnattendedCycle(sequence).empty()) << xml;
    }

    manager_.AddEvents("spin", Events(waits));
    manager_.AddEvents("later", Events("<event id=\"0\" title=\"\" dialog=\"After\"/>"));
    CaptureStderr err;
    Update();
    EXPECT_NE(err.Text().find("Sequence \"spin\" finished 64 events in one frame"),
              std::string::npos);
    EXPECT_FALSE(manager_.IsBusy());
    Update();
    EXPECT_EQ(Shown(), "After");
}

TEST_F(EventManagerTest, PopupAndAnimationTiming) {
    manager_.AddEvents(
        "a",
        Events("<event id=\"0\" title=\"\" dialog=\"Hey\" type=\"pop\">"
               "<popup x=\"10\" y=\"100\" speed=\"-2\" delay=\"300\" font=\"0\" r=\"0\" g=\"0\" "
               "b=\"0\"/><next id=\"1\"/></event>"
               "<event id=\"1\" title=\"\" dialog=\"look\" type=\"animation\">"
               "<animation x=\"0\" y=\"0\" delay=\"100\"><img>f0</img><img>f1</img></animation>"
               "</event>"));
    Update();
    EXPECT_EQ(Shown(), "Hey");
    Update();  // the pop-up's time starts
    manager_.Draw();
    manager_.Draw();
    EXPECT_EQ(manager_.popup.style.y, 96);
    Clock::Advance(300);
    Update();
    EXPECT_EQ(Shown(), "Hey");
    Clock::Advance(1);
    Update();  // the pop-up goes and the animation shows in the same frame
    EXPECT_EQ(Shown(), "look");
    Update();
    EXPECT_EQ(manager_.animation.frame, 0);
    Clock::Advance(101);
    Update();
    EXPECT_EQ(manager_.animation.frame, 1);
    Update();
    Clock::Advance(101);
    Update();
    EXPECT_EQ(manager_.animation.frame, 0);  // wrapped
}

TEST_F(EventManagerTest, ChangeHealthByDifficulty) {
    struct Case {
        int difficulty;
        int32_t kind;
        int32_t expected;
    };
    // Health 1 of 21: a part of 21 by difficulty, truncated.
    const Case cases[] = {{0, 0, 21}, {1, 0, 11}, {2, 0, 6},  {3, 0, 1},
                          {9, 0, 1},  {3, 1, 21}, {3, -1, 0}, {0, 7, 0}};
    for (const Case& c : cases) {
        Person& hero = manager_.GetPeople()["Hero"];
        hero.SetStat(kHealth, kFull, 21);
        hero.SetStat(kHealth, kCurrent, 1);
        manager_.SetDifficulty(c.difficulty);
        manager_.ChangeHealth(c.kind, "Hero");
        EXPECT_EQ(hero.StatNumber(kHealth, kCurrent), c.expected) << c.difficulty << " " << c.kind;
    }
    manager_.ChangeHealth(1, "Nobody");
    EXPECT_EQ(manager_.GetPeople().Find("Nobody"), nullptr);
}

TEST_F(EventManagerTest, AchievementsReachTheStore) {
    // Stands before Load, because the request counted below is made while the manager loads.
    FakeStore store;
    TempDir dir;
    const std::string events =
        dir.Write("a.xml",
                  "<events><event id=\"0\" title=\"\" dialog=\"\" type=\"silent\">"
                  "<effect type=\"achievement\" subject=\"\" val=\"toll_paid\"/></event></events>");
    const std::string list = dir.Write(
        "list.xml", "<event_list><file name=\"a\" path=\"" + events + "\"/></event_list>");
    // Neither "none.xml" is ever written. A missing layout and people file must not keep the
    // events from loading and running.
    manager_.Load(list, dir.Path("none.xml"), dir.Path("none.xml"));
    EXPECT_EQ(store.statsRequests, 1);
    // One update starts the silent event and the second finishes it, which is when the achievement
    // is sent.
    Update();
    Update();
    EXPECT_EQ(store.achievements, (std::vector<std::string>{"toll_paid"}));
}

// Stories that would strand the player are named at load, one line each;
// a sound one loads without a word.
TEST_F(EventManagerTest, LoadReportsStrandedChoices) {
    TempDir dir;
    const std::string reply = "<reply text=\"a\"/><reply text=\"b\"/>";
    // A complete talk element with a branch value, so the only thing left to complain about in its
    // case is the single "next".
    const std::string talk =
        "<talk branch=\"60\" context=\"\"><best body=\"0\" opinion=\"0\" "
        "tone=\"0\"/><worst body=\"0\" opinion=\"0\" tone=\"0\"/></talk>";
    struct Case {
        std::string events;
        std::string report;  // empty: nothing to say
    };
    const std::vector<Case> cases = {
        {"<event id=\"0\" title=\"\" dialog=\"\" type=\"reply\">" + reply +
             "<next id=\"0\"/><next id=\"0\"/></event>",
         ""},
        {"<event id=\"0\" title=\"\" dialog=\"\" type=\"reply\">" + reply +
             "<next id=\"0\"/></event>",
         "Reply event 0 of sequence \"s\" has 2 replies but 1 \"next\""},
        {"<event id=\"0\" title=\"\" dialog=\"\" type=\"reply\"/>",
         "Reply event 0 of sequence \"s\" has no replies"},
        {"<event id=\"0\" title=\"\" dialog=\"\" type=\"talk\">" + talk +
             "<next id=\"0\"/></event>",
         "Talk event 0 of sequence \"s\" branches but has fewer than two \"next\""},
        {"<event id=\"1\" title=\"\" dialog=\"\" type=\"\"/>",
         "Event \"1\" of sequence \"s\" stands at place 0"},
        {"<event id=\"0\" title=\"\" dialog=\"\" type=\"\"><next id=\"7\"/></event>",
         "Event 0 of sequence \"s\" leads to event 7, which the sequence does not have"},
    };
    // Complete enough to load without a message. A line about the layout would break both the
    // empty-text check and the one-line count below.
    const std::string layout =
        dir.Write("layout.xml",
                  "<layout><dialogbox><dialog line_width=\"30\" line_height=\"20\" font=\"0\" "
                  "bg=\"box\" r=\"0\" g=\"0\" b=\"0\"><pos x=\"0\" y=\"0\"/><offset x=\"0\" "
                  "y=\"0\"/></dialog></dialogbox><character/><reply x=\"0\" y=\"0\" bg=\"\" "
                  "font=\"0\"><col_b r=\"0\" g=\"0\" b=\"0\"/><col_s r=\"0\" g=\"0\" b=\"0\"/>"
                  "<col_h r=\"0\" g=\"0\" b=\"0\"/><button x=\"0\" y=\"0\" img_b=\"\" "
                  "img_s=\"\" img_h=\"\" type=\"0\" w=\"9\" h=\"9\" click=\"\"/></reply></layout>");
    const std::string people = dir.Write("people.xml", "<characters op_min=\"0\" op_max=\"100\"/>");
    for (const Case& c : cases) {
        const std::string events = dir.Write("e.xml", "<events>" + c.events + "</events>");
        const std::string list = dir.Write(
            "list.xml", "<event_list><file name=\"s\" path=\"" + events + "\"/></event_list>");
        // A fresh manager for each case, since every case calls its sequence "s". The capture
        // starts before Load so that it catches what loading prints.
        EventManager manager;
        CaptureStderr err;
        manager.Load(list, layout, people);
        const std::string text = err.Text();
        if (c.report.empty()) {
            EXPECT_EQ(text, "") << c.events;
        } else {
            EXPECT_NE(text.find(c.report), std::string::npos) << text;
            // One newline means one report: a fault in the story is named once and draws no
            // follow-up messages.
            EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
        }
    }
    // A reply menu without buttons can only be confirmed: said once, at load.
    const std::string bare = dir.Write(
        "bare.xml",
        "<layout><dialogbox/><character/><reply x=\"0\" y=\"0\" bg=\"\" font=\"0\"/></layout>");
    // Only searched for the sentence and not counted, because the event list passed here does not
    // exist and may be reported as well.
    EventManager manager;
    CaptureStderr err;
    manager.Load(dir.Path("none.xml"), bare, people);
    EXPECT_NE(err.Text().find("The reply menu has no buttons"), std::string::npos) << err.Text();
}

// A text event's entry sits on the dialog box under its question, in the
// box's colour, and every question starts with an empty field.
TEST_F(EventManagerTest, TextEntrySitsOnTheDialogBoxAndStartsEmpty) {
    // Two text events in a row share the one `textEntry`, so anything left over from the first
    // question would be visible in the second.
    manager_.AddEvents("s", Events("<event id=\"0\" title=\"\" dialog=\"Name?\" type=\"text\">"
                                   "<next id=\"1\"/></event>"
                                   "<event id=\"1\" title=\"\" dialog=\"Again?\" type=\"text\"/>"));
    Update();
    ASSERT_EQ(Shown(), "Name?");
    // The box stands at (0, 500) with its text at (1, 1) and lines 30 apart.
    EXPECT_EQ(manager_.textEntry.x, 1);
    EXPECT_EQ(manager_.textEntry.y, 500 + 1 + 30 + 15);
    Confirm();
    EXPECT_EQ(Shown(), "Name?") << "an empty name is not confirmed";
    // One typed letter is enough: the same Confirm that was refused on the empty field now ends
    // the question.
    Feed(events::Key(true, SDLK_a, 'A'));
    Feed(events::Key(false, SDLK_a, 'A'));
    Confirm();
    Update();
    ASSERT_EQ(Shown(), "Again?");
    EXPECT_EQ(manager_.textEntry.text, "");
}

// Each kind of event draws its own parts: the dialog box behind a line, a
// reply, a question and an animation, the animation's frame too; a pop-up
// and a silent event draw no box.
TEST_F(EventManagerTest, EachKindDrawsItsOwnParts) {
    const uint32_t box = ImageId("box");
    const uint32_t frame = AddImage("f0", 20, 20);
    struct Case {
        const char* type;
        const char* inside;
        bool box;
        bool frame;
    };
    const Case cases[] = {
        {"", "", true, false},
        {"reply", "<reply text=\"Yes\"/>", true, false},
        {"text", "", true, false},
        {"animation", "<animation x=\"0\" y=\"0\" delay=\"100\"><img>f0</img></animation>", true,
         true},
        {"pop",
         "<popup x=\"0\" y=\"0\" speed=\"0\" delay=\"100\" font=\"0\" r=\"0\" g=\"0\" "
         "b=\"0\"/>",
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        manager_.Reset();
        manager_.AddEvents("s", Events(std::string("<event id=\"0\" title=\"\" dialog=\"Hm\" "
                                                   "type=\"") +
                                       c.type + "\">" + c.inside + "</event>"));
        Update();
        ASSERT_NE(manager_.ShownEvent(), nullptr);
        graphics.draws.clear();
        manager_.Draw();
        EXPECT_EQ(!graphics.DrawsOf(box).empty(), c.box);
        EXPECT_EQ(!graphics.DrawsOf(frame).empty(), c.frame);
    }
    // A silent event is over in the update that starts it: nothing is left
    // to draw.
    manager_.Reset();
    manager_.AddEvents("s", Events("<event id=\"0\" title=\"\" dialog=\"Hm\" type=\"silent\"/>"));
    Update();
    EXPECT_EQ(manager_.ShownEvent(), nullptr);
    graphics.draws.clear();
    manager_.Draw();
    EXPECT_TRUE(graphics.draws.empty());
}

// Narration shows no speaker; a line's mood picks the portrait over the
// speaker's opinion, and an unknown mood is reported and left to it.
TEST_F(EventManagerTest, NarrationHasNoSpeakerAndMoodsPickPortraits) {
    LoadFont(0);
    XmlFile file;
    ASSERT_TRUE(
        file.LoadText("<character><image><pos x=\"10\" y=\"20\"/></image><name font=\"0\" r=\"1\" "
                      "g=\"2\" b=\"3\"><pos x=\"60\" y=\"200\"/></name></character>"));
    manager_.speaker.Load(file.Root("character"));
    Person& maud = manager_.GetPeople()["Maud"];
    maud.name = "Maud";
    maud.img = "maud";
    maud.img_f = "maud_f";
    maud.img_e = "maud_e";
    maud.SetOpinion(50);
    for (const char* picture : {"maud", "maud_f", "maud_e"}) AddImage(picture, 20, 20);
    struct Case {
        const char* attributes;
        const char* portrait;  // null: no speaker at all
    };
    const Case cases[] = {
        {"title=\"\"", nullptr},
        {"title=\"Maud\"", "maud"},
        {"title=\"Maud\" mood=\"hostile\"", "maud_e"},
        {"title=\"Maud\" mood=\"friendly\"", "maud_f"},
        {"title=\"Maud\" mood=\"cross\"", "maud"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        CaptureStderr err;
        manager_.Reset();
        manager_.AddEvents("s", Events(std::string("<event id=\"0\" type=\"\" dialog=\"Hm\" ") +
                                       c.attributes + "/>"));
        Update();
        graphics.draws.clear();
        manager_.Draw();
        EXPECT_EQ(TextDraws("Maud").empty(), c.portrait == nullptr);
        // Nothing at the portrait's place: not even the missing picture.
        const auto atPortrait = std::count_if(graphics.draws.begin(), graphics.draws.end(),
                                              [](const auto& d) { return d.x == 10 && d.y == 20; });
        EXPECT_EQ(atPortrait, c.portrait != nullptr ? 1 : 0);
        for (const char* picture : {"maud", "maud_f", "maud_e"}) {
            const bool drawn = !graphics.DrawsOf(ImageId(picture)).empty();
            EXPECT_EQ(drawn, c.portrait != nullptr && std::string(picture) == c.portrait)
                << picture;
        }
        EXPECT_EQ(err.Text().find("unknown mood \"cross\"") != std::string::npos,
                  std::string(c.attributes).find("cross") != std::string::npos)
            << err.Text();
    }
}

}  // namespace

namespace {

// Adds a story and the save helpers to the fixture. The tests load into a separate manager, so
// nothing left in `manager_` can pass for loaded state.
class StorySaveTest : public EventManagerTest {
protected:
    // The story of every test here: an intro that runs once and runs out,
    // a sequence that waits on two candidates, and one that ends itself.
    static void AddStory(EventManager& manager) {
        // "errand" lists 2 before 1 so that a save which sorted its candidates would be noticed,
        // and both wait on a variable that is not set, so the sequence stays put however many
        // updates run.
        manager.AddEvents("intro", Events("<event id=\"0\" title=\"\" dialog=\"\" type=\"silent\">"
                                          "<effect subject=\"\" val=\"met\"/></event>"));
        manager.AddEvents(
            "errand",
            Events("<event id=\"0\" title=\"\" dialog=\"\" type=\"silent\"><next id=\"2\"/>"
                   "<next id=\"1\"/></event>"
                   "<event id=\"1\" title=\"\" dialog=\"one\"><trigger val=\"never\"/></event>"
                   "<event id=\"2\" title=\"\" dialog=\"two\"><trigger val=\"never\"/></event>"));
        manager.AddEvents("gone", Events("<event id=\"0\" title=\"\" dialog=\"\" type=\"silent\">"
                                         "<effect type=\"end\" subject=\"\" val=\"\"/></event>"));
    }

    static std::string SaveText(const EventManager& manager) {
        XmlWriter writer;
        // The "save" element has no parent and so becomes the root, which LoadInto looks up by the
        // same name.
        manager.Save(writer, writer.Add(nullptr, "save"));
        return writer.Print();
    }

    // A fresh story with the same events, loaded from `text`.
    static void LoadInto(EventManager& manager, const std::string& text) {
        // The events are added before the save is read: a save holds only where sequences stand,
        // and entries for sequences the manager does not know are skipped.
        AddStory(manager);
        XmlFile file;
        ASSERT_TRUE(file.LoadText(text));
        manager.LoadSave(file.Root("save"));
    }
};

TEST_F(StorySaveTest, WhereEverySequenceStandsComesBack) {
    AddStory(manager_);
    manager_.GetPeople()["Mara"].SetOpinion(70);
    manager_.GetPeople()[""];  // met before anyone named her
    // Three sequences with one silent event each need two updates apiece, six in all, so eight are
    // enough for everything that can run to finish.
    for (int i = 0; i < 8; ++i) Update();
    ASSERT_TRUE(manager_.Variables().IsSet("met"));
    ASSERT_TRUE(manager_.Sequence("intro")->candidates.empty());
    ASSERT_EQ(manager_.Sequence("gone"), nullptr);
    const std::string saved = SaveText(manager_);

    EventManager loaded;
    LoadInto(loaded, saved);
    EXPECT_EQ(loaded.Sequence("gone"), nullptr);
    EXPECT_EQ(loaded.EndedSequences(), (std::vector<std::string>{"gone"}));
    EXPECT_TRUE(loaded.Variables().IsSet("met"));
    EXPECT_EQ(loaded.GetPeople().Find("Mara")->opinion.number, 70);
    EXPECT_NE(loaded.GetPeople().Find(""), nullptr);
    const EventSequence& errand = *loaded.Sequence("errand");
    // The order has to survive as well as the contents, because the first candidate that holds
    // wins.
    EXPECT_EQ(errand.candidates, (std::vector<uint32_t>{2, 1}));
    EXPECT_EQ(errand.current, 2u);
    EXPECT_TRUE(errand.events[0].done);
    EXPECT_FALSE(errand.events[1].done);
    EXPECT_FALSE(errand.active);
    // The intro ran out of events before the save: it does not play again.
    EXPECT_TRUE(loaded.Sequence("intro")->candidates.empty());
    // Saved again, the same text.
    EXPECT_EQ(SaveText(loaded), saved);
    // With "met" cleared, a replayed intro would set it again within two updates. It is still
    // unset after four, so the intro did not run.
    loaded.Variables().Unset("met");
    std::vector<GameCommand> commands;
    for (int i = 0; i < 4; ++i) {
        // Built by hand because the fixture's Update drives `manager_`, not `loaded`.
        UpdateContext context{"", "bridge", nullptr, nullptr, commands, -1, nullptr};
        loaded.Update(context);
    }
    EXPECT_FALSE(loaded.Variables().IsSet("met"));
}

// An event is known by its place in its list; its id is only a label. The
// mark of a finished event must come back on that event, whatever its id.
TEST_F(StorySaveTest, AFinishedEventIsMarkedByItsPlaceNotItsId) {
    const std::string events =
        "<event id=\"1\" title=\"\" dialog=\"\" type=\"silent\"><next id=\"1\"/></event>"
        "<event id=\"0\" title=\"\" dialog=\"later\"><trigger val=\"never\"/></event>";
    manager_.AddEvents("swapped", Events(events));
    for (int i = 0; i < 4; ++i) Update();
    ASSERT_TRUE(manager_.Sequence("swapped")->events[0].done);
    const std::string saved = SaveText(manager_);

    EventManager loaded;
    loaded.AddEvents("swapped", Events(events));
    XmlFile file;
    ASSERT_TRUE(file.LoadText(saved));
    loaded.LoadSave(file.Root("save"));
    const EventSequence& swapped = *loaded.Sequence("swapped");
    EXPECT_TRUE(swapped.events[0].done);
    EXPECT_FALSE(swapped.events[1].done);
    EXPECT_EQ(SaveText(loaded), saved);
}

// Files written before the mark existed read as they always did: no
// candidates is a fresh start. Entries naming no known sequence are skipped.
TEST_F(StorySaveTest, OlderAndOddEntries) {
    EventManager loaded;
    // "errand" has places 0 to 2, so both 9 and 7 point outside it. The 9 is still kept as a
    // candidate, just as 40 is carried in CandidatePriority, and a missing `current` reads as 0.
    // The unknown "elsewhere" does not create a sequence.
    LoadInto(loaded,
             "<save><set name=\"intro\" current=\"0\"/><set current=\"3\"/>"
             "<set name=\"elsewhere\" current=\"1\"><next>1</next></set>"
             "<set name=\"errand\"><next>9</next><event>7</event></set></save>");
    EXPECT_EQ(loaded.Sequence("intro")->candidates, (std::vector<uint32_t>{0}));
    EXPECT_EQ(loaded.Sequence("errand")->candidates, (std::vector<uint32_t>{9}));
    EXPECT_EQ(loaded.Sequence("errand")->current, 0u);
    EXPECT_EQ(loaded.Sequence("elsewhere"), nullptr);
}

}  // namespace
