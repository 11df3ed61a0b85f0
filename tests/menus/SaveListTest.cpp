/*
 * Checks that a save list built from the configured save folder holds regular files with the exact
 * lower-case extension, newest first, and that picking the newest sets the global selected path.
 * The tests write files of chosen ages into a temporary folder, refresh the list and read it back,
 * so each result reflects the folder at the last refresh.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameState.h"
#include "app/ResourcePaths.h"
#include "menus/SaveList.h"
#include "support/TestFiles.h"

namespace {

namespace fs = std::filesystem;

// Writes `name` into `dir` with a modification time `age` seconds ago.
void WriteAged(const TempDir& dir, const std::string& name, int age) {
    const std::string file = dir.Write(name, "<save/>");
    fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::seconds(age));
}

class SaveListTest : public ::testing::Test {
protected:
    void SetUp() override { gResourcePaths.saveDir = dir.Path("save") + "/"; }
    // Both globals outlive a test, so they go back to their defaults here.
    void TearDown() override {
        gResourcePaths = ResourcePaths{};
        gSelectedSavePath.clear();
    }

    TempDir dir;
    SaveList list;
};

TEST_F(SaveListTest, NewestFirstAndOnlySaveFiles) {
    WriteAged(dir, "save/alpha.tbk", 300);
    WriteAged(dir, "save/zulu.tbk", 10);
    WriteAged(dir, "save/mid.tbk", 100);
    // Age 0 would put this file and the next at the top if the extension check let them in.
    WriteAged(dir, "save/notes.txt", 0);
    WriteAged(dir, "save/upper.TBK", 0);
    fs::create_directories(dir.Path("save/folder.tbk"));

    list.Refresh();
    EXPECT_EQ(list.Paths(),
              (std::vector<std::string>{dir.Path("save/zulu.tbk"), dir.Path("save/mid.tbk"),
                                        dir.Path("save/alpha.tbk")}));
    EXPECT_TRUE(list.Newest());
    EXPECT_EQ(gSelectedSavePath, dir.Path("save/zulu.tbk"));

    // A refresh sees a save written a moment ago.
    WriteAged(dir, "save/fresh.tbk", 0);
    list.Refresh();
    EXPECT_EQ(list.Count(), 4u);
    EXPECT_EQ(list.Paths().front(), dir.Path("save/fresh.tbk"));
}

TEST_F(SaveListTest, MissingDirectoryIsAnEmptyList) {
    WriteAged(dir, "save/old.tbk", 0);
    list.Refresh();
    ASSERT_EQ(list.Count(), 1u);

    gResourcePaths.saveDir = dir.Path("nowhere") + "/";
    // The marker shows that a failed pick leaves the old selection alone.
    gSelectedSavePath = "kept";
    list.Refresh();
    EXPECT_TRUE(list.Empty());
    EXPECT_FALSE(list.Newest());
    EXPECT_EQ(gSelectedSavePath, "kept");
}

}  // namespace
