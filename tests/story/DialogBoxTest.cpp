#include <string>
#include <vector>

#include "core/ReadingSettings.h"
#include "engine/Clock.h"
#include "engine/TextCache.h"
#include "story/DialogBox.h"
#include "ui/UiTest.h"

namespace {

class DialogBoxTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The layout gives no size for the box; its 200 by 100 comes from this image, which
        // therefore has to exist before the layout is loaded.
        AddImage("box", 200, 100);
        XmlFile file;
        ASSERT_TRUE(file.LoadText(
            "<dialogbox><dialog line_width=\"30\" line_height=\"20\" font=\"0\" bg=\"box\" "
            "r=\"0\" g=\"0\" b=\"0\"><pos x=\"100\" y=\"500\"/><alt x=\"600\" y=\"50\"/>"
            "<offset x=\"10\" y=\"12\"/></dialog></dialogbox>"));
        box_.Load(file.Root("dialogbox"));
    }

    // Returns the answer to the last event only; a confirmation by an earlier one is overwritten.
    bool Feed(const std::vector<SDL_Event>& events) {
        bool confirmed = false;
        for (const SDL_Event& event : events) confirmed = Send(box_, event);
        return confirmed;
    }

    DialogBox box_;
};

TEST_F(DialogBoxTest, LoadsLayout) {
    EXPECT_EQ(box_.w, 200);
    EXPECT_EQ(box_.h, 100);
    EXPECT_EQ(box_.altX, 600);
    EXPECT_EQ(box_.offsetY, 12);
    box_.Draw(true, "");
    EXPECT_TRUE(graphics.DrewAt(TextureKind::kImage, "box", 600, 50));
}

// A width in characters stands for that many of the font's average advance;
// one in pixels, where given, is taken as it is.
TEST_F(DialogBoxTest, WrapWidthInCharactersOrPixels) {
    LoadFont(0);
    const int32_t advance = gTextCache.AverageAdvance(0);
    ASSERT_GT(advance, 0);
    EXPECT_EQ(box_.WrapWidth(), 30 * advance);
    XmlFile file;
    ASSERT_TRUE(file.LoadText(
        "<dialogbox><dialog line_width=\"30\" text_width=\"150\" font=\"0\" bg=\"box\">"
        "<pos x=\"0\" y=\"0\"/><offset x=\"0\" y=\"0\"/></dialog></dialogbox>"));
    DialogBox pixels;
    pixels.Load(file.Root("dialogbox"));
    EXPECT_EQ(pixels.WrapWidth(), 150);
    pixels.Draw(false, "one two three four five six seven eight nine ten");
    size_t lines = 0;
    for (const TextEntry& entry : gTextCache.entries) {
        if (entry.empty) continue;
        ++lines;
        EXPECT_LE(gTextCache.TextWidth(0, entry.text), 150) << entry.text;
    }
    EXPECT_GT(lines, 1u);
}

// What confirms the box: the result of the last event of each row.
TEST_F(DialogBoxTest, ConfirmationTable) {
    using events::Button;
    using events::Key;
    struct Case {
        const char* what;
        bool alt;
        std::vector<SDL_Event> events;
        bool confirmed;
    };
    // At its normal place the box covers x 100 to 299 and y 500 to 599, so (299, 599) is the last
    // point inside and x 300 is already outside. The other place starts at (600, 50). Key and
    // mouse share one pressed state, which is why a press of one can be completed by the release
    // of the other.
    const Case cases[] = {
        {"key down, key up", false, {Key(true, SDLK_RETURN), Key(false, SDLK_RETURN)}, true},
        {"key up alone", false, {Key(false, SDLK_RETURN)}, false},
        {"another key", false, {Key(true, SDLK_a), Key(false, SDLK_a)}, false},
        {"click inside", false, {Button(true, 100, 500), Button(false, 299, 599)}, true},
        {"down inside, up outside",
         false,
         {Button(true, 150, 550), Button(false, 300, 550)},
         false},
        {"cancelled press stays cancelled",
         false,
         {Button(true, 150, 550), Button(false, 10, 10), Button(false, 150, 550)},
         false},
        {"key down, mouse up on the box",
         false,
         {Key(true, SDLK_RETURN), Button(false, 150, 550)},
         true},
        {"mouse down, key up", false, {Button(true, 150, 550), Key(false, SDLK_RETURN)}, true},
        {"right edge is outside", false, {Button(true, 300, 550), Button(false, 300, 550)}, false},
        {"normal place while drawn at the other",
         true,
         {Button(true, 150, 550), Button(false, 150, 550)},
         false},
        {"the other place", true, {Button(true, 650, 100), Button(false, 650, 100)}, true},
    };
    for (const Case& c : cases) {
        // One box serves all rows, so a press left over from one row could confirm the next.
        box_.pressed = false;
        box_.Draw(c.alt, "text");
        EXPECT_EQ(Feed(c.events), c.confirmed) << c.what;
    }
}

