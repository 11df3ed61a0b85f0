#include <gtest/gtest.h>

#include <filesystem>

#include "engine/XmlWriter.h"
#include "support/TestFiles.h"

namespace {

// A small settings-like document: a text element, attributes of each number
// type the game writes, an empty-element tag and one level of nesting.
void BuildSample(XmlWriter& writer) {
    XmlNode* root = writer.Add(nullptr, "settings");
    writer.Add(root, "fullscreen", "false");
    XmlNode* screen = writer.Add(root, "screen");
    writer.Attr(screen, "w", uint16_t{1280});
    writer.Attr(screen, "x", int16_t{-5});
    writer.Attr(screen, "music", int32_t{100});
    XmlNode* paths = writer.Add(root, "paths");
    writer.Add(paths, "icon", "res/gfx/icon.bmp");
    writer.Attr(writer.Add(paths, "mod"), "cur", "res/default.xml");
}

TEST(XmlWriterTest, PrintsOneElementPerLineWithTabs) {
    XmlWriter writer;
    BuildSample(writer);
    EXPECT_EQ(writer.Print(),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
              "<settings>\n"
              "\t<fullscreen>false</fullscreen>\n"
              "\t<screen w=\"1280\" x=\"-5\" music=\"100\"/>\n"
              "\t<paths>\n"
              "\t\t<icon>res/gfx/icon.bmp</icon>\n"
              "\t\t<mod cur=\"res/default.xml\"/>\n"
              "\t</paths>\n"
              "</settings>\n"
              "\n");
}

TEST(XmlWriterTest, SpecialCharactersSurviveARoundTrip) {
    TempDir dir;
    const std::string awkward = "Tom & \"Jerry\" <'s>";
    XmlWriter writer;
    XmlNode* root = writer.Add(nullptr, "save");
    writer.Attr(writer.Add(root, "name", awkward), "v", awkward);
    ASSERT_TRUE(writer.Save(dir.Path("s.xml")));

    XmlFile file(dir.Path("s.xml"));
    const XmlNode* name = file.Root("save")->first_node("name");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(NodeText(name), awkward);
    std::string v;
    EXPECT_TRUE(LoadStr(v, "v", name));
    EXPECT_EQ(v, awkward);
}

TEST(XmlWriterTest, SaveReplacesTheTargetWhole) {
    TempDir dir;
    const std::string path = dir.Write("settings.xml", std::string(5000, 'x'));
    XmlWriter writer;
    BuildSample(writer);
    CaptureStderr err;
    ASSERT_TRUE(writer.Save(path));
    EXPECT_EQ(TempDir::Read(path), writer.Print());
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    EXPECT_EQ(err.Text(), "");
}

TEST(XmlWriterTest, FailedSaveLeavesTheOldFileAndSaysSo) {
    TempDir dir;
    XmlWriter writer;
    BuildSample(writer);
    {
        // Into a folder that does not exist.
        CaptureStderr err;
        EXPECT_FALSE(writer.Save(dir.Path("nowhere/settings.xml")));
        EXPECT_EQ(err.Text(), "Couldn't write " + dir.Path("nowhere/settings.xml") + "\n");
    }
    {
        // The temporary file cannot be made (a folder sits in its place): the
        // existing file keeps every byte.
        const std::string path = dir.Write("controls.xml", "<controls/>");
        std::filesystem::create_directories(path + ".tmp");
        CaptureStderr err;
        EXPECT_FALSE(writer.Save(path));
        EXPECT_EQ(TempDir::Read(path), "<controls/>");
        EXPECT_EQ(err.Text(), "Couldn't write " + path + "\n");
    }
    {
        // The rename fails (the target is a folder): nothing is left behind.
        const std::string path = dir.Path("taken");
        std::filesystem::create_directories(path + "/inside");
        CaptureStderr err;
        EXPECT_FALSE(writer.Save(path));
        EXPECT_TRUE(std::filesystem::is_directory(path));
        EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
        EXPECT_EQ(err.Text(), "Couldn't write " + path + "\n");
    }
}

}  // namespace
