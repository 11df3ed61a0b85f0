/*
 * Checks that ReadingPlace remembers the file, line and element last read through XmlFile and
 * Read, or the line where parsing stopped. Following is a global switch, which the fixture turns
 * on for its tests and off again afterwards.
 */
#include <gtest/gtest.h>

#include "engine/ReadingPlace.h"
#include "engine/XmlReaders.h"
#include "support/TestFiles.h"

namespace {

class ReadingPlaceTest : public ::testing::Test {
protected:
    void SetUp() override { ReadingPlace::Follow(true); }
    void TearDown() override { ReadingPlace::Follow(false); }
};

TEST_F(ReadingPlaceTest, AReadElementIsPlacedUntilItsFileGoesAway) {
    TempDir dir;
    const std::string path = dir.Write("f.xml", "<root>\n\t<a x=\"1\"/>\n\n\t<b/>\n</root>\n");
    {
        XmlFile file(path);
        const XmlNode* root = file.Root("root");
        ASSERT_NE(root, nullptr);
        Read<int>(root->first_node("b"), "y", 0, false);
        std::optional<XmlPlace> place = ReadingPlace::Last();
        ASSERT_TRUE(place);
        EXPECT_EQ(place->file, path);
        EXPECT_EQ(place->line, 4);
        EXPECT_EQ(place->element, "b");
    }
    // The buffer is gone, and its memory may hold another file next.
    EXPECT_FALSE(ReadingPlace::Last());
}

TEST_F(ReadingPlaceTest, ADocumentThatDoesNotParseIsPlacedWhereTheParserStopped) {
    TempDir dir;
    const std::string path = dir.Write("f.xml", "<root>\n<a>\n<b x=1/>\n</root>\n");
    CaptureStderr quiet;
    XmlFile file(path);
    EXPECT_FALSE(file.Loaded());
    std::optional<XmlPlace> place = ReadingPlace::Last();
    ASSERT_TRUE(place);
    EXPECT_EQ(place->file, path);
    EXPECT_EQ(place->line, 3);
}

// This test stays outside the fixture so that following is off.
TEST(ReadingPlaceOffTest, NothingIsNotedUnlessFollowed) {
    XmlFile file;
    ASSERT_TRUE(file.LoadText("<root a=\"1\"/>"));
    Read<int>(file.Root("root"), "a", 0);
    EXPECT_FALSE(ReadingPlace::Last());
}

}  // namespace
