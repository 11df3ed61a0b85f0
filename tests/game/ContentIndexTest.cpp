/*
 * Loads small content indexes and level lists from temporary XML files and checks the fields,
 * return values and messages that come out. The ContentIndex tests cover a full index, one with
 * gaps, and the rule for save names that become file names. The LevelCatalogue tests cover which
 * entries are kept and what happens to the old contents. A gap inside a file with the right root
 * is reported on stderr and the load still succeeds; a file that does not parse or has another
 * root makes it fail.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/ContentIndex.h"
#include "game/LevelCatalogue.h"
#include "support/TestFiles.h"

namespace {

TEST(ContentIndexTest, ReadsEveryEntry) {
    // Every value in the index is different, so a field filled from the wrong element or attribute
    // shows up below.
    TempDir dir;
    const std::string path = dir.Write("index.xml", R"(<config>
        <level list="levels.xml" start="bridge"/><hud layout="hud.xml"/>
        <fight moves="moves.xml"/><movement list="movement.xml"/><map layout="map.xml"/>
        <event sentence="s.xml" conversation="c.xml" people="p.xml" layout="d.xml" list="e.xml"/>
        <objective layout="j.xml"/><inventory layout="i.xml"/><item list="items.xml"/>
        <save auto_1="first" auto_2="second" quick="fast"/></config>)");
    ContentIndex index;
    ASSERT_TRUE(index.Load(path));
    EXPECT_EQ(index.levelList, "levels.xml");
    EXPECT_EQ(index.startLevel, "bridge");
    EXPECT_EQ(index.hudLayout, "hud.xml");
    EXPECT_EQ(index.moves, "moves.xml");
    EXPECT_EQ(index.movementList, "movement.xml");
    EXPECT_EQ(index.mapLayout, "map.xml");
    EXPECT_EQ(index.sentences, "s.xml");
    EXPECT_EQ(index.conversationLayout, "c.xml");
    EXPECT_EQ(index.people, "p.xml");
    EXPECT_EQ(index.dialogLayout, "d.xml");
    EXPECT_EQ(index.eventList, "e.xml");
    EXPECT_EQ(index.journalLayout, "j.xml");
    EXPECT_EQ(index.inventoryLayout, "i.xml");
    EXPECT_EQ(index.itemList, "items.xml");
    EXPECT_EQ(index.autosave1, "first");
    EXPECT_EQ(index.autosave2, "second");
    EXPECT_EQ(index.quickSave, "fast");
}

TEST(ContentIndexTest, GapsAreReportedAndUnsafeSaveNamesFallBack) {
    TempDir dir;
    // The level element has start but no list, and elements such as hud and fight are absent. The
    // load must still return true and keep the start level.
    const std::string path = dir.Write("index.xml", R"(<config><level start="bridge"/>
        <save auto_1="" auto_2="../../home/x" quick="a\b"/></config>)");
    ContentIndex index;
    CaptureStderr err;
    ASSERT_TRUE(index.Load(path));
    EXPECT_EQ(index.levelList, "");
    EXPECT_EQ(index.startLevel, "bridge");
    EXPECT_EQ(index.autosave1, "autosave_1");
    EXPECT_EQ(index.autosave2, "autosave_2");
    EXPECT_EQ(index.quickSave, "quick");
    // A missing attribute and a missing element are reported differently: the first names the
    // attribute and its element. The refused save name is quoted, so a writer can find it in the
    // index.
    const std::string text = err.Text();
    EXPECT_NE(text.find("attribute list not found in level"), std::string::npos) << text;
    EXPECT_NE(text.find("node not found"), std::string::npos) << text;
    EXPECT_NE(text.find("\"../../home/x\" is not a plain file name"), std::string::npos) << text;
}

// An autosave name becomes a file in the save folder: only a plain name
// stays; anything that could leave the folder or hide the file falls back.
TEST(ContentIndexTest, AutosaveNames) {
    // Each name is pasted unescaped into an XML attribute, so a new case must not contain a double
    // quote, an ampersand or a less-than sign.
    const struct {
        const char* name;
        const char* kept;
    } cases[] = {
        {"story_1", "story_1"}, {"chapter 2.v1", "chapter 2.v1"}, {"", "autosave_1"},
        {"a/b", "autosave_1"},  {"/etc/x", "autosave_1"},         {"a\\b", "autosave_1"},
        {"..", "autosave_1"},   {"../x", "autosave_1"},           {"x..", "autosave_1"},
    };
    TempDir dir;
    for (const auto& c : cases) {
        // The other two save names are plain, so auto_1 is the one value that changes between
        // rounds.
        const std::string path =
            dir.Write("index.xml", std::string("<config><save auto_1=\"") + c.name +
                                       "\" auto_2=\"b\" quick=\"q\"/></config>");
        ContentIndex index;
        CaptureStderr quiet;
        ASSERT_TRUE(index.Load(path));
        EXPECT_EQ(index.autosave1, c.kept) << '"' << c.name << '"';
    }
}

TEST(ContentIndexTest, AFileThatDoesNotLoadOrHasAnotherRootIsNoIndex) {
    TempDir dir;
    CaptureStderr quiet;
    ContentIndex index;
    // In turn: no file at all, well-formed XML with the wrong root, and XML that breaks off inside
    // a tag.
    EXPECT_FALSE(index.Load(dir.Path("missing.xml")));
    EXPECT_FALSE(index.Load(dir.Write("wrong.xml", "<settings/>")));
    EXPECT_FALSE(index.Load(dir.Write("broken.xml", "<config><level")));
}

TEST(LevelCatalogueTest, ReadsLocsLeavesOutIncompleteOnesLaterWins) {
    TempDir dir;
    const std::string path = dir.Write("levels.xml", R"(<world>
        <loc name="bridge" layout="old.xml" res="old_r.xml"/>
        <loc name="market" layout="market.xml" res="market_r.xml"/>
        <loc name="bridge" title="Toll bridge" layout="bridge.xml" res="bridge_r.xml"/>
        <loc name="yard" res="yard_r.xml"/>
        <loc layout="nameless.xml" res="n.xml"/></world>)");
    // The stale entry must be gone after the load, which shows that the list replaces the old
    // contents and does not add to them.
    LevelCatalogue catalogue{{"stale", {"s.xml", "s_r.xml", ""}}};
    CaptureStderr err;
    ASSERT_TRUE(LoadLevelCatalogue(path, catalogue));
    // Five locs leave two entries: the second bridge replaces the first, the yard has no layout
    // and the last has no name. The size is checked before the lookups below because operator[]
    // would add an entry for an absent key.
    ASSERT_EQ(catalogue.size(), 2u);
    EXPECT_EQ(catalogue["bridge"].layout, "bridge.xml");
    EXPECT_EQ(catalogue["bridge"].images, "bridge_r.xml");
    EXPECT_EQ(catalogue["market"].layout, "market.xml");
    EXPECT_EQ(catalogue["bridge"].title, "Toll bridge");
    // A title is optional: market has none and is kept with an empty one.
    EXPECT_EQ(catalogue["market"].title, "");
    const std::string text = err.Text();
    EXPECT_NE(text.find("loc \"yard\" without \"layout\" is left out"), std::string::npos) << text;
    EXPECT_NE(text.find("loc \"\" without \"name\" is left out"), std::string::npos) << text;
}

TEST(LevelCatalogueTest, MissingFileEmptiesTheCatalogue) {
    TempDir dir;
    LevelCatalogue catalogue{{"stale", {"s.xml", "s_r.xml", ""}}};
    CaptureStderr quiet;
    EXPECT_FALSE(LoadLevelCatalogue(dir.Path("none.xml"), catalogue));
    EXPECT_TRUE(catalogue.empty());
    // The file exists and parses, but its root is levels where world is expected.
    EXPECT_FALSE(LoadLevelCatalogue(dir.Write("w.xml", "<levels/>"), catalogue));
}

}  // namespace