// At a text speed the line appears a letter at a time by the game's clock;
// a confirmation shows it whole and marks it, the next one goes on.
TEST_F(DialogBoxTest, ALineAppearsLetterByLetterAndActivateShowsItWhole) {
    LoadFont(0);
    gReadingSettings.textSpeed = 20;
    box_.letterByLetter = true;
    const auto drawn = [this](const std::string& text) {
        graphics.draws.clear();
        box_.Draw(false, "Hello there");
        return !TextDraws(text).empty();
    };
    EXPECT_FALSE(drawn("H"));
    Clock::Advance(100);
    EXPECT_TRUE(drawn("He"));
    EXPECT_FALSE(box_.Complete());
    EXPECT_FALSE(Feed({events::Key(true, SDLK_RETURN), events::Key(false, SDLK_RETURN)}));
    EXPECT_TRUE(drawn("Hello there"));
    EXPECT_TRUE(box_.Complete());
    EXPECT_TRUE(Feed({events::Key(true, SDLK_RETURN), events::Key(false, SDLK_RETURN)}));
    // The same words shown again start from their first letter.
    EXPECT_FALSE(drawn("H"));
    // Instant, the line is whole at once and one confirmation goes on.
    gReadingSettings.textSpeed = 0;
    EXPECT_TRUE(drawn("Hello there"));
    EXPECT_TRUE(Feed({events::Key(true, SDLK_RETURN), events::Key(false, SDLK_RETURN)}));
}

// Text taller than the box at a large text size goes a page at a time: no
// line is drawn below the box's picture, and each confirmation turns a page
// until the last.
TEST_F(DialogBoxTest, TextTallerThanTheBoxGoesAPageAtATime) {
    LoadFont(0);
    gReadingSettings.textSize = 150;
    const std::string text =
        "one two three four five six seven eight nine ten eleven twelve thirteen fourteen "
        "fifteen sixteen seventeen eighteen nineteen twenty twenty-one twenty-two twenty-three";
    const size_t lines = gTextCache.Wrap(box_.DrawnFont(), box_.WrapWidth(), text).size();
    // 100 high, the text 12 below its top, 30 between lines: two a page.
    ASSERT_EQ(box_.DrawnLineHeight(), 30);
    ASSERT_GT(lines, 4u);
    const size_t pages = (lines + 1) / 2;
    size_t shown = 0;
    for (size_t page = 0; page < pages; ++page) {
        SCOPED_TRACE(page);
        graphics.draws.clear();
        box_.Draw(false, text);
        size_t onPage = 0;
        for (const auto& draw : graphics.draws) {
            if (draw.y < 500 + 12) continue;  // the box's own picture
            EXPECT_LE(draw.y + 30, 500 + 100);
            ++onPage;
        }
        EXPECT_GE(onPage, 1u);
        EXPECT_LE(onPage, 2u);
        shown += onPage;
        const bool last = page + 1 == pages;
        EXPECT_EQ(Feed({events::Key(true, SDLK_RETURN), events::Key(false, SDLK_RETURN)}), last);
    }
    EXPECT_EQ(shown, lines);
}

}  // namespace
