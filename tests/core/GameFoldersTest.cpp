/*
 * Checks where the game finds its data, where the player's settings, controls, saves and mods go,
 * and what reading the settings does with those folders. The first two tests call the choosing
 * functions directly, with temporary folders and a made-up environment. The fixture builds a small
 * install in a temporary folder, makes that the working folder and passes ReadGameSettings a
 * separate set of player folders. Its results are then read from the global path and display
 * settings, the volume and flags passed in, and the files on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "core/DisplaySettings.h"
#include "core/GameFolders.h"
#include "core/ResourcePaths.h"
#include "core/SettingsFile.h"
#include "core/VolumeSettings.h"
#include "support/FreshServices.h"
#include "support/TestFiles.h"

namespace fs = std::filesystem;

namespace {

// Stands in for the process environment, so a case can set HOME and the XDG variables without
// touching the real ones.
struct Env {
    std::map<std::string, std::string> values;
    // The returned function holds a pointer to this Env and hands out text owned by its map, so
    // the Env has to outlive it. An unset name gives null, as getenv does.
    EnvLookup Lookup() const {
        return [this](const char* name) -> const char* {
            const auto it = values.find(name);
            return it == values.end() ? nullptr : it->second.c_str();
        };
    }
};

TEST(GameFoldersTest, DataRootIsTheFirstCandidateWithRes) {
    TempDir dir;
    fs::create_directories(dir.Path("b/res"));
    fs::create_directories(dir.Path("c/res"));
    // Folder a has no res and the empty candidate is passed over; b and c both qualify, so b wins
    // by order alone.
    EXPECT_EQ(FindDataRoot({dir.Path("a"), "", dir.Path("b"), dir.Path("c")}), dir.Path("b"));
    // When no candidate qualifies the result is the empty string.
    EXPECT_EQ(FindDataRoot({dir.Path("a")}), "");
    // The working folder comes first, as the game has always looked there.
    EXPECT_EQ(DataRootCandidates({"/x"}).front(), ".");
    EXPECT_EQ(DataRootCandidates({"/x"}).back(), "/x");
}

TEST(GameFoldersTest, WhereThePlayersFilesGo) {
    TempDir dir;
    // Both folders hold a res, so the cases differ in whether the root equals the installed folder
    // handed to ChooseFolders.
    fs::create_directories(dir.Path("game/res"));
    fs::create_directories(dir.Path("installed/res"));
    struct Case {
        const char* what;
        std::string root;
        Env env;
        bool separate;
        // Empty config and data mean those files stay in the game folder, while state is expected
        // below the home or XDG folder even then.
        std::string config, data, state;
    };
    const std::string home = dir.Path("home");
    const Case cases[] = {
        {"a game folder of the player's keeps everything in it",
         dir.Path("game"),
         {{{"HOME", home}}},
         false,
         "",
         "",
         home + "/.local/state/tollbrook"},
        {"the installed game: the XDG defaults below $HOME",
         dir.Path("installed"),
         {{{"HOME", home}}},
         true,
         home + "/.config/tollbrook",
         home + "/.local/share/tollbrook",
         home + "/.local/state/tollbrook"},
        {"the XDG variables where set; a relative one is ignored",
         dir.Path("installed"),
         {{{"HOME", home},
           {"XDG_CONFIG_HOME", "/cfg"},
           {"XDG_DATA_HOME", "relative"},
           {"XDG_STATE_HOME", "/st"}}},
         true,
         "/cfg/tollbrook",
         home + "/.local/share/tollbrook",
         "/st/tollbrook"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const GameFolders folders = ChooseFolders(c.root, dir.Path("installed"), c.env.Lookup());
        EXPECT_EQ(folders.separate, c.separate);
        EXPECT_EQ(folders.config, c.config);
        EXPECT_EQ(folders.data, c.data);
        EXPECT_EQ(folders.state, c.state);
    }
    // Filled in by hand, so joining the paths is checked apart from choosing the folders.
    // ControlsFile drops the shipped folder, turning res/controls.xml into /c/controls.xml, while
    // SaveDir keeps save/ with its slash.
    GameFolders apart;
    apart.separate = true;
    apart.config = "/c";
    apart.data = "/d";
    EXPECT_EQ(apart.SettingsFile(), "/c/settings.xml");
    EXPECT_EQ(apart.ControlsFile("res/controls.xml"), "/c/controls.xml");
    EXPECT_EQ(apart.SaveDir("save/"), "/d/save/");
    EXPECT_EQ(apart.PlayerModDir(), "/d/mods/");
    // A default GameFolders is not separate: the shipped paths come back unchanged and there is no
    // player mod folder.
    const GameFolders own;
    EXPECT_EQ(own.SettingsFile(), kSettingsPath);
    EXPECT_EQ(own.SaveDir("save/"), "save/");
    EXPECT_EQ(own.PlayerModDir(), "");
}

class PlayerSettingsTest : public ServicesTest {
protected:
    void SetUp() override {
        // The install is named by relative paths such as res/controls.xml, so the working folder
        // has to change before any settings are read.
        fs::current_path(dir.Path(""));
        // These values differ from those in the older player's file further down, so each
        // expectation there shows which of the two files won.
        dir.Write("res/settings.xml", R"(<settings><fullscreen>true</fullscreen>
            <resolution w="1280" h="720"/><volume music="100" effects="100"/>
            <paths><common>res/levels/new_common.xml</common>
            <controls>res/controls.xml</controls>
            <mod path="mods/" ext=".tbkmod" cur="res/default.xml"/></paths></settings>)");
        dir.Write("res/controls.xml", "<controls/>");
        // Only the names are set here; nothing exists under home until a test writes there or
        // ReadGameSettings does.
        folders.separate = true;
        folders.config = dir.Path("home/config");
        folders.data = dir.Path("home/data");
    }
    TempDir dir;
    GameFolders folders;
    uint32_t flags = 0;
    VolumeSettings volume;
};

TEST_F(PlayerSettingsTest, FirstStartCopiesTheDefaults) {
    ReadGameSettings(folders, flags, volume);
    // The whole text is compared, so the first copy has to match the shipped file in layout as
    // well as in values.
    EXPECT_EQ(TempDir::Read(dir.Path("home/config/settings.xml")),
              TempDir::Read(dir.Path("res/settings.xml")));
    EXPECT_EQ(TempDir::Read(dir.Path("home/config/controls.xml")), "<controls/>");
    // The shipped table says res/controls.xml, yet the global path has to name the player's copy.
    EXPECT_EQ(gResourcePaths.controls, dir.Path("home/config/controls.xml"));
    EXPECT_EQ(gResourcePaths.saveDir, dir.Path("home/data/save") + "/");
    EXPECT_TRUE(gDisplaySettings.fullscreen);
}

TEST_F(PlayerSettingsTest, PreferencesFromThePlayerPathsFromTheInstall) {
    // An older player's file: an old path table, their own window and pack.
    dir.Write("home/config/settings.xml", R"(<settings><fullscreen>false</fullscreen>
        <resolution w="1600" h="900"/><volume music="30" effects="40"/>
        <paths><common>res/levels/common.xml</common>
        <mod path="old/" ext=".old" cur="mods/river.tbkmod"/></paths></settings>)");
    dir.Write("home/config/controls.xml", "<controls>theirs</controls>");
    ReadGameSettings(folders, flags, volume);
    // The path table comes from the install, so the player's old common, mod path and extension
    // lose. Of the player's paths only cur, the chosen pack, is kept.
    EXPECT_EQ(gResourcePaths.common, "res/levels/new_common.xml");
    EXPECT_EQ(gResourcePaths.modPath, "mods/");
    EXPECT_EQ(gResourcePaths.modExt, ".tbkmod");
    EXPECT_EQ(gResourcePaths.modCurrent, "mods/river.tbkmod");
    EXPECT_EQ(gDisplaySettings.resolutionWidth, 1600);
    EXPECT_FALSE(gDisplaySettings.fullscreen);
    EXPECT_EQ(flags, 0u);
    EXPECT_EQ(volume.music, 30);
    EXPECT_EQ(volume.effects, 40);
    // Defaults are copied only where a file is absent; a controls file already there keeps its
    // text.
    EXPECT_EQ(TempDir::Read(dir.Path("home/config/controls.xml")), "<controls>theirs</controls>");
}

TEST_F(PlayerSettingsTest, AGameFolderOfTheirOwnIsReadAsBefore) {
    // Default folders are passed instead of the fixture's, so nothing may be created under home.
    ReadGameSettings(GameFolders{}, flags, volume);
    EXPECT_EQ(gResourcePaths.controls, "res/controls.xml");
    EXPECT_EQ(gResourcePaths.saveDir, ResourcePaths{}.saveDir);
    EXPECT_EQ(gResourcePaths.common, "res/levels/new_common.xml");
    EXPECT_FALSE(fs::exists(dir.Path("home")));
}

}  // namespace
