/*
 * Checks how the table of key and pad bindings is saved, loaded, repaired and matched. In a file
 * the children of the controls element fill the entries by position; their names are stored but do
 * not choose the entry. LoadBindings returns false and leaves the table alone when the file cannot
 * be used, while LoadBindingsOrDefaults puts the default bindings in place and says so. The tests
 * use KeyBindings objects of their own, so nothing carries over from one to the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/KeyBindings.h"
#include "engine/PadButtons.h"
#include "support/TestFiles.h"

namespace {

TEST(KeyBindingsTest, SavedBindingsReadBackTheSame) {
    TempDir dir;
    KeyBindings saved;
    for (int i = 0; i < KeyBindings::kCount; ++i) {
        // Key and alt come from separate ranges that move with i, so swapped fields or entries
        // shifted by one would show up.
        saved.entries[i] = {SDLK_a + i, SDLK_F1 + i, "action_" + std::to_string(i)};
    }
    ASSERT_TRUE(saved.SaveBindings(dir.Path("controls.xml")));

    // A second object is filled, so that equal values can only have come through the file.
    KeyBindings read;
    ASSERT_TRUE(read.LoadBindings(dir.Path("controls.xml")));
    for (int i = 0; i < KeyBindings::kCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(read.entries[i].name, saved.entries[i].name);
        EXPECT_EQ(read.entries[i].key, saved.entries[i].key);
        EXPECT_EQ(read.entries[i].alt, saved.entries[i].alt);
    }
    // Fixes the written form too: entry 1 holds SDLK_a + 1 = 98 and SDLK_F1 + 1 = 283, stored as
    // decimal codes on a line indented by one tab.
    EXPECT_NE(TempDir::Read(dir.Path("controls.xml")).find("\t<action_1 key=\"98\" alt=\"283\"/>"),
              std::string::npos);
}

TEST(KeyBindingsTest, ChildrenBindByPosition) {
    TempDir dir;
    // The XML comment between the first two elements must not count as a child, or walk_down would
    // land in entry 2. The next elements lack one or both attributes on purpose.
    std::string text =
        "<controls><walk_up key=\"273\" alt=\"119\"/><!-- a note -->"
        "<walk_down key=\"274\"/><walk_right alt=\"100\"/><left/>";
    // The number in each name is also its position and its key, so a shift in the order is easy to
    // see.
    for (int i = 4; i < 15; ++i)
        text += "<x" + std::to_string(i) + " key=\"" + std::to_string(i) + "\"/>";
    text += "</controls>";

    KeyBindings bindings;
    bindings.entries[1].alt = 55;  // a missing attribute takes the default, not what was there
    CaptureStderr err;
    ASSERT_TRUE(bindings.LoadBindings(dir.Write("c.xml", text)));
    EXPECT_EQ(bindings.entries[0].name, "walk_up");
    EXPECT_EQ(bindings.entries[0].key, 273);
    EXPECT_EQ(bindings.entries[0].alt, 119);
    EXPECT_EQ(bindings.entries[1].name, "walk_down");
    EXPECT_EQ(bindings.entries[1].alt, SDLK_s);
    // Each attribute is filled in by itself: walk_right gives no key and gets the default, yet its
    // own alt of 100 is kept.
    EXPECT_EQ(bindings.entries[2].key, SDLK_RIGHT);
    EXPECT_EQ(bindings.entries[2].alt, 100);
    EXPECT_EQ(bindings.entries[3].name, "left");
    EXPECT_EQ(bindings.entries[12].name, "x12");
    EXPECT_EQ(bindings.entries[12].key, 12);  // x13 and x14 are beyond the table
}

TEST(KeyBindingsTest, MissingOrBrokenFileKeepsTheBindings) {
    TempDir dir;
    KeyBindings bindings;
    bindings.entries[0] = {SDLK_UP, SDLK_w, "up"};
    CaptureStderr err;
    EXPECT_FALSE(bindings.LoadBindings(dir.Path("none.xml")));
    // The file is sound XML and offers key 1 for its first child, but the wrong root name must
    // stop it before any entry is changed.
    EXPECT_FALSE(bindings.LoadBindings(dir.Write("other.xml", "<keys><up key=\"1\"/></keys>")));
    EXPECT_EQ(bindings.entries[0].key, SDLK_UP);
    // One capture spans both calls, so the two reports stand in the order of the calls.
    EXPECT_EQ(err.Text(), "Couldn't open " + dir.Path("none.xml") + "\n" + dir.Path("other.xml") +
                              ": the root element is \"keys\", expected \"controls\"\n");
}

// At start-up a controls file that cannot be read must not leave the
// keyboard dead: the shipped bindings take over, and the reason is said.
TEST(KeyBindingsTest, StartUpFallsBackToTheDefaultBindings) {
    TempDir dir;
    const KeyBindings defaults = KeyBindings::Defaults();
    // lastLine is what must follow the path in the report, and up is the key the first action
    // should end with: the default where the file is unusable, or 97, SDLK_a, where its one
    // element could be read.
    struct Case {
        const char* what;
        std::string path;
        const char* lastLine;
        int32_t up;
    };
    const Case cases[] = {
        {"missing", dir.Path("none.xml"), "using the default key bindings", SDLK_UP},
        {"empty", dir.Write("empty.xml", ""), "using the default key bindings", SDLK_UP},
        {"truncated", dir.Write("cut.xml", "<controls><Up key=\"273\" alt=\"119\"/><Do"),
         "using the default key bindings", SDLK_UP},
        {"partial", dir.Write("part.xml", "<controls><Up key=\"97\" alt=\"0\"/></controls>"),
         "1 of 16 actions found, the others keep their default keys", SDLK_a},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeyBindings bindings;
        CaptureStderr err;
        bindings.LoadBindingsOrDefaults(c.path);
        // The line is searched for and not compared with the whole output, because reports of what
        // was wrong with the file may stand around it.
        EXPECT_NE(err.Text().find(c.path + ": " + c.lastLine + "\n"), std::string::npos)
            << err.Text();
        EXPECT_EQ(bindings.entries[KeyBindings::kUp].key, c.up);
        // Up is left out since its expected key depends on the case; the rest must equal the
        // defaults in name and key each time.
        for (int i = 1; i < KeyBindings::kCount; ++i) {
            EXPECT_EQ(bindings.entries[i].key, defaults.entries[i].key);
            EXPECT_EQ(bindings.entries[i].name, defaults.entries[i].name);
        }
    }
}

// A key the file gets wrong (a letter for its code, -1 or 0 for none) must
// not leave the action dead: the action's shipped key takes its place, and
// the file and element are named once.
TEST(KeyBindingsTest, AKeyThatNamesNoKeyTakesItsDefault) {
    TempDir dir;
    const KeyBindings defaults = KeyBindings::Defaults();
    // key and alt are the codes Up should end with. A null line means that both attributes were
    // good and Up must not be mentioned at all.
    struct Case {
        const char* attrs;
        int32_t key, alt;
        const char* line;  // after "PATH: Up: "
    };
    // Key and alt are judged apart, so a good one survives next to a bad one: key="w" alt="98"
    // gives 273 and 98. A letter, 0, -1 and a code as high as 400 are all refused. When both are
    // wrong, one line names both and the two defaults.
    const Case cases[] = {
        {R"(key="97" alt="98")", SDLK_a, SDLK_b, nullptr},
        {R"(key="w" alt="98")", SDLK_UP, SDLK_b, R"(key="w" is no key; its default, 273, is used)"},
        {R"(key="-1" alt="98")", SDLK_UP, SDLK_b,
         R"(key="-1" is no key; its default, 273, is used)"},
        {R"(key="97" alt="0")", SDLK_a, SDLK_w, R"(alt="0" is no key; its default, 119, is used)"},
        {R"(key="400" alt="98")", SDLK_UP, SDLK_b,
         R"(key="400" is no key; its default, 273, is used)"},
        {R"(key="97")", SDLK_a, SDLK_w, "no alt; its default, 119, is used"},
        {R"(key="0" alt="-1")", SDLK_UP, SDLK_w,
         R"(key="0" is no key and alt="-1" is no key; their defaults, 273 and 119, are used)"},
        {"", SDLK_UP, SDLK_w, "no key and no alt; their defaults, 273 and 119, are used"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attrs);
        std::string text = std::string("<controls><Up ") + c.attrs + "/>";
        // The remaining elements are all named "a" and hold two bad values each, which also shows
        // that position alone ties an element to its action.
        for (int i = 1; i < KeyBindings::kCount; ++i) text += "<a key=\"w\" alt=\"-1\"/>";
        const std::string path = dir.Write("controls.xml", text + "</controls>");
        KeyBindings bindings;
        CaptureStderr err;
        bindings.LoadBindingsOrDefaults(path);
        EXPECT_EQ(bindings.entries[KeyBindings::kUp].key, c.key);
        EXPECT_EQ(bindings.entries[KeyBindings::kUp].alt, c.alt);
        const std::string up = path + ": Up: ";
        const size_t at = err.Text().find(up);
        if (c.line == nullptr) {
            EXPECT_EQ(at, std::string::npos) << err.Text();
        } else {
            // The report on Up must be the first line. With no newline in the output, npos + 1
            // wraps to 0 and the empty text fails the comparison.
            EXPECT_EQ(err.Text().substr(0, err.Text().find('\n') + 1), up + c.line + "\n");
        }
        // Every other action named no key at all, and each still works.
        for (int i = 1; i < KeyBindings::kCount; ++i) {
            EXPECT_EQ(bindings.entries[i].key, defaults.entries[i].key);
            EXPECT_EQ(bindings.entries[i].alt, defaults.entries[i].alt);
        }
    }
}

TEST(KeyBindingsTest, MatchesEitherKeyAndNeverKeyZero) {
    KeyBindings bindings;
    bindings.entries[KeyBindings::kActivate] = {SDLK_RETURN, SDLK_e, "use"};
    // The same key may serve two actions, and Matches answers only for the action it is asked
    // about, so e must fit both.
    bindings.entries[KeyBindings::kAttack1] = {SDLK_e, 0, "punch"};  // e does both

    EXPECT_TRUE(bindings.Matches(KeyBindings::kActivate, SDLK_RETURN));
    EXPECT_TRUE(bindings.Matches(KeyBindings::kActivate, SDLK_e));
    EXPECT_TRUE(bindings.Matches(KeyBindings::kAttack1, SDLK_e));
    EXPECT_FALSE(bindings.Matches(KeyBindings::kAttack1, SDLK_RETURN));
    // Unbound slots hold 0; an event with key 0 must not fire them.
    EXPECT_FALSE(bindings.Matches(KeyBindings::kAttack1, 0));
    EXPECT_FALSE(bindings.Matches(KeyBindings::kUp, 0));
    // These two values are not real key codes, so they match nothing even when the event carries
    // the very same number.
    bindings.entries[KeyBindings::kUp] = {-1, SDLK_LAST, "up"};
    EXPECT_FALSE(bindings.Matches(KeyBindings::kUp, -1));
    EXPECT_FALSE(bindings.Matches(KeyBindings::kUp, SDLK_LAST));
    // Valid actions run from 0 to kCount - 1. The numbers just outside must give false and not
    // read beyond the table.
    EXPECT_FALSE(bindings.Matches(-1, SDLK_e));
    EXPECT_FALSE(bindings.Matches(KeyBindings::kCount, SDLK_e));
}

}  // namespace

TEST(KeyBindingsTest, PadButtonsAreReadByWordAndOlderFilesKeepTheDefaults) {
    TempDir dir;
    struct Case {
        const char* pad;  // the Punch element's pad attribute, or none
        int32_t button;
        const char* line;  // what is said, or nothing
    };
    // A null pad leaves the attribute out, as older files do, and takes the default in silence. An
    // empty pad is written as pad="" and counts as a wrong word, so it is reported.
    const Case cases[] = {
        {nullptr, PadButtons::kX, nullptr},
        {"b", PadButtons::kB, nullptr},
        {"LeftShoulder", PadButtons::kLeftShoulder, nullptr},
        {"jump", PadButtons::kX, "Punch: pad=\"jump\" is no pad button; its default, x, is used"},
        {"", PadButtons::kX, "Punch: pad=\"\" is no pad button; its default, x, is used"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pad == nullptr ? "(none)" : c.pad);
        // Punch has to be the fifth child, because its position makes it the first attack; the
        // three bare elements before it only hold their places.
        std::string text = "<controls><Up key=\"273\" alt=\"119\"/><Down/><Right/><Left/><Punch";
        if (c.pad != nullptr) text += std::string(" pad=\"") + c.pad + "\"";
        text += "/></controls>";
        KeyBindings bindings = KeyBindings::Defaults();
        CaptureStderr err;
        ASSERT_TRUE(bindings.LoadBindings(dir.Write("c.xml", text)));
        EXPECT_EQ(bindings.entries[KeyBindings::kAttack1].pad, c.button);
        // Up has no pad attribute in any case, so it must keep its d-pad default whatever Punch
        // says.
        EXPECT_EQ(bindings.entries[KeyBindings::kUp].pad, PadButtons::kDpadUp);
        // Only text with pad= counts here, whatever may be said about the elements that give no
        // key.
        const bool said = err.Text().find("pad=") != std::string::npos;
        EXPECT_EQ(said, c.line != nullptr) << err.Text();
        if (c.line != nullptr) {
            EXPECT_NE(err.Text().find(c.line), std::string::npos) << err.Text();
        }
        // Written back, the button reads the same.
        ASSERT_TRUE(bindings.SaveBindings(dir.Path("back.xml")));
        KeyBindings again;
        ASSERT_TRUE(again.LoadBindings(dir.Path("back.xml")));
        // After a wrong word such as "jump", the default button is what gets saved, so the second
        // reading gives x.
        EXPECT_EQ(again.entries[KeyBindings::kAttack1].pad, c.button);
    }
}

namespace {

// A controls file of the thirteen actions every earlier version wrote is
// no mistake: the newer actions quietly get their own keys.
TEST(KeyBindingsTest, AnOlderFileGetsTheNewerActionsQuietly) {
    TempDir dir;
    std::string text = "<controls>";
    const KeyBindings defaults = KeyBindings::Defaults();
    // Only the first kFirstCount actions are written, without pad attributes, so the entries from
    // there up to kCount must be filled from the defaults.
    for (int i = 0; i < KeyBindings::kFirstCount; ++i) {
        // Up gets u instead of its default key. Otherwise a loader that threw the file away and
        // used all defaults would pass as well.
        text += "<" + defaults.entries[i].name + " key=\"" +
                std::to_string(i == 0 ? SDLK_u : defaults.entries[i].key) + "\" alt=\"" +
                std::to_string(defaults.entries[i].alt) + "\"/>";
    }
    KeyBindings bindings;
    CaptureStderr err;
    bindings.LoadBindingsOrDefaults(dir.Write("old.xml", text + "</controls>"));
    // A file with a single action is reported as partial, but one that stops exactly at the older
    // count must print nothing.
    EXPECT_EQ(err.Text(), "");
    EXPECT_EQ(bindings.entries[KeyBindings::kUp].key, SDLK_u);
    for (int i = KeyBindings::kFirstCount; i < KeyBindings::kCount; ++i) {
        EXPECT_EQ(bindings.entries[i].key, defaults.entries[i].key) << i;
        EXPECT_EQ(bindings.entries[i].name, defaults.entries[i].name) << i;
    }
}

}  // namespace
