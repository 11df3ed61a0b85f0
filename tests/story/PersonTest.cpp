/*
 * Checks a single person: the opinion and stat rules, reading a people file's element, and writing
 * and reading a save's object. Most tests run a table of cases, building a fresh person for each
 * row so that no row depends on another. Numbers carry both a value and a text, and many checks
 * compare the two to show that they stay in step. The two loading paths differ on purpose in what
 * is tested: a people file's opinion is taken as it stands, while a save's is clamped to the
 * global scale.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/XmlFile.h"
#include "engine/XmlWriter.h"
#include "story/OpinionLimits.h"
#include "story/Person.h"
#include "support/FreshServices.h"
#include "support/TestFiles.h"

namespace {

// The extremes make a plain 32-bit addition overflow, so they show whether a change is limited
// before or after adding.
constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();
constexpr int32_t kMinInt = std::numeric_limits<int32_t>::min();

// The opinion scale is global; the services fixture starts and ends every
// test on the defaults.
using PersonTest = ServicesTest;

TEST_F(PersonTest, NewPersonSitsInTheMiddleOfTheScale) {
    struct Case {
        int32_t min, max, opinion;
    };
    // The expected opinion is half the maximum, then clamped to the scale. For 0..9 it is 9 / 2 =
    // 4; for 60..100 the half is 50, raised to 60; for -100..-20 it is -10, lowered to -20.
    const Case cases[] = {{0, 100, 50}, {0, 9, 4}, {60, 100, 60}, {-100, -20, -20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
        // The limits must be in place before the person is built, since the starting opinion is
        // taken from them at that moment.
        ASSERT_TRUE(SetOpinionLimits(c.min, c.max, "test"));
        const Person person;
        EXPECT_EQ(person.opinion.number, c.opinion);
        EXPECT_EQ(person.opinion.text, std::to_string(c.opinion));
        EXPECT_EQ(person.type, kNeutral);
        EXPECT_EQ(person.state, kStand);
        for (const Stat& stat : person.stats) {
            EXPECT_EQ(stat.cur.number, 5);
            EXPECT_EQ(stat.val.text, "5");
        }
    }
}

// Every change lands inside the scale, without overflowing on the way.
TEST_F(PersonTest, OpinionChangesAreClamped) {
    struct Case {
        int32_t start;  // as a people file may give it, unclamped
        bool set;
        int32_t value;
        int32_t expected;
    };
    // The first row changes 150 by 0 and still gets 100, so even an empty change clamps. In the
    // row from -40, adding 10 gives -30, which becomes 0.
    const Case cases[] = {
        {150, false, 0, 100}, {50, true, 500, 100},      {50, true, -5, 0},
        {50, false, 7, 57},   {50, false, kMaxInt, 100}, {50, false, kMinInt, 0},
        {-40, false, 10, 0},  {100, true, kMinInt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + (c.set ? " set " : " change ") +
                     std::to_string(c.value));
        Person person;
        // Writes the number directly, past the clamping in SetOpinion, which would turn 150 into
        // 100 and -40 into 0 before the case began.
        person.opinion.Set(c.start);
        if (c.set) {
            person.SetOpinion(c.value);
        } else {
            person.ChangeOpinion(c.value);
        }
        EXPECT_EQ(person.opinion.number, c.expected);
        EXPECT_EQ(person.opinion.text, std::to_string(c.expected));
    }
}

TEST_F(PersonTest, InvertedLimitsAreReportedAndIgnored) {
    CaptureStderr err;
    // An accepted scale prints nothing, so the text compared below holds the second call's line
    // alone. Refusing a scale keeps the one in force, here -10..10, not the defaults.
    ASSERT_TRUE(SetOpinionLimits(-10, 10, "first"));
    EXPECT_FALSE(SetOpinionLimits(80, 20, "res/people/people.xml"));
    EXPECT_EQ(gOpinionMin, -10);
    EXPECT_EQ(gOpinionMax, 10);
    EXPECT_EQ(err.Text(),
              "res/people/people.xml: characters op_min 80 is above op_max 20, keeping -10..10\n");
    ResetOpinionLimits();
    EXPECT_EQ(gOpinionMin, 0);
    EXPECT_EQ(gOpinionMax, 100);
}

// Health is kept within 0..full after every change, in two ordered steps, so
// a full value below 0 pulls the current value down with it. Other stats are
// free, and numbers outside the four stats or the two values change nothing.
TEST_F(PersonTest, StatChanges) {
    struct Case {
        int stat, which;
        bool set;
        int32_t amount;
        int32_t cur, val;  // of that stat afterwards; health starts at 80/100
    };
    // Lowering full health by 30 gives 70 and pulls the current 80 down to 70. With full health at
    // -10, the current value passes the floor of 0 and is then cut to -10. Additions past the
    // 32-bit range stop at its end: 100 plus kMaxInt is kMaxInt. Speed's full value drops to 5 - 9
    // = -4 while its current value stays 5, because only health ties the two together.
    const Case cases[] = {
        {kHealth, kFull, false, -30, 70, 70},
        {kHealth, kCurrent, true, 500, 100, 100},
        {kHealth, kCurrent, false, -999, 0, 100},
        {kHealth, kCurrent, false, 15, 95, 100},
        {kHealth, kFull, true, -10, -10, -10},
        {kHealth, kCurrent, false, kMinInt, 0, 100},
        {kHealth, kCurrent, false, kMaxInt, 100, 100},
        {kHealth, kFull, false, kMaxInt, 80, kMaxInt},
        {kAttack, kCurrent, true, 500, 500, 5},
        {kSpeed, kFull, false, -9, 5, -4},
        {kDefense, kCurrent, false, kMaxInt, kMaxInt, 5},
        {4, kCurrent, true, 1, 80, 100},
        {-1, kCurrent, true, 1, 80, 100},
        {kHealth, 2, true, 1, 80, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stat) + "/" + std::to_string(c.which) +
                     (c.set ? " set " : " change ") + std::to_string(c.amount));
        Person person;
        // Set on the fields themselves, because SetStat would clamp at once: a current value of 80
        // would be cut to the default full value of 5.
        person.stats[kHealth].cur.SetText("80");
        person.stats[kHealth].val.SetText("100");
        if (c.set) {
            person.SetStat(c.stat, c.which, c.amount);
        } else {
            person.ChangeStat(c.stat, c.which, c.amount);
        }
        // For a stat or value number out of range, the check falls back to health, which must
        // still be 80 of 100. It also keeps the test from indexing the array with -1 or 4.
        const bool valid = c.stat >= 0 && c.stat < 4 && c.which >= 0 && c.which <= kFull;
        const Stat& stat = person.stats[valid ? c.stat : kHealth];
        EXPECT_EQ(stat.cur.number, c.cur);
        EXPECT_EQ(stat.val.number, c.val);
        EXPECT_EQ(stat.cur.text, std::to_string(c.cur));
        EXPECT_EQ(stat.val.text, std::to_string(c.val));
        EXPECT_EQ(person.StatNumber(c.stat, c.which),
                  valid ? (c.which == kCurrent ? c.cur : c.val) : 0);
    }
}

// A person element as a people file has it, and one that leaves most of it
// out: the type resets, a missing "cur" is 0, hints empty, the rest stays.
TEST_F(PersonTest, LoadFromPeopleFile) {
    XmlFile file;
    ASSERT_TRUE(file.LoadText(R"(<people>
        <person name="Mara" img="mara" img_f="mara_f" img_e="mara_e" opinion="150" type="hostile">
            <stats><health cur="080" val="100"/><attack cur="7" val="7"/>
                   <defense cur="3" val="4"/><speed cur="x" val="9"/></stats>
            <hints><hint text="Proud"/><hint/><hint text="Tired"/></hints>
            <likes body="1" opinion="2" tone="0"/><hates body="2" opinion="0" tone="1"/>
        </person>
        <person name="Mara" img="mara2">
            <stats><health val="60"/></stats>
            <likes tone="2"/>
        </person>
    </people>)"));
    const XmlNode* first = file.Root("people")->first_node();
    Person person;
    // A people file's element carries no state, so loading has to leave this one alone.
    person.state = kFlee;
    {
        // The block ends this capture before the second load starts its own.
        CaptureStderr err;
        person.Load(first);
        EXPECT_EQ(err.Text(), "attribute text not found in hint\n");
    }
    EXPECT_EQ(person.name, "Mara");
    EXPECT_EQ(person.img_f, "mara_f");
    EXPECT_EQ(person.img_e, "mara_e");
    // Kept above the scale's 100: a people file's opinion is clamped only once something changes
    // it.
    EXPECT_EQ(person.opinion.number, 150);
    EXPECT_EQ(person.type, kHostile);
    EXPECT_EQ(person.state, kFlee);
    // The text is kept as written while the number is parsed from it. A text that is no number,
    // such as "x", gives 0.
    EXPECT_EQ(person.stats[kHealth].cur.text, "080");
    EXPECT_EQ(person.stats[kHealth].cur.number, 80);
    EXPECT_EQ(person.stats[kSpeed].cur.number, 0);
    EXPECT_EQ(person.stats[kSpeed].cur.text, "x");
    EXPECT_EQ(person.stats[kDefense].val.number, 4);
    // A hint without text still takes its place as an empty string, so the ones after it keep
    // their positions.
    EXPECT_EQ(person.hints, (std::vector<std::string>{"Proud", "", "Tired"}));
    EXPECT_EQ(person.likes.opinion, 2);
    EXPECT_EQ(person.hates.tone, 1);

    {
        CaptureStderr err;
        // Loads over the same person, so the checks below can tell fields that are reset from
        // fields that keep their first values.
        person.Load(first->next_sibling());
        const std::string text = err.Text();
        // The element lacks more attributes than these, img_e among them, so each line is searched
        // for instead of comparing the whole text.
        for (const char* line :
             {"attribute img_f not found in person\n", "attribute opinion not found in person\n",
              "attribute type not found in person\n", "attribute cur not found in health\n",
              "attribute body not found in likes\n"}) {
            EXPECT_NE(text.find(line), std::string::npos) << line;
        }
    }
    EXPECT_EQ(person.img, "mara2");
    EXPECT_EQ(person.img_f, "mara_f");
    EXPECT_EQ(person.opinion.number, 150);
    EXPECT_EQ(person.type, kNeutral);
    EXPECT_EQ(person.stats[kHealth].cur.number, 0);
    EXPECT_EQ(person.stats[kHealth].val.number, 60);
    EXPECT_EQ(person.stats[kAttack].cur.number, 7);
    EXPECT_TRUE(person.hints.empty());
    // Likes are merged attribute by attribute: the new tone replaces 0, and the missing body keeps
    // 1. With no hates element, the earlier hates stay whole.
    EXPECT_EQ(person.likes.body, 1);
    EXPECT_EQ(person.likes.tone, 2);
    EXPECT_EQ(person.hates.body, 2);
}

TEST_F(PersonTest, SaveWritesOneObject) {
    Person person;
    person.name = "Mara";
    // Saving writes the parsed number, not the text, so "077" comes out as 77 and "0012" as 12.
    person.opinion.SetText("077");
    person.type = kCoward;
    person.state = kKnockedOut;
    person.stats[kHealth].cur.SetText("0012");
    XmlWriter writer;
    XmlNode* save = writer.Add(nullptr, "save");
    person.Save(writer, save);
    EXPECT_EQ(writer.Print(),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
              "<save>\n"
              "\t<object name=\"Mara\" opinion=\"77\" type=\"coward\" state=\"ko\">\n"
              "\t\t<stats>\n"
              "\t\t\t<health cur=\"12\" val=\"5\"/>\n"
              "\t\t\t<attack cur=\"5\" val=\"5\"/>\n"
              "\t\t\t<defense cur=\"5\" val=\"5\"/>\n"
              "\t\t\t<speed cur=\"5\" val=\"5\"/>\n"
              "\t\t</stats>\n"
              "\t</object>\n"
              "</save>\n\n");
}

// Type and state words from a save: only the exact lower-case words count.
TEST_F(PersonTest, LoadSaveReadsTypeAndStateWords) {
    struct Case {
        const char* attributes;
        int32_t type, state;
    };
    // An unknown word and a missing attribute differ: "Hostile" resets the type to kNeutral and
    // "KO" the state to kStand, while an absent type or state leaves what the person had.
    const Case cases[] = {
        {R"(type="hostile" state="ko")", kHostile, kKnockedOut},
        {R"(type="prop" state="KO")", kProp, kStand},
        {R"(type="Hostile" state="flee")", kNeutral, kFlee},
        {R"(state="fight")", kObstacle, kFight},
        {R"(type="coward")", kCoward, kFlee},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        XmlFile file;
        ASSERT_TRUE(file.LoadText(std::string("<object name=\"Ann\" opinion=\"20\" ") +
                                  c.attributes + "/>"));
        Person person;
        // Neither value is a default, so a kept field cannot be mistaken for a reset one.
        person.type = kObstacle;
        person.state = kFlee;
        CaptureStderr err;
        person.LoadSave(file.Root("object"));
        EXPECT_EQ(person.type, c.type);
        EXPECT_EQ(person.state, c.state);
        EXPECT_EQ(person.opinion.number, 20);
        EXPECT_EQ(err.Text(), "object \"Ann\" has no stats element\n");
    }
}

// Health's full value is read first, so the current value ends within it;
// the opinion is clamped; a stat the element lacks keeps its value.
TEST_F(PersonTest, LoadSaveClampsAndKeepsMissingStats) {
    XmlFile file;
    ASSERT_TRUE(file.LoadText(R"(<object name="Ann" opinion="900" type="neutral" state="stand">
        <stats><health cur="80" val="50"/><attack cur="9" val="12"/><speed cur="-3"/></stats>
    </object>)"));
    Person person;
    // Differs from the default 5, so the later check proves that the value was kept and not set
    // anew.
    person.stats[kDefense].cur.Set(40);
    CaptureStderr err;
    person.LoadSave(file.Root("object"));
    EXPECT_EQ(person.opinion.number, 100);
    // The full value 50 cuts the current 80 to 50. Were the current value read first, it would
    // meet the old full value and end at 5.
    EXPECT_EQ(person.stats[kHealth].cur.number, 50);
    EXPECT_EQ(person.stats[kHealth].val.number, 50);
    EXPECT_EQ(person.stats[kAttack].cur.number, 9);
    EXPECT_EQ(person.stats[kAttack].val.number, 12);
    EXPECT_EQ(person.stats[kDefense].cur.number, 40);
    EXPECT_EQ(person.stats[kSpeed].cur.number, -3);
    // A stat that is present but lacks an attribute reads it as 0; only a stat whose element is
    // absent keeps its numbers.
    EXPECT_EQ(person.stats[kSpeed].val.number, 0);
    // Clamping the opinion and the health of a save prints nothing, unlike out-of-range health in
    // a people file.
    EXPECT_EQ(err.Text(), "stats has no defense element\nattribute val not found in speed\n");
}

}  // namespace
