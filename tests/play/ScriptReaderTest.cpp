/*
 * Checks how play scripts are turned into steps, conditions and keys, and how faults in them are
 * reported. Most tests go through ReadScript with the bindings made by Bindings. ReadOne wraps it
 * for a single line that must parse, and ErrorOf for a text that must be refused. The parsed
 * Script is only inspected here, never run, so a step's meaning is judged by its fields alone. Two
 * tests go below that level and call ScriptDuration::Frames and ReadScriptKey directly.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "engine/PadButtons.h"
#include "play/KeyNames.h"
#include "play/ScriptReader.h"

namespace {

// Sets the action names alone. That is what the reader needs to tell an action from an SDL key
// name.
KeyBindings Bindings() {
    KeyBindings b;
    // The position of a name is its action index, so the order must follow the constants of
    // KeyBindings: "Up" has to land on kUp for the checks below to hold.
    const char* names[] = {"Up",      "Down",    "Right",     "Left",     "Punch",   "Kick",
                           "Special", "Mode",    "Activate",  "Map",      "Journal", "Inventory",
                           "Pause",   "Backlog", "QuickSave", "QuickLoad"};
    // Stops the build when an action is added without a name here; it cannot notice two names
    // swapped.
    static_assert(std::size(names) == KeyBindings::kCount);
    for (int i = 0; i < KeyBindings::kCount; ++i) b.entries[i].name = names[i];
    return b;
}

// Reads a script of exactly one step. It uses EXPECT because gtest's ASSERT macros return without
// a value and so do not fit a function that returns one. After a failed read it hands back an
// empty step, so the caller's own checks go on without indexing an empty list.
ScriptStep ReadOne(const std::string& line) {
    Script script;
    std::string error;
    EXPECT_TRUE(ReadScript(line, "t.play", Bindings(), script, error)) << line << ": " << error;
    EXPECT_EQ(script.steps.size(), 1u) << line;
    return script.steps.empty() ? ScriptStep{} : script.steps[0];
}

// The text must be refused; what comes back is the reader's message, for the caller to compare.
std::string ErrorOf(const std::string& text) {
    Script script;
    std::string error;
    EXPECT_FALSE(ReadScript(text, "t.play", Bindings(), script, error)) << text;
    return error;
}

TEST(ScriptReaderTest, ReadsEveryStep) {
    Script script;
    std::string error;
    ASSERT_TRUE(
        ReadScript("# a comment\n\n  press Up   # walk\nrelease up\r\n"
                   "tap alt+f4\nhold Right 1.5s\nclick 260 291\nclick 5 6 right\n"
                   "move 7 8\ntype \"Say \\\"hi\\\"\"\nclose\nwait 30 frames\nwait 500ms\n"
                   "wait 2 s\nwait until level == market timeout 20s\n"
                   "wait until screen == help\nexpect state == menu\n",
                   "t.play", Bindings(), script, error))
        << error;
    const std::vector<ScriptStep>& s = script.steps;
    // Must be an ASSERT, as the checks below index up to s[14].
    ASSERT_EQ(s.size(), 15u);
    EXPECT_EQ(s[0].kind, ScriptStep::kPress);
    // Lines count from 1 and include comments and blanks, so a message points at the place an
    // editor shows.
    EXPECT_EQ(s[0].line, 3);
    EXPECT_EQ(s[0].key.action, KeyBindings::kUp);  // the action, by its exact name
    // The kept text has lost its indentation and its trailing comment.
    EXPECT_EQ(s[0].text, "press Up");
    // This line ends in a carriage return, which must not become part of the key name.
    EXPECT_EQ(s[1].kind, ScriptStep::kRelease);
    EXPECT_EQ(s[1].key.action, -1);  // the arrow key, by SDL's name
    EXPECT_EQ(s[1].key.sym, SDLK_UP);
    EXPECT_EQ(s[2].kind, ScriptStep::kTap);
    EXPECT_EQ(s[2].key.sym, SDLK_F4);
    // A bare "alt" stands for the left Alt key.
    EXPECT_EQ(s[2].key.mod, KMOD_LALT);
    EXPECT_EQ(s[3].kind, ScriptStep::kHold);
    EXPECT_EQ(s[3].key.action, KeyBindings::kRight);
    // Times are kept in milliseconds, so 1.5s becomes 1500; the flag below tells them from frame
    // counts.
    EXPECT_EQ(s[3].duration.amount, 1500u);
    EXPECT_FALSE(s[3].duration.frames);
    EXPECT_EQ(s[4].kind, ScriptStep::kClick);
    EXPECT_EQ(s[4].x, 260);
    EXPECT_EQ(s[4].y, 291);
    EXPECT_EQ(s[4].button, SDL_BUTTON_LEFT);
    EXPECT_EQ(s[5].button, SDL_BUTTON_RIGHT);
    EXPECT_EQ(s[6].kind, ScriptStep::kMove);
    EXPECT_EQ(s[7].kind, ScriptStep::kType);
    // Backslash escapes are resolved and the outer quotes dropped.
    EXPECT_EQ(s[7].typed, "Say \"hi\"");
    EXPECT_EQ(s[8].kind, ScriptStep::kClose);
    EXPECT_EQ(s[9].kind, ScriptStep::kWait);
    // With this flag set the amount is a number of frames, not milliseconds.
    EXPECT_TRUE(s[9].duration.frames);
    EXPECT_EQ(s[9].duration.amount, 30u);
    EXPECT_EQ(s[10].duration.amount, 500u);
    // The unit may stand apart from its number: "2 s" reads like "2s".
    EXPECT_EQ(s[11].duration.amount, 2000u);
    EXPECT_EQ(s[12].kind, ScriptStep::kWaitUntil);
    EXPECT_EQ(s[12].condition.subject, ScriptCondition::kLevel);
    // The condition's text stops before "timeout", whose value goes to the step's duration
    // instead.
    EXPECT_EQ(s[12].condition.text, "level == market");
    EXPECT_EQ(s[12].duration.amount, 20000u);
    EXPECT_EQ(s[13].duration.amount, 10000u);  // the default time-out
    EXPECT_EQ(s[14].kind, ScriptStep::kExpect);
}

// Paths are written bare, while the two texts of a replace are quoted and may hold escaped quotes.
TEST(ScriptReaderTest, ReadsTheFileSteps) {
    Script script;
    std::string error;
    ASSERT_TRUE(
        ReadScript("copy tests/pack mine\nreplace \"<a/>\" \"<b x=\\\"1\\\"/>\" in mine/l.xml\n",
                   "t.play", Bindings(), script, error))
        << error;
    ASSERT_EQ(script.steps.size(), 2u);
    EXPECT_EQ(script.steps[0].kind, ScriptStep::kCopy);
    EXPECT_EQ(script.steps[0].from, "tests/pack");
    EXPECT_EQ(script.steps[0].path, "mine");
    EXPECT_EQ(script.steps[1].kind, ScriptStep::kReplace);
    // The text to look for shares the field that a type step uses for its typed text.
    EXPECT_EQ(script.steps[1].typed, "<a/>");
    EXPECT_EQ(script.steps[1].replacement, "<b x=\"1\"/>");
    EXPECT_EQ(script.steps[1].path, "mine/l.xml");
}

// Frames takes the length of a frame in milliseconds and rounds up.
TEST(ScriptReaderTest, CountsTimeInWholeFrames) {
    ScriptDuration ms{500, false};
    EXPECT_EQ(ms.Frames(16), 32u);  // 31.25 frames of 16 ms: the wait is never short
    // A time that divides evenly gets no extra frame, so rounding up must not be a plain "divide
    // and add one".
    EXPECT_EQ((ScriptDuration{16, false}.Frames(16)), 1u);
    EXPECT_EQ((ScriptDuration{0, false}.Frames(16)), 0u);
    // A duration already given in frames ignores the frame length.
    EXPECT_EQ((ScriptDuration{7, true}.Frames(16)), 7u);
}

// Each row is one condition and the fields it must fill. The forms that carry a point, an area or
// a negation are checked after the table.
TEST(ScriptReaderTest, ReadsEveryCondition) {
    using C = ScriptCondition;
    // The number matters only in rows where numeric is true; elsewhere it is a filler and is not
    // compared.
    struct Row {
        const char* text;
        C::Subject subject;
        std::string name;
        Compare compare;
        bool numeric;
        int64_t number;
        std::string word;
    };
    // Names of modes, difficulties and person fields become numbers but keep their word: "hard"
    // gives 2 and "hard". State, screen and level names stay words, so even "state != 2" is not
    // numeric. Where a count is left out, at least one is meant: "item Lantern" reads as >= 1. "in
    // reach" is stored as a comparison with 1.
    const Row rows[] = {
        {"state == menu", C::kState, "", Compare::kEq, false, 0, "menu"},
        {"state != 2", C::kState, "", Compare::kNe, false, 0, "2"},
        {"screen == help", C::kScreen, "", Compare::kEq, false, 0, "help"},
        {"level != bridge", C::kLevel, "", Compare::kNe, false, 0, "bridge"},
        {"mode == fight", C::kMode, "", Compare::kEq, true, 1, "fight"},
        {"difficulty >= hard", C::kDifficulty, "", Compare::kGe, true, 2, "hard"},
        {"player x > 300", C::kPlayerX, "", Compare::kGt, true, 300, ""},
        {"player y <= -4", C::kPlayerY, "", Compare::kLe, true, -4, ""},
        {"player in 0 400 200 100", C::kPlayerIn, "", Compare::kEq, false, 0, ""},
        {"drawn image talk_notify", C::kDrawnImage, "talk_notify", Compare::kEq, false, 0, ""},
        {"drawn image talk_notify at 100 200", C::kDrawnImage, "talk_notify", Compare::kEq, false,
         0, ""},
        {"drawn text \"New game\"", C::kDrawnText, "New game", Compare::kEq, false, 0, ""},
        {"drawn text containing game", C::kTextPart, "game", Compare::kEq, false, 0, ""},
        {"var met_keeper", C::kVariable, "met_keeper", Compare::kEq, false, 0, ""},
        {"person Keeper opinion < 10", C::kPerson, "Keeper", Compare::kLt, true, 10, ""},
        {"person Guard type == hostile", C::kPerson, "Guard", Compare::kEq, true, 1, "hostile"},
        {"person Guard state != ko", C::kPerson, "Guard", Compare::kNe, true, 3, "ko"},
        {"person \"Old Ada\" health >= 1", C::kPerson, "Old Ada", Compare::kGe, true, 1, ""},
        {"quest \"Lost ring\"", C::kQuest, "Lost ring", Compare::kGe, true, 1, ""},
        {"quest \"Lost ring\" entries == 3", C::kQuest, "Lost ring", Compare::kEq, true, 3, ""},
        {"item Lantern", C::kItem, "Lantern", Compare::kGe, true, 1, ""},
        {"item Lantern < 2", C::kItem, "Lantern", Compare::kLt, true, 2, ""},
        {"save quick", C::kSave, "quick", Compare::kEq, false, 0, ""},
        {"person Guard in reach", C::kPerson, "Guard", Compare::kEq, true, 1, ""},
        {"person Guard x <= 400", C::kPerson, "Guard", Compare::kLe, true, 400, ""},
        {"player ready", C::kPlayerReady, "", Compare::kEq, false, 0, ""},
        {"music == fight", C::kMusic, "", Compare::kEq, true, 1, "fight"},
    };
    for (const Row& row : rows) {
        // Goes through a whole expect step, so the split between step and condition is tested too.
        const ScriptCondition c = ReadOne(std::string("expect ") + row.text).condition;
        EXPECT_EQ(c.subject, row.subject) << row.text;
        EXPECT_EQ(c.name, row.name) << row.text;
        EXPECT_EQ(c.compare, row.compare) << row.text;
        EXPECT_EQ(c.numeric, row.numeric) << row.text;
        if (row.numeric) {
            EXPECT_EQ(c.number, row.number) << row.text;
        }
        EXPECT_EQ(c.word, row.word) << row.text;
        EXPECT_FALSE(c.negated) << row.text;
        // The source text is kept as written, quotes included, although the name has lost its
        // quotes.
        EXPECT_EQ(c.text, row.text);
    }

    // "not" comes before the condition and sets a flag instead of changing the comparison.
    // Coordinates may be negative.
    const ScriptCondition at = ReadOne("expect not drawn image lamp at 100 -200").condition;
    EXPECT_TRUE(at.negated);
    EXPECT_TRUE(at.hasPoint);
    EXPECT_EQ(at.x, 100);
    EXPECT_EQ(at.y, -200);
    // The four numbers of the area must end where "timeout" begins, even though nothing else
    // separates them.
    const ScriptCondition area = ReadOne("wait until player in 1 2 3 4 timeout 5s").condition;
    EXPECT_EQ((std::vector<int32_t>{area.x, area.y, area.w, area.h}),
              (std::vector<int32_t>{1, 2, 3, 4}));
    // A number is accepted where a type name could stand, and is taken as it is.
    EXPECT_EQ(ReadOne("expect person Guard type == 4").condition.number, 4);
}

// Each fault must be reported with the script's name and the line it belongs to, followed by the
// reason.
TEST(ScriptReaderTest, NamesTheLineAndTheFault) {
    const std::pair<const char*, const char*> rows[] = {
        {"tap Activate\njump high", "t.play:2: unknown step \"jump\""},
        {"tap Jump",
         "t.play:1: unknown key \"Jump\": neither an action of the controls file nor an SDL key "
         "name"},
        {"press activate2", "t.play:1: unknown key \"activate2\""},
        {"expect weather == rain", "t.play:1: unknown condition \"weather\""},
        {"wait until sky is blue", "t.play:1: unknown condition \"sky\""},
        {"expect", "t.play:1: a condition is missing"},
        {"expect state == lobby", "t.play:1: unknown state \"lobby\""},
        {"expect level > bridge", "t.play:1: only == and != compare names"},
        {"expect mode == sleep", "t.play:1: unknown value \"sleep\": talk, fight or a number"},
        {"expect person Keeper mood > 2", "t.play:1: unknown person field \"mood\""},
        {"expect player x 300", "t.play:1: expected ==, !=, <, <=, > or >="},
        {"expect player in 1 2 3", "t.play:1: expected x y w h"},
        {"expect drawn image", "t.play:1: a name is missing"},
        {"expect drawn image lamp at 1", "t.play:1: expected at x y"},
        {"expect level == market now", "t.play:1: unexpected \"now\" after the condition"},
        {"tap Up Down", "t.play:1: unexpected \"Down\" at the end"},
        {"hold Right", "t.play:1: expected a time such as 500ms, 2s or 30 frames"},
        {"wait 3 hours", "t.play:1: expected a time such as 500ms, 2s or 30 frames"},
        {"wait 1.5 frames", "t.play:1: frames are counted whole"},
        {"wait 100000s", "t.play:1: a time longer than a day"},
        {"wait until level == market timeout", "t.play:1: expected a time"},
        {"click 10", "t.play:1: click needs x and y"},
        {"click 10 99999", "t.play:1: y must be a whole number from -32768 to 32767"},
        {"click 10 20 middle", "t.play:1: a click is left or right, not \"middle\""},
        {"type", "t.play:1: type needs a text"},
        {"type \"open", "t.play:1: a quoted text is not closed"},
        {"copy mine", "t.play:1: copy needs two paths"},
        {"replace \"a\" \"b\" mine.xml", "t.play:1: replace needs two texts and a file"},
        {"replace \"a\" in mine.xml", "t.play:1: replace needs two texts and a file"},
        {"face", "t.play:1: face needs a person"},
        {"repeat while var x", "t.play:1: expected until"},
        {"tap Punch\nend", "t.play:2: end without a repeat"},
        {"repeat until var x\ntap Punch", "t.play:1: repeat without an end"},
        {"freeze\nwait 1s", "t.play:2: nothing can follow freeze"},
        {"expect person Guard in sight", "t.play:1: expected reach"},
    };
    for (const auto& [text, message] : rows) {
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix. The table may therefore give just the beginning of a long message, but it must
        // include the file and line.
        const std::string error = ErrorOf(text);
        EXPECT_EQ(error.rfind(message, 0), 0u) << "script: " << text << "\nerror: " << error;
    }
}

// Partners are indices into the step list, not line numbers. An end closes the innermost open
// repeat: the first end, at index 3, belongs to the repeat at 1, and the last, at 4, to the one at
// 0.
TEST(ScriptReaderTest, RepeatsPairWithTheirEnds) {
    Script script;
    std::string error;
    ASSERT_TRUE(
        ReadScript("repeat until var a timeout 5s\nrepeat until var b\nface Guard\nend\n"
                   "end\n",
                   "t.play", Bindings(), script, error))
        << error;
    const std::vector<ScriptStep>& s = script.steps;
    ASSERT_EQ(s.size(), 5u);
    EXPECT_EQ(s[0].kind, ScriptStep::kRepeat);
    EXPECT_EQ(s[0].condition.name, "a");
    EXPECT_EQ(s[0].duration.amount, 5000u);
    // The link runs both ways: a repeat knows its end, and the end knows the repeat to go back to.
    EXPECT_EQ(s[0].partner, 4u);
    EXPECT_EQ(s[1].partner, 3u);
    EXPECT_EQ(s[2].kind, ScriptStep::kFace);
    EXPECT_EQ(s[2].person, "Guard");
    EXPECT_EQ(s[3].partner, 1u);
    EXPECT_EQ(s[4].partner, 0u);
}

// A name is tried as an action with exact case, and as an SDL key name with case ignored. That is
// why "Activate" is found and "activate" is refused: no SDL key has that name.
TEST(ScriptReaderTest, KeysByActionOrSdlName) {
    ScriptKey key;
    const KeyBindings bindings = Bindings();
    EXPECT_TRUE(ReadScriptKey("Activate", bindings, key));
    EXPECT_EQ(key.action, KeyBindings::kActivate);
    EXPECT_TRUE(ReadScriptKey("RETURN", bindings, key));
    EXPECT_EQ(key.sym, SDLK_RETURN);
    // SDL's own key names may contain spaces, so a name is not cut at the first one.
    EXPECT_TRUE(ReadScriptKey("left alt", bindings, key));
    EXPECT_EQ(key.sym, SDLK_LALT);
    // The parts before the last plus are modifiers, joined into one mask of left-hand keys; the
    // last part is the key.
    EXPECT_TRUE(ReadScriptKey("ctrl+shift+s", bindings, key));
    EXPECT_EQ(key.sym, SDLK_s);
    EXPECT_EQ(key.mod, KMOD_LCTRL | KMOD_LSHIFT);
    // The plus sign is both the separator and a key, so a lone one must not be split into two
    // empty parts.
    EXPECT_TRUE(ReadScriptKey("+", bindings, key));          // the plus key itself
    EXPECT_FALSE(ReadScriptKey("activate", bindings, key));  // actions are exact
    // A modifier with nothing after the plus names no key.
    EXPECT_FALSE(ReadScriptKey("alt+", bindings, key));
}

}  // namespace

namespace {

// A pad step reuses the keyboard's kinds and marks its key as a pad key. With no verb it is a tap,
// or a hold when a time follows. The word may be an action or a button, and button words ignore
// case, as "START" shows.
TEST(ScriptReaderTest, PadStepsNameActionsButtonsTheStickAndTheHat) {
    // For an action the expected button is just a filler, and the loop does not compare it.
    struct Case {
        const char* line;
        ScriptStep::Kind kind;
        int action;  // -1: a button by its word
        int32_t button;
    } cases[] = {
        {"pad Activate", ScriptStep::kTap, KeyBindings::kActivate, -1},
        {"pad a", ScriptStep::kTap, -1, PadButtons::kA},
        {"pad START", ScriptStep::kTap, -1, PadButtons::kStart},
        {"pad Right 2s", ScriptStep::kHold, KeyBindings::kRight, -1},
        {"pad press dpleft", ScriptStep::kPress, -1, PadButtons::kDpadLeft},
        {"pad release Left", ScriptStep::kRelease, KeyBindings::kLeft, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const ScriptStep step = ReadOne(c.line);
        EXPECT_EQ(step.kind, c.kind);
        EXPECT_TRUE(step.key.pad);
        EXPECT_EQ(step.key.action, c.action);
        // A negative action means the word named a button, so only then does the button number
        // count.
        if (c.action < 0) {
            EXPECT_EQ(step.key.padButton, c.button);
        }
    }
    const ScriptStep stick = ReadOne("pad stick -1 0.5");
    EXPECT_EQ(stick.kind, ScriptStep::kPadStick);
    // The stick's range from -1 to 1 is scaled by 32767 and rounded: -1 gives -32767, and 0.5
    // gives 16383.5, which becomes 16384. The lowest 16-bit value, -32768, is not produced by -1.
    EXPECT_EQ(stick.stickX, -32767);
    EXPECT_EQ(stick.stickY, 16384);
    // A diagonal is SDL's combination of two direction bits, whatever order the word names them
    // in.
    EXPECT_EQ(ReadOne("pad hat upleft").hat, SDL_HAT_LEFTUP);
    const ScriptStep face = ReadOne("pad face Guard");
    EXPECT_EQ(face.kind, ScriptStep::kFace);
    // Facing a person has one step kind for both devices; the pad flag on its otherwise unused key
    // tells them apart.
    EXPECT_TRUE(face.key.pad);

    // These look for the reason anywhere in the message, unlike the table of faults above, which
    // also fixes the file and line.
    EXPECT_NE(ErrorOf("pad jump").find("unknown pad button \"jump\""), std::string::npos);
    EXPECT_NE(ErrorOf("pad").find("a pad button is missing"), std::string::npos);
    // A value out of range and a missing second value give the same message, so both rows look for
    // it.
    EXPECT_NE(ErrorOf("pad stick 2 0").find("from -1 to 1"), std::string::npos);
    EXPECT_NE(ErrorOf("pad stick 0").find("from -1 to 1"), std::string::npos);
    EXPECT_NE(ErrorOf("pad hat sideways").find("pad hat needs a direction"), std::string::npos);
    // "2s" is taken as the hold time first, so the complaint is about the word after it.
    EXPECT_NE(ErrorOf("pad a 2s extra").find("unexpected \"extra\""), std::string::npos);
}

}  // namespace
