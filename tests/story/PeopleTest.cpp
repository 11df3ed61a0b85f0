/*
 * Checks the keyed collection of people from three sides: filling it from an index and its people
 * files, saving it and loading it back, and looking people up through the world's interface. The
 * tests write their XML into a temporary folder or print it with the writer, load it, then compare
 * entries, their order and the exact text sent to stderr. Loading an index also changes the global
 * opinion scale, which decides the opinion a newly made person starts with. Lookups with square
 * brackets insert, so checks of keys or size depend on which lookups ran before them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/XmlFile.h"
#include "engine/XmlWriter.h"
#include "story/OpinionLimits.h"
#include "story/People.h"
#include "support/FreshServices.h"
#include "support/TestFiles.h"

namespace {

class PeopleTest : public ServicesTest {
protected:
    // Keeps the order of iteration, so comparing the result checks the order in which people were
    // first added as well as who is there.
    static std::vector<std::string> Keys(const People& people) {
        std::vector<std::string> keys;
        for (const People::Entry& entry : people) keys.push_back(entry.key);
        return keys;
    }

    // GoogleTest builds a new fixture object for each test, so files written by one test are not
    // seen by the next.
    TempDir dir_;
};

// A complete person element, so a file of them loads without a message.
std::string PersonXml(const std::string& name, const std::string& extra = "",
                      const std::string& element = "person") {
    // `extra` lands inside the opening tag, so it can carry attributes but not child elements.
    // Nothing is escaped: a name with a quote or an ampersand would break the XML.
    return "<" + element + " name=\"" + name +
           "\" img=\"a\" img_f=\"b\" img_e=\"c\" opinion=\"50\" " + extra +
           "><stats><health cur=\"20\" val=\"20\"/><attack cur=\"3\" val=\"3\"/>"
           "<defense cur=\"2\" val=\"2\"/><speed cur=\"4\" val=\"4\"/></stats>"
           "<hints><hint text=\"Calm\"/></hints>"
           "<likes body=\"0\" opinion=\"1\" tone=\"2\"/><hates body=\"2\" opinion=\"1\" "
           "tone=\"0\"/></" +
           element + ">";
}

// The index sets the scale before the groups load, in order; a later
// element of the same name loads over the earlier one.
TEST_F(PeopleTest, IndexLoadsScaleAndGroupsInOrder) {
    const std::string a = dir_.Write("a.xml", "<people>" + PersonXml("Mara", "type=\"hostile\"") +
                                                  PersonXml("Tom", "type=\"prop\"") + "</people>");
    // Mara's second element is called "keeper", and her type ends as kCoward, so the loader does
    // not insist on "person". The XML comment before it must not cause a message.
    const std::string b =
        dir_.Write("b.xml", "<people><!-- later -->" +
                                PersonXml("Mara", "type=\"coward\"", "keeper") + "</people>");
    const std::string index =
        dir_.Write("people.xml", "<characters op_min=\"-10\" op_max=\"9\"><group>" + a +
                                     "</group><group>" + b + "</group></characters>");
    People people;
    CaptureStderr err;
    ASSERT_TRUE(people.LoadPeopleIndex(index));
    EXPECT_EQ(err.Text(), "");
    EXPECT_EQ(gOpinionMin, -10);
    EXPECT_EQ(gOpinionMax, 9);
    // Mara stays first although she was loaded again last: a repeated name updates its entry in
    // place. This check has to come before the lookup of "Nobody", which adds a third key.
    EXPECT_EQ(Keys(people), (std::vector<std::string>{"Mara", "Tom"}));
    EXPECT_EQ(people["Mara"].type, kCoward);
    EXPECT_EQ(people["Tom"].type, kProp);
    EXPECT_EQ(people["Tom"].stats[kSpeed].val.number, 4);
    // Nobody is made by this lookup, on the scale -10..9 from the index. The opinion is half the
    // maximum, 9 / 2 = 4, not the midpoint of the two limits.
    EXPECT_EQ(people["Nobody"].opinion.number, 4);
}

// Bad content gets a line and the game goes on with what it could read.
TEST_F(PeopleTest, BrokenIndexAndFilesAreReported) {
    const std::string noRoot = dir_.Write("noroot.xml", "<folk/>");
    const std::string unnamed =
        dir_.Write("unnamed.xml", "<people>" + PersonXml("Ann", "type=\"neutral\"") +
                                      "<person img=\"x\"/></people>");
    const std::string index =
        dir_.Write("people.xml", "<characters op_min=\"80\" op_max=\"20\"><group>" + noRoot +
                                     "</group><group>" + dir_.Path("missing.xml") +
                                     "</group><group>" + unnamed + "</group></characters>");
    // A scale that differs from the defaults shows where a refused one leads: the index load ends
    // on 0..100, not on the -5..5 set here.
    SetOpinionLimits(-5, 5, "earlier game");
    People people;
    CaptureStderr err;
    EXPECT_TRUE(people.LoadPeopleIndex(index));
    // The lines follow the order of reading, the scale first and then the groups as listed, so
    // changing that order breaks this comparison.
    EXPECT_EQ(err.Text(), index + ": characters op_min 80 is above op_max 20, keeping 0..100\n" +
                              noRoot + ": the root element is \"folk\", expected \"people\"\n" +
                              "Couldn't open " + dir_.Path("missing.xml") + "\n" + unnamed +
                              ": attribute name not found in person\n");
    EXPECT_EQ(gOpinionMin, 0);
    EXPECT_EQ(gOpinionMax, 100);
    // Ann survives the faulty element after her, and the unnamed person adds no entry, not even
    // under an empty key.
    EXPECT_EQ(Keys(people), (std::vector<std::string>{"Ann"}));
    // A bad scale or a bad group still counts as a loaded index; an index that cannot be opened
    // does not.
    EXPECT_FALSE(people.LoadPeopleIndex(dir_.Path("nothing.xml")));
}

// Everything a save keeps comes back, including people nobody described
// (they have no display name and come back under their own key) and stats
// never read from a file.
TEST_F(PeopleTest, SaveRoundTrip) {
    People people;
    Person& mara = people["Mara"];
    mara.name = "Mara";
    mara.img = "mara";
    mara.type = kHostile;
    mara.state = kKnockedOut;
    mara.SetOpinion(12);
    mara.SetStat(kHealth, kFull, 40);
    // Zero is a value to keep: it must not come back as the default 5.
    mara.SetStat(kHealth, kCurrent, 0);
    mara.SetStat(kDefense, kCurrent, 9);
    people.SetState("Guard", kFlee);
    // The Guard's attack starts at the default 5, so this makes it 8. Only health is held to its
    // full value, which is why 8 of 5 is allowed, like Mara's defense of 9.
    people.ChangeStat("Guard", kAttack, kCurrent, 3);
    people[""].type = kObstacle;
    people["Fox"];

    XmlWriter writer;
    XmlNode* save = writer.Add(nullptr, "save");
    people.Save(writer, save);
    const std::string text = writer.Print();
    EXPECT_NE(text.find("<object name=\"Mara\" opinion=\"12\" type=\"hostile\" state=\"ko\">"),
              std::string::npos);
    // The key is written where it differs from the name. Mara's name equals her key and the empty
    // key equals an empty name, so neither of those two objects has the attribute.
    EXPECT_NE(text.find("<object name=\"\" opinion=\"50\" type=\"neutral\" state=\"flee\" "
                        "key=\"Guard\">"),
              std::string::npos);
    EXPECT_NE(text.find("<object name=\"\" opinion=\"50\" type=\"obstacle\" state=\"stand\">"),
              std::string::npos);

    XmlFile file;
    ASSERT_TRUE(file.LoadText(text));
    People loaded;
    CaptureStderr err;
    loaded.LoadSave(file.Root("save"));
    EXPECT_EQ(err.Text(), "");
    EXPECT_EQ(Keys(loaded), (std::vector<std::string>{"Mara", "Guard", "", "Fox"}));
    const Person& m = loaded["Mara"];
    EXPECT_EQ(m.name, "Mara");
    EXPECT_EQ(m.img, "");  // portraits come from the people files
    EXPECT_EQ(m.type, kHostile);
    EXPECT_EQ(m.state, kKnockedOut);
    EXPECT_EQ(m.opinion.number, 12);
    EXPECT_EQ(m.stats[kHealth].cur.number, 0);
    EXPECT_EQ(m.stats[kHealth].val.number, 40);
    EXPECT_EQ(m.stats[kDefense].cur.number, 9);
    const Person& guard = loaded["Guard"];
    EXPECT_EQ(guard.name, "");
    EXPECT_EQ(guard.state, kFlee);
    EXPECT_EQ(guard.stats[kAttack].cur.number, 8);
    EXPECT_EQ(loaded[""].type, kObstacle);
    for (const Stat& stat : loaded["Fox"].stats) {
        EXPECT_EQ(stat.cur.number, 5);
        EXPECT_EQ(stat.val.number, 5);
        EXPECT_EQ(stat.cur.text, "5");
    }
    // Also shows that the lookups above found loaded entries: a key lost in the save would have
    // been inserted again by its lookup.
    EXPECT_EQ(loaded.Size(), 4u);
}

// A people file's current health outside 0 and full is read the way a save
// of it would be, so a new game and a loaded one hold the same person.
TEST_F(PeopleTest, HealthAboveFullOrBelowZeroIsClampedAndSaid) {
    struct Case {
        const char* cur;
        const char* val;
        int32_t read;
        const char* line;  // after "PATH: "; null for none
    };
    // When the two bounds conflict, the full value wins: with -5 of -8 the result is -8, not 0,
    // and only the line about the full value is printed.
    const Case cases[] = {
        {"20", "20", 20, nullptr},
        {"0", "20", 0, nullptr},
        {"150", "100", 100, "Mara's health cur=\"150\" is above its full value 100, read as 100"},
        {"-5", "100", 0, "Mara's health cur=\"-5\" is below 0, read as 0"},
        // Worn things can push full health below 0; current health follows.
        {"-5", "-8", -8, "Mara's health cur=\"-5\" is above its full value -8, read as -8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cur);
        std::string person = PersonXml("Mara", "type=\"neutral\"");
        // Must match the health element in PersonXml to the letter. Otherwise `find` returns npos
        // and `replace` throws std::out_of_range.
        const std::string stock = "<health cur=\"20\" val=\"20\"/>";
        person.replace(person.find(stock), stock.size(),
                       std::string("<health cur=\"") + c.cur + "\" val=\"" + c.val + "\"/>");
        const std::string path = dir_.Write("people.xml", "<people>" + person + "</people>");
        People people;
        CaptureStderr err;
        ASSERT_TRUE(people.LoadPeopleFile(path));
        EXPECT_EQ(err.Text(), c.line == nullptr ? "" : path + ": " + c.line + "\n");
        EXPECT_EQ(people["Mara"].stats[kHealth].cur.number, c.read);

        // A value already clamped has to pass through saving and loading unchanged, including -8,
        // which a plain floor of 0 would alter.
        XmlWriter writer;
        people.Save(writer, writer.Add(nullptr, "save"));
        XmlFile file;
        ASSERT_TRUE(file.LoadText(writer.Print()));
        People loaded;
        loaded.LoadSave(file.Root("save"));
        EXPECT_EQ(loaded["Mara"].stats[kHealth].cur.number, c.read);
    }
}

// The world's view: every lookup makes the person it asks about, `Find`
// does not, and a person stays where it is while others are added.
TEST_F(PeopleTest, LookupsInsertAndReferencesStay) {
    People people;
    PeopleAccess& world = people;
    EXPECT_EQ(people.Find("Ann"), nullptr);
    EXPECT_EQ(world.Type("Ann"), kNeutral);
    // This pointer is held across all the insertions below, and the later checks compare it and
    // read through it.
    Person* ann = people.Find("Ann");
    ASSERT_NE(ann, nullptr);
    EXPECT_EQ(world.Stat("Ann", kHealth, kFull), 5);
    world.ChangeStat("Ann", kHealth, kCurrent, -50);
    EXPECT_EQ(world.Stat("Ann", kHealth, kCurrent), 0);
    world.SetOpinion("Ann", 400);
    // Enough insertions to make a container that stores people in one growing block move them,
    // which would leave `ann` dangling.
    for (int i = 0; i < 2000; ++i) people["p" + std::to_string(i)];
    EXPECT_EQ(ann, people.Find("Ann"));
    EXPECT_EQ(ann->opinion.number, 100);
    world.SetType("Bo", kCoward);
    world.SetState("Bo", kFight);
    EXPECT_EQ(world.State("Bo"), kFight);
    EXPECT_EQ(people.Find("Bo")->type, kCoward);
    // Ends the life of the entries, so `ann` must not be read after this.
    people.Clear();
    EXPECT_EQ(people.Size(), 0u);
    EXPECT_EQ(people.Find("Ann"), nullptr);
}

}  // namespace
