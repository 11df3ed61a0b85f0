/*
 * Feeds small settings documents to the reader and compares the global display settings, the
 * video-mode flags and the text on stderr with what each document should give. The fixture's Read
 * parses a body from memory, while the round-trip test writes a real file and reads it back with
 * volume and paths. Results land in globals, so TearDown restores them after each test, and loops
 * over cases set them again by hand so that one case cannot pass on another's leftovers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DisplaySettings.h"
#include "core/ResourcePaths.h"
#include "core/SettingsFile.h"
#include "core/VolumeSettings.h"
#include "engine/XmlReaders.h"
#include "support/TestFiles.h"

namespace {

// Flags that are already set before reading, so a test can tell that full screen is added to the
// caller's flags and that the others survive.
constexpr uint32_t kStartFlags = SDL_HWSURFACE | SDL_OPENGL;

class DisplaySettingsTest : public ::testing::Test {
protected:
    // Restores only the two settings globals. An installed full-screen switch is not covered, so a
    // test that sets one has to remove it itself.
    void TearDown() override {
        gDisplaySettings = DisplaySettings{};
        gResourcePaths = ResourcePaths{};
    }

    // Reads a "settings" document; returns the video-mode flags it gave.
    uint32_t Read(const std::string& body) {
        XmlFile file;
        EXPECT_TRUE(file.LoadText("<settings>" + body + "</settings>"));
        uint32_t flags = kStartFlags;
        ReadDisplaySettings(file.Root("settings"), flags);
        return flags;
    }
};

// Screen size, depth and rate all differ from the defaults (1280, 720, 32 and 60), so a value left
// unread would show. Screen and resolution also differ from each other, which catches the two
// being mixed up.
TEST_F(DisplaySettingsTest, ReadsEveryDisplayValue) {
    CaptureStderr err;
    const uint32_t flags = Read(R"(<fullscreen>true</fullscreen>)"
                                R"(<screen w="1920" h="1080" bpp="24" fps="30"/>)"
                                R"(<resolution w="1280" h="720"/>)");
    const DisplaySettings& d = gDisplaySettings;
    EXPECT_EQ(flags, kStartFlags | SDL_FULLSCREEN);
    EXPECT_TRUE(d.fullscreen);
    EXPECT_EQ(d.screenWidth, 1920);
    EXPECT_EQ(d.screenHeight, 1080);
    EXPECT_EQ(d.bitsPerPixel, 24);
    EXPECT_EQ(d.framesPerSecond, 30);
    EXPECT_EQ(d.resolutionWidth, 1280);
    EXPECT_EQ(d.resolutionHeight, 720);
    EXPECT_EQ(err.Text(), "");
}

TEST_F(DisplaySettingsTest, OnlyTheExactTextTrueIsFullScreen) {
    for (const char* text : {"True", "1", "false", "", " true"}) {
        SCOPED_TRACE(text);
        // Starting from true means the reader has to store false itself; a reader that merely
        // skipped unknown text would fail here.
        gDisplaySettings.fullscreen = true;
        CaptureStderr err;
        EXPECT_EQ(Read(std::string("<fullscreen>") + text + "</fullscreen>" +
                       R"(<screen w="1" h="1" bpp="32" fps="60"/><resolution w="1" h="1"/>)"),
                  kStartFlags);
        EXPECT_FALSE(gDisplaySettings.fullscreen);
    }
}

TEST_F(DisplaySettingsTest, EachMissingElementIsReportedAndTheOthersStillRead) {
    struct Case {
        const char* body;
        std::vector<const char*> missing;
    };
    const Case cases[] = {
        {R"(<screen w="800" h="600" bpp="32" fps="50"/><resolution w="1024" h="768"/>)",
         {"fullscreen"}},
        {R"(<fullscreen>false</fullscreen><resolution w="1024" h="768"/>)", {"screen"}},
        {R"(<fullscreen>false</fullscreen><screen w="800" h="600" bpp="32" fps="50"/>)",
         {"resolution"}},
        {"", {"fullscreen", "screen", "resolution"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        gDisplaySettings = DisplaySettings{};
        CaptureStderr err;
        Read(c.body);
        // The whole of stderr is compared, so each missing element must be reported once, in the
        // order full screen, screen, resolution, with nothing else printed.
        std::string expected;
        for (const char* name : c.missing) {
            expected += std::string("settings has no ") + name + " element\n";
        }
        EXPECT_EQ(err.Text(), expected);
        // The opening bracket matters: a bare "screen" would also match inside "fullscreen" and
        // claim a screen element where there is none.
        const bool hasScreen = std::string(c.body).find("<screen") != std::string::npos;
        const bool hasResolution = std::string(c.body).find("resolution") != std::string::npos;
        // In the second case only screen is missing: width and rate stay at 1280 and 60, while the
        // resolution height is still read as 768.
        EXPECT_EQ(gDisplaySettings.screenWidth, hasScreen ? 800 : 1280);
        EXPECT_EQ(gDisplaySettings.framesPerSecond, hasScreen ? 50 : 60);
        EXPECT_EQ(gDisplaySettings.resolutionHeight, hasResolution ? 768 : 720);
    }
}

// Each attribute stands alone: height 600 and depth 16 are kept although the width and rate beside
// them are rejected. The four bad values (two zeros, one word, one missing attribute) give one
// line each.
TEST_F(DisplaySettingsTest, ZeroSizesAndMissingAttributesKeepTheDefaults) {
    CaptureStderr err;
    Read(R"(<fullscreen>false</fullscreen><screen w="0" h="600" bpp="16" fps="abc"/>)"
         R"(<resolution h="0"/>)");
    const DisplaySettings& d = gDisplaySettings;
    EXPECT_EQ(d.screenWidth, 1280);
    EXPECT_EQ(d.screenHeight, 600);
    EXPECT_EQ(d.bitsPerPixel, 16);
    EXPECT_EQ(d.framesPerSecond, 60);
    EXPECT_EQ(d.resolutionWidth, 1280);
    EXPECT_EQ(d.resolutionHeight, 720);
    const std::string out = err.Text();
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 4) << out;
    EXPECT_NE(out.find("screen w \"0\" is outside 1..16384, using 1280\n"), std::string::npos)
        << out;
    EXPECT_NE(out.find("screen fps \"abc\" is outside 1..1000, using 60\n"), std::string::npos)
        << out;
    EXPECT_NE(out.find("attribute w not found in resolution\n"), std::string::npos) << out;
    EXPECT_NE(out.find("resolution h \"0\" is outside"), std::string::npos) << out;
}

// "-1" once read as 65535 (a menu shrunk into a corner, a failing video
// mode); every value out of range now takes the default, with its text.
TEST_F(DisplaySettingsTest, OutOfRangeNumbersTakeTheDefault) {
    struct Case {
        const char* text;
        bool kept;
    };
    // The same text goes into all six attributes, so a kept value must fit every range. 65535 is
    // above the 16384 limit for width, the next two overflow 32 and 64 bits, and empty text counts
    // as out of range. A leading space is accepted in a number, unlike in the full-screen text.
    const Case cases[] = {{"-1", false},
                          {"65535", false},
                          {"99999999999", false},
                          {"99999999999999999999999", false},
                          {"16", true},
                          {" 24", true},
                          {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        gDisplaySettings = DisplaySettings{};
        const std::string v = c.text;
        CaptureStderr err;
        Read("<fullscreen>false</fullscreen><screen w=\"" + v + "\" h=\"" + v + "\" bpp=\"" + v +
             "\" fps=\"" + v + "\"/><resolution w=\"" + v + "\" h=\"" + v + "\"/>");
        const DisplaySettings& d = gDisplaySettings;
        // Converted only for kept cases, because std::stoi throws on the empty text and on the
        // longest numbers. It skips leading spaces, so " 24" gives 24.
        const int16_t n = c.kept ? static_cast<int16_t>(std::stoi(v)) : 0;
        EXPECT_EQ(d.screenWidth, c.kept ? n : 1280);
        EXPECT_EQ(d.screenHeight, c.kept ? n : 720);
        EXPECT_EQ(d.bitsPerPixel, c.kept ? n : 32);
        EXPECT_EQ(d.framesPerSecond, c.kept ? n : 60);
        EXPECT_EQ(d.resolutionWidth, c.kept ? n : 1280);
        EXPECT_EQ(d.resolutionHeight, c.kept ? n : 720);
        const std::string out = err.Text();
        // One line for each of the six attributes when the text is rejected, and silence when it
        // is kept.
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), c.kept ? 0 : 6) << out;
        if (!c.kept) {
            EXPECT_NE(out.find("screen bpp \"" + v + "\""), std::string::npos) << out;
        }
    }
}

TEST_F(DisplaySettingsTest, TheResolutionSaysWhetherThePictureKeepsItsShape) {
    struct Case {
        const char* attribute;
        bool keep;
        bool complains;
    };
    // An older file, without the attribute, keeps the stretched picture.
    const Case cases[] = {{"", false, false},
                          {R"( aspect="keep")", true, false},
                          {R"( aspect="stretch")", false, false},
                          {R"( aspect="Keep")", false, true},
                          {R"( aspect="")", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attribute);
        gDisplaySettings = DisplaySettings{};
        // Starts at the opposite of the expected answer, so the reader must set the field in every
        // case, even when the attribute is absent or unknown.
        gDisplaySettings.keepShape = !c.keep;
        CaptureStderr err;
        Read(std::string(R"(<fullscreen>false</fullscreen><screen w="1280" h="720" bpp="32" )") +
             R"(fps="60"/><resolution w="1280" h="800")" + c.attribute + "/>");
        EXPECT_EQ(gDisplaySettings.keepShape, c.keep);
        // An unknown aspect word does not stop the height on the same element from being read.
        EXPECT_EQ(gDisplaySettings.resolutionHeight, 800);
        // Absence is silent, but a word that is present and unknown is reported, including empty
        // text and "Keep" with a capital.
        EXPECT_EQ(err.Text().find("resolution aspect") != std::string::npos, c.complains)
            << err.Text();
    }
}

TEST_F(DisplaySettingsTest, TheFullScreenSwitchIsTheWindowsOnceInstalled) {
    // With no switch installed the call succeeds and simply records the new value.
    EXPECT_TRUE(SwitchFullscreen(true));
    EXPECT_TRUE(gDisplaySettings.fullscreen);
    std::vector<bool> asked;
    // The switch holds a reference to the local vector, so it must be removed before the test
    // returns; otherwise a later call would write to a dead object.
    SetFullscreenSwitch([&asked](bool on) {
        asked.push_back(on);
        return false;  // a mode the machine refused
    });
    EXPECT_FALSE(SwitchFullscreen(false));
    SetFullscreenSwitch(nullptr);
    EXPECT_EQ(asked, std::vector<bool>{false});
    // The switch was asked once, for false, and refused, so the setting still holds the earlier
    // true.
    EXPECT_TRUE(gDisplaySettings.fullscreen);
}

// Every path field, so that a field the writer or the reader forgets shows.
std::string ResourcePaths::*const kPathFields[] = {
    &ResourcePaths::common,       &ResourcePaths::modPath,        &ResourcePaths::modExt,
    &ResourcePaths::modCurrent,   &ResourcePaths::mainMenuLayout, &ResourcePaths::mainMenuImages,
    &ResourcePaths::soundEffects, &ResourcePaths::soundMusic,     &ResourcePaths::fonts,
    &ResourcePaths::icon,         &ResourcePaths::controls,       &ResourcePaths::saveDir,
    &ResourcePaths::saveExt,      &ResourcePaths::bgMain,         &ResourcePaths::bgLoad,
    &ResourcePaths::bgDiff,       &ResourcePaths::bgCred,         &ResourcePaths::bgSkin,
};

TEST_F(DisplaySettingsTest, WrittenSettingsReadBackTheSame) {
    TempDir dir;
    gDisplaySettings.screenWidth = 1920;
    gDisplaySettings.screenHeight = 1080;
    gDisplaySettings.bitsPerPixel = 24;
    gDisplaySettings.framesPerSecond = 30;
    gDisplaySettings.keepShape = true;
    int n = 0;
    // Every field gets its own text, the first being "value_0&<", so two swapped paths show. The
    // ending has characters that XML must escape, which tests the writer's escaping as well.
    for (auto field : kPathFields) gResourcePaths.*field = "value_" + std::to_string(n++) + "&<";
    // An empty path has to survive the round trip too, without a complaint on stderr.
    gResourcePaths.icon = "";
    const ResourcePaths written = gResourcePaths;
    const std::string path = dir.Path("settings.xml");
    // The arguments give full screen, the resolution and the volumes; screen size, depth, rate,
    // shape and paths come from the globals. That is why 1600 by 900 comes back as the resolution
    // and 1920 by 1080 as the screen.
    ASSERT_TRUE(WriteSettings(true, 1600, 900, 64, 32, path));

    // Both globals are cleared so that the values checked below can only come from the file.
    gDisplaySettings = DisplaySettings{};
    gResourcePaths = ResourcePaths{};
    CaptureStderr err;
    uint32_t flags = 0;
    VolumeSettings volume;
    ASSERT_TRUE(ReadSettingsFile(path, flags, volume));
    EXPECT_EQ(err.Text(), "");
    EXPECT_EQ(flags & SDL_FULLSCREEN, static_cast<uint32_t>(SDL_FULLSCREEN));

    const DisplaySettings& d = gDisplaySettings;
    EXPECT_TRUE(d.fullscreen);
    EXPECT_EQ(d.screenWidth, 1920);
    EXPECT_EQ(d.screenHeight, 1080);
    EXPECT_EQ(d.bitsPerPixel, 24);
    EXPECT_EQ(d.framesPerSecond, 30);
    EXPECT_EQ(d.resolutionWidth, 1600);
    EXPECT_EQ(d.resolutionHeight, 900);
    EXPECT_TRUE(d.keepShape);
    EXPECT_EQ(volume.music, 64);
    EXPECT_EQ(volume.effects, 32);
    for (auto field : kPathFields) EXPECT_EQ(gResourcePaths.*field, written.*field);

    // The file's order: display, then volume, then the path table.
    XmlFile file(path);
    const XmlNode* root = file.Root("settings");
    ASSERT_NE(root, nullptr);
    std::vector<std::string> names;
    for (const XmlNode* n = root->first_node(); n != nullptr; n = n->next_sibling()) {
        names.push_back(n->name());
    }
    // The children of paths are appended after the top-level names, so one list checks both
    // levels, and an added, lost or moved element fails the comparison.
    for (const XmlNode* n = root->first_node("paths")->first_node(); n; n = n->next_sibling()) {
        names.push_back(n->name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"fullscreen", "screen", "resolution", "volume",
                                               "paths", "icon", "common", "controls", "font", "mod",
                                               "main_menu", "sound", "save", "backgrounds"}));
}

}  // namespace
