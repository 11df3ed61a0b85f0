#include <gtest/gtest.h>

#include <array>

#include "engine/XmlReaders.h"
#include "support/TestFiles.h"

namespace {

// Each number type as a formatted stream reads it: blanks skipped, reading
// stops at the first character that cannot continue the number, and a text
// with no number, or one the type cannot hold, is 0.
TEST(XmlReadersTest, StringToNumberReadsLikeAStream) {
    struct Case {
        const char* text;
        int16_t i16;
        uint16_t u16;
        int32_t i32;
    };
    const Case cases[] = {
        {"12", 12, 12, 12},
        {"  7", 7, 7, 7},
        {"12abc", 12, 12, 12},
        {"abc", 0, 0, 0},
        {"", 0, 0, 0},
        {"-1", -1, 65535, -1},
        {"-32768", -32768, 32768, -32768},
        {"40000", 0, 40000, 40000},
        {"70000", 0, 0, 70000},
        {"99999999999", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StringToNumber<int16_t>(c.text), c.i16);
        EXPECT_EQ(StringToNumber<uint16_t>(c.text), c.u16);
        EXPECT_EQ(StringToNumber<int32_t>(c.text), c.i32);
    }
}

TEST(XmlReadersTest, NumberToStringIsPlainDecimal) {
    EXPECT_EQ(NumberToString<int16_t>(-32768), "-32768");
    EXPECT_EQ(NumberToString<int16_t>(0), "0");
    EXPECT_EQ(NumberToString<uint16_t>(65535), "65535");
    EXPECT_EQ(NumberToString<int32_t>(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(NumberToString<int32_t>(1080), "1080");
    for (int16_t value : {int16_t{-300}, int16_t{0}, int16_t{32767}}) {
        EXPECT_EQ(StringToNumber<int16_t>(NumberToString(value)), value);
    }
}

TEST(XmlReadersTest, NumberAndStringReaders) {
    XmlFile file;
    ASSERT_TRUE(file.LoadText(R"(<el empty="" mixed="12abc" letters="abc" s="a &amp; b"/>)"));
    const XmlNode* el = file.Root("el");
    ASSERT_NE(el, nullptr);
    CaptureStderr err;

    int16_t i16 = 99;
    EXPECT_TRUE(LoadNum(i16, "empty", el));  // present, so it counts and reads 0
    EXPECT_EQ(i16, 0);
    uint16_t u16 = 99;
    EXPECT_TRUE(LoadNum(u16, "mixed", el));
    EXPECT_EQ(u16, 12);
    int32_t i32 = 99;
    EXPECT_TRUE(LoadNum(i32, "letters", el));
    EXPECT_EQ(i32, 0);
    std::string s = "old";
    EXPECT_TRUE(LoadStr(s, "s", el));
    EXPECT_EQ(s, "a & b");
    EXPECT_EQ(err.Text(), "");

    // Missing: unchanged, and a message only when asked for.
    i32 = 5;
    EXPECT_FALSE(LoadNum(i32, "nope", el, false));
    EXPECT_FALSE(LoadStr(s, "nope", el, false));
    EXPECT_EQ(err.Text(), "");
    EXPECT_FALSE(LoadNum(i32, "nope", el));
    EXPECT_EQ(i32, 5);
    EXPECT_EQ(s, "a & b");
    EXPECT_EQ(err.Text(), "attribute nope not found in el\n");
}

// The typed reader converts like the readers above and falls back, with the
// same message, when the attribute is missing or the node is absent.
TEST(XmlReadersTest, TypedReaderConvertsOrFallsBack) {
    XmlFile file;
    ASSERT_TRUE(file.LoadText(R"(<el n="-7" big="70000" s="a b" on="true" off="True"/>)"));
    const XmlNode* el = file.Root("el");
    CaptureStderr err;
    EXPECT_EQ(Read<int16_t>(el, "n", 3), -7);
    EXPECT_EQ(Read<uint16_t>(el, "n", 3), 65529);
    EXPECT_EQ(Read<int16_t>(el, "big", 3), 0);
    EXPECT_EQ(Read<int32_t>(el, "big", 3), 70000);
    EXPECT_EQ(Read<std::string>(el, "s", "x"), "a b");
    EXPECT_TRUE(Read<bool>(el, "on", false));
    EXPECT_FALSE(Read<bool>(el, "off", true));
    const std::string big = "big=\"70000\" in el is out of range (-32768 to 32767), read as 0\n";
    EXPECT_EQ(err.Text(), big);

    EXPECT_EQ(Read<int32_t>(el, "nope", 42, false), 42);
    EXPECT_EQ(err.Text(), big);
    EXPECT_EQ(Read<std::string>(el, "nope", "keep"), "keep");
    EXPECT_TRUE(Read<bool>(nullptr, "on", true));
    EXPECT_EQ(err.Text(), big + "attribute nope not found in el\nattribute on not found in \n");
}

// Read from a file, a missing attribute names the file; numbers that no
// field can hold are told once per file, the first one quoted.
TEST(XmlReadersTest, MessagesNameTheFileAndBadNumbersOnce) {
    TempDir dir;
    const std::string path = dir.Write(
        "odd.xml", R"(<el a="99999999999" b="-99999" wrap="-1" word="abc" zero="-0" ok="7"/>)");
    XmlFile file(path);
    const XmlNode* el = file.Root("el");
    ASSERT_NE(el, nullptr);
    CaptureStderr err;
    EXPECT_EQ(Read<uint16_t>(el, "wrap", 3), 65535);  // wraps as a stream does
    EXPECT_EQ(Read<int16_t>(el, "word", 3), 0);       // not a number: silently 0
    EXPECT_EQ(Read<int32_t>(el, "zero", 3), 0);
    EXPECT_EQ(err.Text(), "");

    int32_t n = 5;
    EXPECT_TRUE(LoadNum(n, "a", el));
    EXPECT_EQ(n, 0);
    EXPECT_EQ(Read<int16_t>(el, "b", 3), 0);
    EXPECT_EQ(Read<int32_t>(el, "b", 3), -99999);
    EXPECT_FALSE(LoadNum(n, "gone", el));
    EXPECT_EQ(err.Text(), path +
                              ": a=\"99999999999\" in el is out of range (-2147483648 to "
                              "2147483647), read as 0\n" +
                              path + ": attribute gone not found in el\n");

    // A fresh read of the file reports again.
    ASSERT_TRUE(file.Load(path));
    CaptureStderr again;
    EXPECT_EQ(Read<int16_t>(file.Root("el"), "b", 3), 0);
    EXPECT_EQ(again.Text(),
              path + ": b=\"-99999\" in el is out of range (-32768 to 32767), read as 0\n");
}

TEST(XmlReadersTest, LoadColorStoresAllThreeOrNothing) {
    XmlFile file;
    ASSERT_TRUE(file.LoadText(R"(<l><c r="300" b="7"/><full r="1" g="2" b="3"/>)"
                              R"(<sel r_s="10" g_s="20" b_s="-1"/></l>)"));
    const XmlNode* root = file.Root("l");
    CaptureStderr err;

    Color color{9, 9, 9};
    EXPECT_FALSE(LoadColor(color, root->first_node("c")));
    EXPECT_EQ(color.r, 9);  // "r" was read but not stored
    EXPECT_EQ(color.g, 9);
    EXPECT_EQ(color.b, 9);
    EXPECT_EQ(err.Text(), "attribute g not found in c\n");

    EXPECT_FALSE(LoadColor(color, root->first_node("c"), "r", "g", "b", false));
    EXPECT_EQ(err.Text(), "attribute g not found in c\n");

    EXPECT_TRUE(LoadColor(color, root->first_node("full")));
    EXPECT_EQ((std::array{color.r, color.g, color.b}), (std::array<uint8_t, 3>{1, 2, 3}));
    // The selected colour's names, and numbers kept to their low 8 bits.
    EXPECT_TRUE(LoadColor(color, root->first_node("sel"), "r_s", "g_s", "b_s"));
    EXPECT_EQ((std::array{color.r, color.g, color.b}), (std::array<uint8_t, 3>{10, 20, 255}));
}

TEST(XmlReadersTest, LoadRectStopsAtTheFirstMissingAttribute) {
    XmlFile file;
    ASSERT_TRUE(file.LoadText(R"(<l><box x="5" y="-6" h="9"/><xy x="3"/></l>)"));
    const XmlNode* root = file.Root("l");
    CaptureStderr err;

    Rect rect{1, 2, 3, 4};
    EXPECT_FALSE(LoadRect(rect, root->first_node("box")));
    EXPECT_EQ(rect.x, 5);
    EXPECT_EQ(rect.y, -6);
    EXPECT_EQ(rect.w, 3);
    EXPECT_EQ(rect.h, 4);  // "h" is there but never read
    EXPECT_EQ(err.Text(), "attribute w not found in box\n");

    int16_t x = 0, y = 7;
    EXPECT_FALSE(LoadXY(x, y, root->first_node("xy")));
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 7);
}

TEST(XmlReadersTest, NodeValidAndFlags) {
    CaptureStderr err;
    EXPECT_FALSE(NodeValid(nullptr, false));
    EXPECT_EQ(err.Text(), "");
    EXPECT_FALSE(NodeValid(nullptr, true));
    EXPECT_EQ(err.Text(), "node not found \n");

    EXPECT_TRUE(IsTrue("true"));
    for (const char* text : {"True", "TRUE", "1", "true ", "", static_cast<const char*>(nullptr)}) {
        EXPECT_FALSE(IsTrue(text)) << (text ? text : "null");
    }
    EXPECT_EQ(NodeText(nullptr), "");
}

}  // namespace
