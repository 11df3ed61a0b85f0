/*
 * Sends SDL events to a single Button and checks the code it returns, its flags, its sound and the
 * textures it draws. The code is 0 for nothing, 1 for a drag, 2 for a left click and 3 for a right
 * click. SetUp registers the three state images and keeps their ids, which the drawing tests
 * compare with the recorded draws. The last test covers TextElement by itself, without the
 * fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/Button.h"
#include "ui/TextElement.h"
#include "ui/UiTest.h"

namespace {

using events::Motion;

// The mouse area is 10 < x < 110, 20 < y < 60.
constexpr const char* kButton =
    R"(<button x="10" y="20" w="100" h="40" img_b="b" img_s="s" img_h="h" click="click" type="0">
         <caption x="60" y="40" text="OK" font="0" r="0" g="0" b="0" r_s="250" g_s="10" b_s="10"/>
       </button>)";

class ButtonTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        normal = AddImage("b", 30, 10);
        // This image differs in size from the other two, so the size test can tell which one the
        // button measured.
        pressed = AddImage("s", 64, 32);
        hovered = AddImage("h", 30, 10);
    }
    Button Loaded(const std::string& xml = kButton) {
        Fixture layout(xml);
        Button button;
        button.Load(layout.root);
        return button;
    }
    std::vector<uint32_t> DrawnTextures() const {
        std::vector<uint32_t> ids;
        for (const auto& d : graphics.draws) ids.push_back(d.texture);
        return ids;
    }

    uint32_t normal = 0, pressed = 0, hovered = 0;
};

TEST_F(ButtonTest, ClickNeedsPressAndReleaseStrictlyInside) {
    struct Case {
        const char* what;
        std::vector<SDL_Event> events;
        int32_t last;
        std::string sound;
    };
    // Points on the edge miss: x 10 is the left border and y 60 the bottom one. (11, 21) and (109,
    // 59) are the outermost whole positions that hit, and together they show that press and
    // release need not be at the same point. Both must be inside, and the left button alone makes
    // a sound.
    const Case cases[] = {
        {"left click", {Press(50, 40), Release(50, 40)}, 2, "click"},
        {"right click",
         {Press(50, 40, SDL_BUTTON_RIGHT), Release(50, 40, SDL_BUTTON_RIGHT)},
         3,
         ""},
        {"middle click",
         {Press(50, 40, SDL_BUTTON_MIDDLE), Release(50, 40, SDL_BUTTON_MIDDLE)},
         0,
         ""},
        {"press in, move out, release out",
         {Press(50, 40), Motion(300, 300), Release(300, 300)},
         0,
         ""},
        {"press out, release in", {Press(5, 5), Release(50, 40)}, 0, ""},
        {"left border", {Press(10, 40), Release(10, 40)}, 0, ""},
        {"bottom border", {Press(50, 60), Release(50, 60)}, 0, ""},
        {"just inside the corner", {Press(11, 21), Release(109, 59)}, 2, "click"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Button button = Loaded();
        // The recorder keeps its list across cases, so without this a silent case would see the
        // click of the one before.
        audio.effectsPlayed.clear();
        int32_t result = -1;
        for (size_t i = 0; i < c.events.size(); ++i) {
            result = Send(button, c.events[i]);
            // Whatever the sequence ends in, the events before the last must report nothing.
            if (i + 1 < c.events.size()) {
                EXPECT_EQ(result, 0);
            }
        }
        EXPECT_EQ(result, c.last);
        // Both flags are down after each sequence, even where the pointer ends inside the button.
        EXPECT_FALSE(button.pressed);
        EXPECT_FALSE(button.hover);
        EXPECT_EQ(LastEffect(), c.sound);
    }
}

TEST_F(ButtonTest, InvisibleButtonIgnoresEventsAndDrawsNothing) {
    Button button;
    {
        CaptureStderr err;
        button.Load(nullptr);
        EXPECT_EQ(err.Text(), "node not found \n");
    }
    // The size is set by hand so that (50, 50) lies inside the button; being invisible is then
    // what makes it ignore the click.
    button.w = 100;
    button.h = 100;
    EXPECT_EQ(Send(button, Press(50, 50)), 0);
    EXPECT_EQ(Send(button, Release(50, 50)), 0);
    EXPECT_FALSE(button.pressed);
    button.Draw();
    EXPECT_TRUE(graphics.draws.empty());
}

TEST_F(ButtonTest, SizeComesFromThePressedImageWhenNotGiven) {
    CaptureStderr err;
    Button button = Loaded(R"(<button x="0" y="0" img_b="b" img_s="s" img_h="h" type="0"
                                        click="c"/>)");
    // Both sizes are missing, so they come from the 64 by 32 pressed image, and each missing
    // attribute is still reported.
    EXPECT_EQ(button.w, 64);
    EXPECT_EQ(button.h, 32);
    EXPECT_TRUE(button.visible);
    EXPECT_EQ(err.Text(), "attribute w not found in button\nattribute h not found in button\n");
}

TEST_F(ButtonTest, ImagesByStateAndType) {
    struct Case {
        int32_t type;
        bool press;
        std::vector<uint32_t> drawn;
    };
    // Type 0 shows the hovered image in place of the normal one, while type 1 lays it over the
    // normal one. Pressing a type 1 button replaces both with the pressed image.
    const Case cases[] = {
        {0, false, {hovered}},
        {1, false, {normal, hovered}},
        {1, true, {pressed}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " press " << c.press);
        Button button = Loaded();
        button.type = c.type;
        Send(button, Motion(50, 40));
        if (c.press) Send(button, Press(50, 40));
        graphics.draws.clear();
        button.Draw();
        EXPECT_EQ(DrawnTextures(), c.drawn);
        for (const auto& d : graphics.draws) {
            EXPECT_EQ(d.x, 10);
            EXPECT_EQ(d.y, 20);
        }
    }
    // A button that has had no pointer event draws its normal image alone.
    Button idle = Loaded();
    graphics.draws.clear();
    idle.Draw();
    EXPECT_EQ(DrawnTextures(), std::vector<uint32_t>{normal});
}

TEST_F(ButtonTest, CaptionIsDrawnLastInTheSelectedColourWhileHovered) {
    // The image test above loads no font and sees no caption among the draws; this one needs the
    // text drawn.
    LoadFont(0);
    Button button = Loaded();
    for (bool hover : {false, true}) {
        SCOPED_TRACE(hover);
        button.hover = hover;
        graphics.draws.clear();
        button.Draw();
        // One draw for the button image and one for the caption, which must come last to lie on
        // top.
        ASSERT_EQ(graphics.draws.size(), 2u);
        const uint32_t text = graphics.draws.back().texture;
        const TextEntry* entry = nullptr;
        // A draw records just a texture id, so the text and colour are looked up through the cache
        // entry that owns it.
        for (const TextEntry& e : gTextCache.entries) {
            if (!e.empty && e.texture.id == text) entry = &e;
        }
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->text, "OK");
        // The red part is r_s, 250, while hovered and r, 0, otherwise.
        EXPECT_EQ(entry->color.r, hover ? 250 : 0);
    }
}

TEST_F(ButtonTest, DraggableButtonCentresOnThePointerWhilePressed) {
    Button button = Loaded();
    button.draggable = true;
    // Being draggable is not enough: without a press the motion moves nothing and returns 0.
    EXPECT_EQ(Send(button, Motion(200, 200)), 0);
    Send(button, Press(50, 40));
    EXPECT_EQ(Send(button, Motion(200, 200)), 1);
    // Half the size is taken off the pointer position: 200 - 100 / 2 = 150 and 200 - 40 / 2 = 180.
    EXPECT_EQ(button.x, 150);
    EXPECT_EQ(button.y, 180);
    // The label stays where the layout put it.
    EXPECT_EQ(button.caption.x, 60);
    // The button has moved under the pointer, so the release falls inside it and the drag still
    // ends as a click.
    EXPECT_EQ(Send(button, Release(200, 200)), 2);
}

TEST(TextElementTest, AlignIsOptionalAndQuiet) {
    Fixture layout(R"(<t x="5" y="6" text="hi" font="1" r="1" g="2" b="3"/>)");
    TextElement text;
    // Set to something other than the default, to show that Load puts 0 back when the attribute is
    // absent.
    text.align = 2;
    CaptureStderr err;
    text.Load(layout.root);
    EXPECT_TRUE(text.enabled);
    EXPECT_EQ(text.align, 0);
    EXPECT_EQ(text.color.b, 3);
    EXPECT_EQ(err.Text(), "");

    TextElement missing;
    // A null node switches the text off without a message, whereas Button reports one.
    missing.Load(nullptr);
    EXPECT_FALSE(missing.enabled);
    EXPECT_EQ(err.Text(), "");
}

}  // namespace
