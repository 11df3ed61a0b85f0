/*
 * Pages a SlideShow through three slides by mouse and keyboard. The back button belongs to the
 * test and is passed to each HandleEvent and Draw call. A true result means the show should be
 * left; paging returns false and shows up in show.current. Click and Key send the input, and Drawn
 * gives the texture ids of one fresh Draw in drawing order.
 */
#include <gtest/gtest.h>

#include <string>

#include "ui/SlideShow.h"
#include "ui/UiTest.h"

namespace {

// prev covers 10..60 and next 1200..1250, both at y 600..650; back 600..700
// at y 10..60.
std::string ShowXml(const char* keyboard) {
    return std::string("<help x=\"0\" y=\"0\" keyboard=\"") + keyboard + R"(">
        <prev x="10" y="600" w="50" h="50" img_b="prev" img_s="prev" img_h="prev" type="0" click="c"/>
        <next x="1200" y="600" w="50" h="50" img_b="next" img_s="next" img_h="next" type="0" click="c"/>
        <slide img="s0"/><slide img="s1"/><slide img="s2"/>
    </help>)";
}

class SlideShowTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        for (const char* name : {"s0", "s1", "s2", "prev", "next", "back"}) AddImage(name, 8, 8);
        Fixture layout(ShowXml("true"));
        show.Load(layout.root);
        Fixture backLayout(
            R"(<back x="600" y="10" w="100" h="50" img_b="back" img_s="back" img_h="back"
                     type="0" click="c"/>)");
        back.Load(backLayout.root);
    }
    bool Click(int x, int y) {
        // The press result is kept so that leaving on either half of the click counts. The release
        // stands first in the condition below, so it is sent in any case.
        const bool pressLeaves = Send(show, Press(x, y));
        return Send(show, Release(x, y)) || pressLeaves;
    }
    bool Key(SDLKey key) { return Send(show, KeyDown(key)); }
    // Sends through the show with the back button, as its screen does.
    template <typename C>
    bool Send(C& control, const SDL_Event& event) {
        // The tracked mouse position is brought up to date before the control handles the event.
        TrackMouse(event);
        return control.HandleEvent(event, back);
    }
    std::vector<uint32_t> Drawn() {
        graphics.draws.clear();
        show.Draw(back);
        std::vector<uint32_t> ids;
        for (const auto& d : graphics.draws) ids.push_back(d.texture);
        return ids;
    }

    SlideShow show;
    Button back;
};

TEST_F(SlideShowTest, PagesWithButtonsAndKeysWithinTheSlides) {
    // The slide comes first and the buttons over it. The first slide has no previous button and
    // the last has no next button.
    EXPECT_EQ(Drawn(), (std::vector<uint32_t>{ImageId("s0"), ImageId("next"), ImageId("back")}));
    // On the first slide the hidden previous button and the left key do nothing.
    EXPECT_FALSE(Key(SDLK_LEFT));
    EXPECT_FALSE(Click(30, 620));
    EXPECT_EQ(show.current, 0);

    EXPECT_FALSE(Key(SDLK_RIGHT));
    EXPECT_EQ(show.current, 1);
    EXPECT_FALSE(Click(1220, 620));
    EXPECT_EQ(show.current, 2);
    EXPECT_EQ(Drawn(), (std::vector<uint32_t>{ImageId("s2"), ImageId("prev"), ImageId("back")}));
    // Paging stops at the last slide, by key or button, and does not wrap round to the first.
    EXPECT_FALSE(Key(SDLK_RIGHT));
    EXPECT_FALSE(Click(1220, 620));
    EXPECT_EQ(show.current, 2);

    EXPECT_FALSE(Click(30, 620));
    EXPECT_EQ(show.current, 1);
    EXPECT_FALSE(Key(SDLK_LEFT));
    EXPECT_EQ(show.current, 0);
}

TEST_F(SlideShowTest, EscapeOrBackLeavesAndArrowsNeedKeyboard) {
    EXPECT_TRUE(Key(SDLK_ESCAPE));
    // (650, 30) lies inside the back button. The show still answers after the Escape above, so
    // leaving is just a result for the caller to act on.
    EXPECT_TRUE(Click(650, 30));
    // The release of Escape does not leave; the press does.
    EXPECT_FALSE(Send(show, events::Key(false, SDLK_ESCAPE)));

    Fixture layout(ShowXml("false"));
    show.Load(layout.root);
    // Turning the keyboard off disables the arrows, but Escape and the mouse keep working.
    EXPECT_FALSE(Key(SDLK_RIGHT));
    EXPECT_EQ(show.current, 0);
    EXPECT_TRUE(Key(SDLK_ESCAPE));
    EXPECT_FALSE(Click(1220, 620));
    EXPECT_EQ(show.current, 1);
    // Loading again starts from the first slide.
    show.Load(layout.root);
    // The click above had moved the show to slide 1, so this 0 comes from the second Load.
    EXPECT_EQ(show.current, 0);
}

}  // namespace
