#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/TextCache.h"
#include "engine/TextWrap.h"
#include "engine/Utf8.h"
#include "support/RecordingGraphics.h"
#include "support/TestFiles.h"

namespace {

// Everything but the spaces and line feeds a text breaks at.
std::string Printed(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c != ' ' && c != '\n') out.push_back(c);
    }
    return out;
}

// The game's own font list: its fonts and their fallbacks.
class TextWrapTest : public ::testing::Test {
protected:
    void SetUp() override { cache.LoadFonts("res/fonts/fonts.xml"); }
    void TearDown() override { cache.FreeAll(); }

    RecordingGraphics gpu;
    TextCache cache;
};

TEST_F(TextWrapTest, LinesFitTheBoxAndKeepEveryCharacter) {
    const int32_t edge = cache.TextWidth(0, "Tobin keeps the toll");
    const struct {
        const char* what;
        uint16_t font;
        int32_t width;
        std::string text;
    } cases[] = {
        {"accented Latin", 0, 160, "Café, Müller, Straße, naïve façade, Øresund, Łódź."},
        {"curly quotes and dashes", 1, 180, "“Curly,” she said – and — then… ‘more’. Done."},
        {"a word wider than the box", 0, 120, "The Donaudampfschifffahrtsgesellschaftskapitän."},
        {"line feeds", 0, 300, "First line.\n\nThird, after a blank one.\n"},
        {"CJK", 0, 100, "橋の上で待っています。川の水は冷たい、と彼は言った。"},
        {"CJK in a serif font", 6, 160, "Tollbrook 橋 — 川の水"},
        {"ending at the box edge", 0, edge, "Tobin keeps the toll bridge."},
        {"a tab and a bell", 0, 300, "tab\there\a."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> lines = cache.Wrap(c.font, c.width, c.text);
        std::string joined;
        for (const std::string& line : lines) {
            SCOPED_TRACE(line);
            EXPECT_LE(cache.TextWidth(c.font, line), c.width);
            EXPECT_TRUE(line.empty() || line.front() != ' ');
            joined += line;
            // Each character drawn by some font of the list, never a box.
            for (size_t i = 0; i < line.size();) {
                const Utf8Char ch = DecodeUtf8(line, i);
                EXPECT_TRUE(cache.Provides(c.font, ch.code))
                    << "U+" << std::hex << static_cast<uint32_t>(ch.code);
                i += ch.size;
            }
        }
        std::string expected = Printed(c.text);
        if (std::string(c.what) == "a tab and a bell") expected = "tabhere.";
        EXPECT_EQ(Printed(joined), expected);
    }
    EXPECT_EQ(cache.Wrap(0, edge, "Tobin keeps the toll bridge."),
              (std::vector<std::string>{"Tobin keeps the toll", "bridge."}));
    EXPECT_EQ(cache.Wrap(0, 300, "First line.\n\nThird, after a blank one.\n"),
              (std::vector<std::string>{"First line.", "", "Third, after a blank one."}));
    // Closing marks stay on the line they close.
    for (const std::string& line :
         cache.Wrap(0, 100, "橋の上で待っています。川の水は冷たい、と彼は言った。")) {
        EXPECT_NE(line.rfind("。", 0), 0u) << line;
        EXPECT_NE(line.rfind("、", 0), 0u) << line;
    }
}

// The fallbacks of a font are opened the first time one of its texts has a
// character it lacks, and only for that font: the card and the menu need none.
TEST_F(TextWrapTest, FallbacksOpenOnlyForATextThatNeedsThem) {
    const size_t fonts = cache.OpenFaces();
    EXPECT_EQ(fonts, 7u);
    cache.TextWidth(1, "Zwei Kupfer für die Brücke");
    cache.Wrap(0, 200, "Tobin keeps the toll, and the toll keeps Tobin.");
    EXPECT_EQ(cache.OpenFaces(), fonts);
    const int32_t bridge = cache.TextWidth(1, "a橋");
    EXPECT_GT(bridge, cache.TextWidth(1, "a"));
    EXPECT_EQ(cache.OpenFaces(), fonts + 2);  // DejaVu Sans and the Droid font, at its size
    EXPECT_EQ(cache.TextWidth(1, "a橋"), bridge);
    EXPECT_EQ(cache.OpenFaces(), fonts + 2);
}

// A glyph the font lacks is taken from the next font of the list, and one
// that no font has is left out rather than drawn as a box.
TEST_F(TextWrapTest, MissingGlyphsComeFromTheFallbacks) {
    EXPECT_TRUE(cache.Provides(1, U'é'));
    EXPECT_TRUE(cache.Provides(1, U'橋'));
    EXPECT_FALSE(cache.Provides(1, 0x1F600));  // past what SDL_ttf can draw
    const int32_t bridge = cache.TextWidth(1, "橋");
    EXPECT_GT(bridge, 0);
    EXPECT_EQ(cache.TextWidth(1, "a橋"), cache.TextWidth(1, "a") + bridge);
    EXPECT_EQ(cache.TextWidth(1, "a\U0001F600"), cache.TextWidth(1, "a"));

    // The pieces are put into one picture as wide as the text measures.
    SDL_Surface* surface = cache.Render(1, Color{255, 255, 255}, "Brücke 橋 “x”");
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->w, cache.TextWidth(1, "Brücke 橋 “x”"));
    EXPECT_GE(surface->h, TTF_FontHeight(cache.fonts[1]));
    SDL_FreeSurface(surface);

    TempDir dir;
    TextCache bare;
    bare.LoadFonts(dir.Write("fonts.xml",
                             "<fonts cache_size=\"4\"><font id=\"0\" "
                             "path=\"res/fonts/EBGaramond12-Regular.otf\" "
                             "size=\"20\"/></fonts>"));
    EXPECT_FALSE(bare.Provides(0, U'橋'));
    EXPECT_EQ(bare.TextWidth(0, "a橋"), bare.TextWidth(0, "a"));
    bare.FreeAll();
}

TEST(Utf8Test, InvalidSequencesReadAsReplacementCharacters) {
    const struct {
        std::string bytes;
        bool valid;
        std::string repaired;
        size_t length;
    } cases[] = {
        {"Brücke", true, "Brücke", 6},
        {"橋😀", true, "橋😀", 2},
        {"Caf\xE9", false, "Caf\uFFFD", 4},                // Latin-1
        {"\xC3", false, "\uFFFD", 1},                      // cut short
        {"\xC0\xAF", false, "\uFFFD\uFFFD", 2},            // over-long
        {"\xED\xA0\x80", false, "\uFFFD\uFFFD\uFFFD", 3},  // a surrogate
        {"a\x80z", false, "a\uFFFDz", 3},                  // a stray continuation
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.repaired);
        EXPECT_EQ(ValidUtf8(c.bytes), c.valid);
        EXPECT_EQ(RepairUtf8(c.bytes), c.repaired);
        EXPECT_EQ(Utf8Length(c.bytes), c.length);
    }
    const std::string word = "aü橋";
    EXPECT_EQ(PreviousUtf8(word, word.size()), 3u);
    EXPECT_EQ(PreviousUtf8(word, 3), 1u);
    EXPECT_EQ(PreviousUtf8(word, 1), 0u);
}

}  // namespace
