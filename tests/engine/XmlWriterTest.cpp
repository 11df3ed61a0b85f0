/*
 * Builds documents with XmlWriter and checks the printed text, a read back through XmlFile, and
 * what a save does to the folder around its target. Add with a null parent makes the root, and the
 * node it returns takes further children and attributes. The save tests list the whole folder,
 * because a temporary file left behind would not show in the target itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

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
    // The text ends in an empty line after the closing tag, and elements with no content close
    // themselves.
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
    // The same text goes in as content and as an attribute value, since quotes matter in the one
    // and angle brackets in the other.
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

// Everything in a folder, by name.
std::vector<std::string> Listing(const TempDir& dir) {
    std::vector<std::string> names;
    // An empty name gives the folder itself. The iterator's order is unspecified, hence the sort
    // below.
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path(""))) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(XmlWriterTest, SaveReplacesTheTargetWholeAndKeepsItsPermissions) {
    TempDir dir;
    // Longer than the new document, so old bytes left at the end would show in the comparison.
    const std::string path = dir.Write("settings.xml", std::string(5000, 'x'));
    // Mode 0640 differs both from a private 0600 and from a usual 0644, so the check below shows
    // that the old mode was carried over.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::owner_write |
                                           std::filesystem::perms::group_read);
    // A leftover of an older version's temporary name no longer blocks it.
    std::filesystem::create_directories(path + ".tmp");
    XmlWriter writer;
    BuildSample(writer);
    CaptureStderr err;
    ASSERT_TRUE(writer.Save(path));
    EXPECT_EQ(TempDir::Read(path), writer.Print());
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);
    // The second name is the folder made above; no further file may remain.
    EXPECT_EQ(Listing(dir), (std::vector<std::string>{"settings.xml", "settings.xml.tmp"}));
    EXPECT_EQ(err.Text(), "");

    // A first save gets ordinary permissions, not a temporary file's private ones.
    ASSERT_TRUE(writer.Save(dir.Path("new.xml")));
    EXPECT_NE(std::filesystem::status(dir.Path("new.xml")).permissions() &
                  std::filesystem::perms::others_read,
              std::filesystem::perms::none);
}

TEST(XmlWriterTest, FailedSaveLeavesTheOldFileAndSaysWhy) {
    TempDir dir;
    XmlWriter writer;
    BuildSample(writer);
    {
        // Into a folder that does not exist.
        CaptureStderr err;
        EXPECT_FALSE(writer.Save(dir.Path("nowhere/settings.xml")));
        // The tail is the system's text for the error, which has to survive until the message is
        // written.
        EXPECT_EQ(err.Text(), "Couldn't write " + dir.Path("nowhere/settings.xml") +
                                  ": No such file or directory\n");
    }
    {
        // The rename fails (the target is a folder): nothing is left behind.
        const std::string path = dir.Path("taken");
        // A file cannot be renamed over a folder, so this save gets as far as its last step before
        // it fails.
        std::filesystem::create_directories(path + "/inside");
        CaptureStderr err;
        EXPECT_FALSE(writer.Save(path));
        EXPECT_TRUE(std::filesystem::is_directory(path + "/inside"));
        EXPECT_EQ(Listing(dir), std::vector<std::string>{"taken"});
        EXPECT_EQ(err.Text(), "Couldn't write " + path + ": Is a directory\n");
    }
}

}  // namespace
