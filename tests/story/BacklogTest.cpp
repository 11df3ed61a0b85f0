/*
 * Exercises the backlog of spoken lines in memory and through a save file. One test overfills it
 * to see which lines survive. The other writes three lines with XmlWriter, reads them into a
 * second backlog through XmlFile and compares them field by field.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/XmlWriter.h"
#include "story/Backlog.h"
#include "support/TestFiles.h"

namespace {

TEST(BacklogTest, KeepsTheNewestLinesUpToItsLimit) {
    Backlog backlog;
    backlog.Add({"Aldous", "keeper_face", "", false});
    EXPECT_TRUE(backlog.Lines().empty()) << "a line with nothing said";
    for (size_t i = 0; i < Backlog::kMostLines + 5; ++i) {
        backlog.Add({"Aldous", "", "line " + std::to_string(i), false});
    }
    ASSERT_EQ(backlog.Lines().size(), Backlog::kMostLines);
    EXPECT_EQ(backlog.Lines().front().text, "line 5");
    EXPECT_EQ(backlog.Lines().back().text, "line " + std::to_string(Backlog::kMostLines + 4));
}

// A saved game carries the backlog as it was, the player's lines and
// narration among the people's; an older save has none, and loading it
// leaves nothing of the game before.
TEST(BacklogTest, ReadsBackWhatWasSaved) {
    Backlog backlog;
    backlog.Add({"Aldous", "keeper_face_f", "Two coppers, stranger & friend.", false});
    // The speaker is empty here as in the narration below; only the last field tells the two
    // apart, and Has finds this one under "You".
    backlog.Add({"", "", "Your knees trouble you, don't they?", true});
    backlog.Add({"", "", "The river runs high.", false});
    TempDir dir;
    XmlWriter writer;
    XmlNode* root = writer.Add(nullptr, "save");
    backlog.Save(writer, root);
    ASSERT_TRUE(writer.Save(dir.Path("save.tbk")));

    XmlFile file(dir.Path("save.tbk"));
    Backlog loaded;
    // A line already present shows that loading replaces the contents: if loading appended, the
    // count below would be 4.
    loaded.Add({"Brick", "", "from the game before", false});
    loaded.LoadSave(file.Root("save"));
    ASSERT_EQ(loaded.Lines().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const BacklogLine& want = backlog.Lines()[i];
        const BacklogLine& got = loaded.Lines()[i];
        EXPECT_EQ(got.speaker, want.speaker) << i;
        EXPECT_EQ(got.portrait, want.portrait) << i;
        EXPECT_EQ(got.text, want.text) << i;
        EXPECT_EQ(got.player, want.player) << i;
    }
    EXPECT_TRUE(loaded.Has("You", "knees"));
    EXPECT_TRUE(loaded.Has("Aldous", "& friend"));
    EXPECT_FALSE(loaded.Has("Aldous", "knees"));

    XmlFile older(dir.Write("older.tbk", R"(<save loc="bridge"><var>met</var></save>)"));
    loaded.LoadSave(older.Root("save"));
    EXPECT_TRUE(loaded.Lines().empty());
}

}  // namespace
