/*
 * Checks the working folder that a scripted run gets: entering it makes it the current directory,
 * with the settings and controls as separate files, larger data reached through symbolic links and
 * a save folder of its own. Destroying the workspace returns to the earlier directory and removes
 * an unnamed folder, while a named one stays for the next run. Data without a res folder is
 * refused.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "play/PlayWorkspace.h"
#include "support/FreshServices.h"
#include "support/TestFiles.h"

namespace {

namespace fs = std::filesystem;

class PlayWorkspaceTest : public ServicesTest {
protected:
    void SetUp() override {
        data.Write("res/settings.xml", "original settings");
        data.Write("res/controls.xml", "original controls");
        data.Write("res/gfx/picture.png", "pixels");
        data.Write("mods/pack.tbkmod", "<config/>");
    }

    TempDir data;
};

// A run may rewrite the settings and fill save/; the data folder never sees
// it, and removing the temporary folder removes links, not what they point at.
TEST_F(PlayWorkspaceTest, KeepsTheDataFolderOutOfReach) {
    const fs::path home = fs::current_path();
    // Declared outside the block so that the path can still be examined after the workspace's
    // destructor has run.
    fs::path used;
    {
        PlayWorkspace workspace;
        std::string error;
        ASSERT_TRUE(workspace.Enter(data.Path(""), "", error)) << error;
        used = workspace.Path();
        EXPECT_EQ(fs::current_path(), used);
        EXPECT_TRUE(fs::is_symlink("res/gfx"));
        EXPECT_TRUE(fs::is_symlink("mods"));
        EXPECT_FALSE(fs::is_symlink("res/settings.xml"));
        EXPECT_TRUE(fs::is_directory("save"));
        EXPECT_EQ(TempDir::Read("res/gfx/picture.png"), "pixels");
        EXPECT_TRUE(fs::is_regular_file("mods/pack.tbkmod"));
        // Relative paths now lead into the workspace. Were these two files links like res/gfx, the
        // writes would pass through to the data folder, which the checks after the block would
        // catch.
        std::ofstream("res/settings.xml") << "changed";
        std::ofstream("res/controls.xml") << "changed";
        std::ofstream("save/quick.tbk") << "<save/>";
    }
    EXPECT_EQ(fs::current_path(), home);
    EXPECT_FALSE(fs::exists(used));
    EXPECT_EQ(TempDir::Read(data.Path("res/settings.xml")), "original settings");
    EXPECT_EQ(TempDir::Read(data.Path("res/controls.xml")), "original controls");
    EXPECT_EQ(TempDir::Read(data.Path("res/gfx/picture.png")), "pixels");
    EXPECT_TRUE(fs::is_regular_file(data.Path("mods/pack.tbkmod")));
    EXPECT_FALSE(fs::exists(data.Path("save")));
}

TEST_F(PlayWorkspaceTest, ANamedFolderIsKeptAndGoesOnFromItsLastRun) {
    TempDir kept;
    const std::string dir = kept.Path("run");
    for (int run = 0; run < 2; ++run) {
        PlayWorkspace workspace;
        std::string error;
        ASSERT_TRUE(workspace.Enter(data.Path(""), dir, error)) << error;
        // Only the first run writes. The second enters the same folder and must leave the file
        // there alone; a fresh copy from the data folder would bring back "original settings" and
        // fail the check after the loop.
        if (run == 0) std::ofstream("res/settings.xml") << "from the first run";
    }
    EXPECT_EQ(TempDir::Read(dir + "/res/settings.xml"), "from the first run");
    EXPECT_EQ(TempDir::Read(data.Path("res/settings.xml")), "original settings");
}

TEST_F(PlayWorkspaceTest, NeedsADataFolderWithRes) {
    PlayWorkspace workspace;
    std::string error;
    TempDir empty;
    EXPECT_FALSE(workspace.Enter(empty.Path(""), "", error));
    // The message holds the absolute path, even if the folder was given as a relative one.
    EXPECT_EQ(error, "no res/ folder in " + fs::absolute(empty.Path("")).string());
}

}  // namespace
