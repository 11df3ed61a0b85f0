#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "core/ContentPack.h"
#include "core/GameFolders.h"
#include "core/ResourcePaths.h"
#include "support/FreshServices.h"
#include "support/TestFiles.h"

namespace {

namespace fs = std::filesystem;

// A pack is named the same however the path to it was written, and from
// wherever the game was started.
TEST(ContentPackTest, OnePackOneName) {
    const std::string here = fs::current_path().generic_string();
    const struct {
        std::string path;
        std::string id;
    } cases[] = {
        {"res/default.xml", "res/default.xml"},
        {"./mods//riverside.tbkmod", "mods/riverside.tbkmod"},
        {"mods/x/../riverside.tbkmod", "mods/riverside.tbkmod"},
        {here + "/mods/riverside.tbkmod", "mods/riverside.tbkmod"},
        {"/elsewhere/pack.xml", "/elsewhere/pack.xml"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(PackId(c.path), c.id) << c.path;
    EXPECT_TRUE(SamePack("./res/default.xml", here + "/res/default.xml"));
    EXPECT_FALSE(SamePack("res/default.xml", "mods/riverside.tbkmod"));
    EXPECT_EQ(PackName("mods/riverside.tbkmod"), "riverside");
    EXPECT_EQ(PackName(kDefaultContentIndex), "default");
}

class ContentPackInstalledTest : public ServicesTest {
protected:
    TempDir dir;
};

// Only the game's own content, the chosen pack and the mod files of the mod
// folder are played from a save.
TEST_F(ContentPackInstalledTest, WhatASaveMayLoad) {
    gResourcePaths.modPath = dir.Path("mods") + "/";
    gResourcePaths.modCurrent = dir.Write("chosen.xml", "<config/>");
    const struct {
        std::string path;
        bool installed;
    } cases[] = {
        {kDefaultContentIndex, true},
        {gResourcePaths.modCurrent, true},
        {dir.Write("mods/river.tbkmod", "<config/>"), true},
        {dir.Path("mods/./river.tbkmod"), true},
        {dir.Path("mods/gone.tbkmod"), false},
        {dir.Write("mods/notes.txt", "<config/>"), false},
        {dir.Write("mods/deeper/pack.tbkmod", "<config/>"), false},
        {dir.Write("other.tbkmod", "<config/>"), false},
        {dir.Path("mods/../other.tbkmod"), false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(PackInstalled(c.path), c.installed) << c.path;
}

// Beside an installed game the player's own mod folder counts too, for
// loading and for finding a renamed pack.
TEST_F(ContentPackInstalledTest, ThePlayersOwnPacksBesideAnInstalledGame) {
    gResourcePaths.modPath = dir.Path("mods") + "/";
    const std::string theirs = dir.Write("home/mods/mill_v2.tbkmod", "<config name=\"mill\"/>");
    EXPECT_FALSE(PackInstalled(theirs));
    gGameFolders.separate = true;
    gGameFolders.data = dir.Path("home");
    EXPECT_TRUE(PackInstalled(theirs));
    EXPECT_FALSE(PackInstalled(dir.Write("home/other.tbkmod", "<config/>")));
    CaptureStderr quiet;
    EXPECT_EQ(PackToPlay(dir.Path("home/mods/mill.tbkmod"), "mill"), theirs);
}

// A mod file renamed since the save was made is found by the name inside it.
TEST_F(ContentPackInstalledTest, ARenamedPackIsFoundByItsName) {
    gResourcePaths.modPath = dir.Path("mods") + "/";
    const std::string mill = dir.Write("mods/mill_v2.tbkmod", "<config name=\"mill\"/>");
    dir.Write("mods/other.tbkmod", "<config name=\"other\"/>");
    dir.Write("mods/broken.tbkmod", "<config name=");
    dir.Write("elsewhere.tbkmod", "<config name=\"far\"/>");
    const std::string gone = dir.Path("mods/mill.tbkmod");
    const struct {
        std::string path;
        std::string name;
        std::optional<std::string> plays;
    } cases[] = {
        {mill, "", mill},
        {gone, "mill", mill},
        {gone, "", std::nullopt},
        {gone, "nobody", std::nullopt},
        {gone, "far", std::nullopt},  // not in the mod folder
        {kDefaultContentIndex, "mill", kDefaultContentIndex},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + " " + c.name);
        CaptureStderr quiet;
        EXPECT_EQ(PackToPlay(c.path, c.name), c.plays);
    }
    EXPECT_EQ(PackLabel(gone, "mill"), "mill");
    EXPECT_EQ(PackLabel(mill, ""), "mill_v2");
}

}  // namespace
