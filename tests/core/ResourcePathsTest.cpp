/*
 * Checks how the global resource paths are filled from XML and how the player's image paths are
 * written out. LoadPaths changes a path only where the file gives one and reports the gaps on
 * standard error, which the tests capture and count. The fixture restores both global tables
 * afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/ResourcePaths.h"
#include "engine/XmlWriter.h"
#include "support/TestFiles.h"

namespace {

class ResourcePathsTest : public ::testing::Test {
protected:
    // The tests change globals, so without this reset the paths of one test would still be set in
    // the next.
    void TearDown() override {
        gResourcePaths = ResourcePaths{};
        gPlayerImagePaths = PlayerImagePaths{};
    }
};

// Each search resumes one character after the last match, so overlapping matches would count too.
size_t Count(const std::string& text, const std::string& line) {
    size_t n = 0;
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++n;
    return n;
}

TEST_F(ResourcePathsTest, OnlyTheGivenPathChanges) {
    XmlFile file;
    ASSERT_TRUE(file.LoadText(R"(<paths><sound music="mods/tunes.xml"/></paths>)"));
    CaptureStderr err;
    LoadPaths(file.Root("paths"));

    ResourcePaths expected;
    // The defaults plus the one changed field, so the comparisons hold whatever the defaults are.
    expected.soundMusic = "mods/tunes.xml";
    EXPECT_EQ(gResourcePaths.soundMusic, expected.soundMusic);
    EXPECT_EQ(gResourcePaths.soundEffects, expected.soundEffects);
    EXPECT_EQ(gResourcePaths.common, expected.common);
    EXPECT_EQ(gResourcePaths.modCurrent, expected.modCurrent);
    EXPECT_EQ(gResourcePaths.bgSkin, expected.bgSkin);
    // icon, common, font, controls, mod, main_menu, save, backgrounds.
    const std::string out = err.Text();
    EXPECT_EQ(Count(out, "node not found \n"), 8u) << out;
    EXPECT_EQ(Count(out, "attribute effect not found in sound\n"), 1u) << out;
    // Eight missing elements and one missing attribute make nine lines, so nothing else was
    // reported.
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 9) << out;
}

TEST_F(ResourcePathsTest, MissingElementKeepsEveryDefaultAndEmptyTextIsEmpty) {
    {
        // A null node gives one message, not one for each path. The inner block ends this capture
        // before the next begins.
        CaptureStderr err;
        LoadPaths(nullptr);
        EXPECT_EQ(err.Text(), "node not found \n");
    }
    XmlFile file;
    ASSERT_TRUE(file.LoadText(R"(<paths><icon/><font>f.xml</font></paths>)"));
    CaptureStderr err;
    LoadPaths(file.Root("paths"));
    // An element that is present without text sets the empty string, while the absent controls
    // element leaves its default.
    EXPECT_EQ(gResourcePaths.icon, "");
    EXPECT_EQ(gResourcePaths.fonts, "f.xml");
    EXPECT_EQ(gResourcePaths.controls, ResourcePaths{}.controls);
}

TEST_F(ResourcePathsTest, PlayerLookIsWrittenInOrder) {
    // Only this field is changed; the single search text below fixes the order of the attributes
    // as well as their values.
    gPlayerImagePaths.face_y = "res/gfx/young_face.png";
    XmlWriter writer;
    WritePlayerImagePaths(writer, writer.Add(nullptr, "save"));
    EXPECT_NE(writer.Print().find("\t<player_img_path normal=\"res/gfx/common/player/p1_n.png\" "
                                  "digital=\"res/gfx/common/player/p1_d.png\" "
                                  "young=\"res/gfx/common/player/p1_y.png\" "
                                  "face=\"res/gfx/common/player/faces/p1_f.png\" "
                                  "face_y=\"res/gfx/young_face.png\"/>\n"),
              std::string::npos)
        << writer.Print();
}

}  // namespace
