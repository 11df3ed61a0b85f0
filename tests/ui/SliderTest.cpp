#include <gtest/gtest.h>

#include "ui/Slider.h"
#include "ui/UiTest.h"

namespace {

// A 200 wide bar at (100, 50) with a 20 by 20 knob.
constexpr const char* kSlider = R"(<music x="100" y="50" bar="bar" knob="knob" knob_s="knob_s"/>)";

class SliderTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        AddImage("bar", 200, 10);
        knob = AddImage("knob", 20, 20);
        knobDrag = AddImage("knob_s", 20, 20);
    }
    Slider Loaded(int32_t value) {
        Fixture layout(kSlider);
        Slider slider;
        slider.Load(layout.root, value);
        return slider;
    }

    uint32_t knob = 0, knobDrag = 0;
};

TEST_F(SliderTest, KnobStartsAtTheInitialValue) {
    struct Case {
        int32_t value;
        int16_t knobX;
    };
    for (const Case& c : {Case{0, 100}, Case{64, 190}, Case{128, 280}, Case{1, 101}}) {
        Slider slider = Loaded(c.value);
        EXPECT_EQ(slider.value, c.value);
        EXPECT_EQ(slider.knobX, c.knobX) << c.value;
        EXPECT_EQ(slider.knobY, 50);
        EXPECT_EQ(slider.barW, 200);
        EXPECT_EQ(slider.knobH, 20);
    }
}

TEST_F(SliderTest, DragValuesAtBothEnds) {
    Slider slider = Loaded(64);
    Send(slider, Press(210, 60));
    ASSERT_TRUE(slider.dragging);

    EXPECT_TRUE(Send(slider, events::Motion(20, 60)));
    EXPECT_EQ(slider.value, 0);
    EXPECT_EQ(slider.knobX, 100);
    // The knob stops barW - knobW along, which is the top of the scale.
    EXPECT_TRUE(Send(slider, events::Motion(1000, 60)));
    EXPECT_EQ(slider.value, 128);
    EXPECT_EQ(slider.knobX, 280);
    // Grabbed 20 in from its left edge, it keeps that hold: the pointer at
    // 150 puts the knob's edge at 130, 30 of its 180 pixels of travel.
    EXPECT_TRUE(Send(slider, events::Motion(150, 60)));
    EXPECT_EQ(slider.value, 21);
    EXPECT_EQ(slider.knobX, 130);

    graphics.draws.clear();
    slider.Draw();
    ASSERT_EQ(graphics.draws.size(), 2u);
    EXPECT_EQ(graphics.draws[1].texture, knobDrag);

    EXPECT_FALSE(Send(slider, Release(900, 900)));
    EXPECT_FALSE(slider.dragging);
    // Motion still asks the owner to apply the value, which no longer moves.
    EXPECT_TRUE(Send(slider, events::Motion(300, 60)));
    EXPECT_EQ(slider.value, 21);
}

// The knob never jumps under a still pointer, a press on the bar brings
// it there, and a value set from outside moves it.
TEST_F(SliderTest, TheKnobSitsWhereItsValueIs) {
    Slider slider = Loaded(64);
    Send(slider, Press(195, 55));
    EXPECT_TRUE(Send(slider, events::Motion(195, 55)));
    EXPECT_EQ(slider.knobX, 190) << "grabbed, not moved";
    EXPECT_EQ(slider.value, 64);
    Send(slider, Release(195, 55));

    EXPECT_TRUE(Send(slider, Press(250, 55)));
    EXPECT_EQ(slider.knobX, 241) << "its middle under the pointer, to the pixel its value gives";
    EXPECT_EQ(slider.value, 100);
    EXPECT_TRUE(slider.dragging);
    Send(slider, Release(250, 55));

    slider.SetValue(200);
    EXPECT_EQ(slider.value, 128);
    EXPECT_EQ(slider.knobX, 280);
    slider.SetValue(32);
    EXPECT_EQ(slider.knobX, 145);
}

TEST_F(SliderTest, KnobBordersStartADrag) {
    struct Case {
        int x, y;
        bool drags;
    };
    // The knob of value 0 covers 100..120 by 50..70, borders included.
    const Case cases[] = {{100, 50, true},  {120, 70, true}, {110, 60, true},
                          {121, 60, false}, {99, 60, false}, {110, 71, false}};
    for (const Case& c : cases) {
        Slider slider = Loaded(0);
        // Any button can grab the knob, and the press returns false even when it does.
        EXPECT_FALSE(Send(slider, Press(c.x, c.y, SDL_BUTTON_RIGHT)));
        EXPECT_EQ(slider.dragging, c.drags) << c.x << "," << c.y;
    }
}

}  // namespace
