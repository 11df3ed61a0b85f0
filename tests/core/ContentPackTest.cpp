#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/ContentPack.h"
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

}  // namespace
