/*
 * Runs TextCache with real fonts against a recorder that stands in for the screen. A font list
 * sets the number of entries and opens the fonts, so it has to be loaded before text can be drawn.
 * DrawText then looks for an entry with the same text, colour and font, renders one into a texture
 * if there is none, and draws it. The tests tell hits from misses by renderCount, and read the
 * cache's entries and the recorder's lists for what is held, drawn and deleted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/TextCache.h"
#include "support/RecordingGraphics.h"
#include "support/TestFiles.h"

namespace {

constexpr const char* kFont = "res/fonts/DejaVuSans.ttf";
constexpr Color kWhite{255, 255, 255};

class TextCacheTest : public ::testing::Test {
protected:
    // Font 0 and font 3 are real; 1 names a file that is not there (with a
    // '%' in its name, which once reached a format string and crashed), 2
    // lacks its size and is skipped.
    void LoadFonts(const std::string& cacheSize) {
        // An empty argument leaves the attribute out altogether, which is how the default number
        // of entries gets tested.
        const std::string size = cacheSize.empty() ? "" : " cache_size=\"" + cacheSize + "\"";
        const std::string real = std::string(" path=\"") + kFont + "\"";
        cache.LoadFonts(dir.Write(
            "fonts.xml", "<fonts" + size + ">" + "<font id=\"0\"" + real + " size=\"20\"/>" +
                             "<font id=\"3\"" + real + " size=\"12\"/>" +
                             "<font id=\"1\" path=\"%s%s%n.ttf\" size=\"12\"/>" + "<font id=\"2\"" +
                             real + "/>" + "</fonts>"));
    }
    void TearDown() override { cache.FreeAll(); }

    // The texts of the filled entries, in entry order.
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const TextEntry& e : cache.entries) {
            if (!e.empty) out.push_back(e.text);
        }
        return out;
    }
    // Gives the size the recorder noted for the text's texture, or 0,0 if no filled entry holds
    // the text. With the same text held in two colours or fonts, the first entry answers.
    std::pair<int, int> SizeOf(const std::string& text) {
        for (const TextEntry& e : cache.entries) {
            if (!e.empty && e.text == text) return gpu.sizes[e.texture.id];
        }
        return {0, 0};
    }

    // Declared before the cache so that it is destroyed after it: members go in reverse order, and
    // the cache's textures are kept here.
    RecordingGraphics gpu;
    TempDir dir;
    TextCache cache;
};

TEST_F(TextCacheTest, FontListSetsTheCacheAndSkipsIncompleteFonts) {
    {
        CaptureStderr err;
        LoadFonts("");
        EXPECT_EQ(err.Text(), dir.Path("fonts.xml") +
                                  ": attribute cache_size not found in fonts\n"
                                  "Couldn't open %s%s%n.ttf: No such file or directory\n" +
                                  dir.Path("fonts.xml") + ": attribute size not found in font\n");
    }
    EXPECT_EQ(cache.entries.size(), 20u);
    // Ids are positions in this vector, so id 3 makes it four long, and a font that failed or was
    // skipped leaves a null in its place.
    ASSERT_EQ(cache.fonts.size(), 4u);
    EXPECT_NE(cache.fonts[0], nullptr);
    EXPECT_EQ(cache.fonts[1], nullptr);
    EXPECT_EQ(cache.fonts[2], nullptr);
    EXPECT_NE(cache.fonts[3], nullptr);
}

TEST_F(TextCacheTest, AFileThatIsNoFontIsNamedWithTheReason) {
    const std::string notAFont = dir.Write("not_a_font.ttf", "this is text");
    CaptureStderr err;
    cache.LoadFonts(dir.Write("fonts.xml", "<fonts cache_size=\"2\"><font id=\"0\" path=\"" +
                                               notAFont + "\" size=\"12\"/></fonts>"));
    EXPECT_EQ(cache.fonts.at(0), nullptr);
    // Finding the prefix at position 0 means the message starts with it. The reason after the
    // colon is only required to be there, so its wording may change.
    EXPECT_EQ(err.Text().rfind("Couldn't open " + notAFont + ": ", 0), 0u) << err.Text();
    EXPECT_GT(err.Text().size(), ("Couldn't open " + notAFont + ": \n").size());
}

// Fallbacks are opened when a text needs them, but a missing one is named at
// once, and once, not for every font it would stand in for.
TEST_F(TextCacheTest, AMissingFallbackIsNamedWhenTheListIsRead) {
    CaptureStderr err;
    cache.LoadFonts(dir.Write("fonts.xml", std::string("<fonts cache_size=\"2\">") +
                                               "<font id=\"0\" path=\"" + kFont +
                                               "\" size=\"12\"/><font id=\"1\" path=\"" + kFont +
                                               "\" size=\"20\"/><fallback path=\"gone.ttf\"/>"
                                               "</fonts>"));
    EXPECT_EQ(err.Text(), "Couldn't open gone.ttf: No such file or directory\n");
    // A missing fallback must not stop a text that has a character outside the Latin alphabet from
    // being measured.
    EXPECT_GT(cache.TextWidth(0, "a橋"), 0);
}

TEST_F(TextCacheTest, FullCacheReplacesEntriesInTurn) {
    LoadFonts("2");
    for (const char* text : {"A", "B", "C"}) cache.DrawText(0, 0, kWhite, 0, 0, text);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"C", "B"}));  // C took A's place
    cache.DrawText(0, 0, kWhite, 0, 0, "A");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"C", "A"}));  // and A then took B's
    // Four misses: A, B, C and A again. The last two each pushed out a held text, so two textures
    // had to be deleted.
    EXPECT_EQ(cache.renderCount, 4u);
    EXPECT_EQ(gpu.deleted.size(), 2u);

    // Both texts are held now, so these draws add to the recorder's list, from 4 to 6, without
    // rendering again.
    cache.DrawText(0, 0, kWhite, 0, 0, "A");
    cache.DrawText(0, 0, kWhite, 0, 0, "C");
    EXPECT_EQ(cache.renderCount, 4u);
    EXPECT_EQ(gpu.draws.size(), 6u);
}

TEST_F(TextCacheTest, ColourAndFontArePartOfTheKey) {
    LoadFonts("10");
    const Color red{255, 0, 0}, blue{0, 0, 255};
    // The second round repeats the same three requests and must find them all, so six draws cost
    // three renders.
    for (int round = 0; round < 2; ++round) {
        cache.DrawText(0, 0, red, 0, 0, "Hi");
        cache.DrawText(0, 0, blue, 0, 0, "Hi");
        cache.DrawText(0, 0, red, 3, 0, "Hi");
    }
    EXPECT_EQ(cache.renderCount, 3u);
    // The fourth byte of the colour is not part of the key.
    Color redAgain = red;
    redAgain.unused = 7;
    cache.DrawText(0, 0, redAgain, 0, 0, "Hi");
    EXPECT_EQ(cache.renderCount, 3u);
}

TEST_F(TextCacheTest, EmptyTextIsRenderedAsASpaceButKeptEmpty) {
    LoadFonts("10");
    cache.DrawText(0, 0, kWhite, 0, 0, "");
    cache.DrawText(0, 0, kWhite, 0, 0, "");
    EXPECT_EQ(cache.renderCount, 1u);
    EXPECT_EQ(Texts(), std::vector<std::string>{""});
    EXPECT_GT(SizeOf("").first, 0);  // a space has a width
    // A single space looks the same as the empty text but is an entry of its own, because the key
    // is the text as given and not what was rendered for it.
    cache.DrawText(0, 0, kWhite, 0, 0, " ");
    EXPECT_EQ(cache.renderCount, 2u);
}

TEST_F(TextCacheTest, Alignment) {
    LoadFonts("10");
    // Fills entry 0 and supplies the measured size that the expected positions are worked out
    // from.
    cache.DrawText(0, 0, kWhite, 0, 0, "Tollbrook");
    const auto [w, h] = SizeOf("Tollbrook");
    ASSERT_GT(w, 0);

    // Align 2 puts the right edge at x and leaves y alone; align 1 centres on both x and y.
    // Centring halves the doubled position less the size: x = 300 with a width of 101 gives (600 -
    // 101) / 2 = 249.
    struct Case {
        int16_t x, y;
        int32_t align;
        float drawX, drawY;
    };
    // Integer division truncates toward zero, as the drawing position does.
    const Case cases[] = {
        {100, 50, 0, 100, 50},
        {100, 50, 7, 100, 50},  // unknown alignments act as left
        {100, 50, 2, static_cast<float>(100 - w), 50},
        {300, 200, 1, static_cast<float>((600 - w) / 2), static_cast<float>((400 - h) / 2)},
        {0, 0, 1, static_cast<float>(-w / 2), static_cast<float>(-h / 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " align " << c.align);
        gpu.draws.clear();
        cache.DrawText(c.x, c.y, kWhite, 0, c.align, "Tollbrook");
        ASSERT_EQ(gpu.draws.size(), 1u);
        EXPECT_EQ(gpu.draws[0].x, c.drawX);
        EXPECT_EQ(gpu.draws[0].y, c.drawY);
        EXPECT_EQ(gpu.draws[0].w, w);
    }

    // A width of 101 centred on x = 50 starts at -0.5, which is 0.
    cache.entries[0].texture.w = 101;
    gpu.draws.clear();
    cache.DrawText(50, 50, kWhite, 0, 1, "Tollbrook");
    EXPECT_EQ(gpu.draws[0].x, 0);
}

TEST_F(TextCacheTest, WrappedLinesArePlacedOneUnderAnother) {
    // Each line takes an entry of its own, so the cache must have room for them all; in a smaller
    // one later lines would replace earlier ones and the held texts would not match.
    LoadFonts("20");
    const std::string text = "one two three four five six";
    const std::vector<std::string> lines = cache.Wrap(0, 120, text);
    ASSERT_GT(lines.size(), 1u);
    cache.DrawWrappedText(10, 20, kWhite, 0, 120, 30, text);
    EXPECT_EQ(Texts(), lines);
    ASSERT_EQ(gpu.draws.size(), lines.size());
    for (size_t i = 0; i < gpu.draws.size(); ++i) {
        EXPECT_EQ(gpu.draws[i].x, 10);
        // The step is the 30 passed in, not the font's height: the third line sits at 80.
        EXPECT_EQ(gpu.draws[i].y, 20 + 30 * static_cast<int>(i));
    }
}

TEST_F(TextCacheTest, NothingToDrawWithDrawsNothing) {
    cache.DrawText(0, 0, kWhite, 0, 0, "no cache yet");
    cache.DrawWrappedText(0, 0, kWhite, 0, 8, 20, "no cache yet");
    LoadFonts("10");
    // Fonts 1 and 2 are null places in the list, and 9 lies past its end.
    for (uint16_t font : {1, 2, 9}) cache.DrawText(0, 0, kWhite, font, 0, "no font");
    cache.DrawWrappedText(0, 0, kWhite, 0, 0, 20, "width zero");
    EXPECT_TRUE(gpu.draws.empty());
    EXPECT_EQ(cache.renderCount, 0u);

    // Font 0 is good here, but without entries there is nowhere to keep a rendered text, so
    // nothing is drawn.
    LoadFonts("0");
    cache.DrawText(0, 0, kWhite, 0, 0, "cache of size 0");
    EXPECT_TRUE(gpu.draws.empty());
}

}  // namespace

namespace {

// The player's text size opens the same font larger under an id of its
// own, once, so its rendered strings never pass for the smaller ones; a
// new font list starts the sizes over.
TEST_F(TextCacheTest, LargerSizesOfAFontHaveIdsOfTheirOwn) {
    LoadFonts("8");
    // The second argument is a percentage, and at 100 the font keeps its id. An id that is not in
    // the list also comes back unchanged.
    EXPECT_EQ(cache.Sized(0, 100), 0);
    EXPECT_EQ(cache.Sized(1, 150), 1) << "a font that did not load stays as it is";
    EXPECT_EQ(cache.Sized(7, 150), 7);
    const uint16_t large = cache.Sized(0, 150);
    ASSERT_NE(large, 0);
    EXPECT_EQ(cache.Sized(0, 150), large);
    const uint16_t middle = cache.Sized(0, 125);
    EXPECT_NE(middle, large);
    const int32_t width = cache.TextWidth(0, "Two coppers");
    EXPECT_GT(cache.TextWidth(middle, "Two coppers"), width);
    // Glyph widths need not grow exactly in step with the size, so a tenth of the width is allowed
    // either way: 200 would accept 280 to 320.
    EXPECT_NEAR(cache.TextWidth(large, "Two coppers"), width * 3 / 2, width / 10);
    EXPECT_GT(cache.LineHeight(large), cache.LineHeight(0));
    cache.DrawText(0, 0, kWhite, 0, 0, "Two coppers");
    cache.DrawText(0, 0, kWhite, large, 0, "Two coppers");
    // The same string in two sizes fills two entries, because the font id is part of the key.
    EXPECT_EQ(Texts().size(), 2u);
    EXPECT_GT(SizeOf("Two coppers").second, 0);

    // Ids handed out for the old list no longer count, so the size is asked for again and judged
    // by its width, not by matching the earlier id.
    LoadFonts("8");
    const uint16_t again = cache.Sized(0, 150);
    EXPECT_NE(again, 0);
    EXPECT_NEAR(cache.TextWidth(again, "Two coppers"), width * 3 / 2, width / 10);
}

}  // namespace
