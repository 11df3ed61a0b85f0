/*
 * Checks which portrait a speaker gets for an opinion, where it is drawn, and how long a notice
 * about an opinion change stays up. SetUp loads one layout with two portrait positions and a
 * notice delay of 500. Notify only asks for a notice; the next Draw starts its time, so the timing
 * test depends on the order of both calls and of the clock steps.
 */
#include <string>

#include "engine/Clock.h"
#include "story/Person.h"
#include "story/SpeakerDisplay.h"
#include "ui/UiTest.h"

namespace {

class SpeakerDisplayTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        LoadFont(0);
        person_.name = "Keeper";
        person_.img = "keeper";
        person_.img_f = "keeper_f";
        person_.img_e = "keeper_e";
        AddImage("keeper", 20, 20);
        XmlFile file;
        ASSERT_TRUE(file.LoadText(
            "<character><image><pos x=\"10\" y=\"20\"/><alt x=\"900\" y=\"20\"/></image>"
            "<name font=\"0\" r=\"1\" g=\"2\" b=\"3\"><pos x=\"60\" y=\"200\"/></name>"
            "<notify delay=\"500\" font=\"0\"><pos x=\"10\" y=\"230\"/></notify></character>"));
        speaker_.Load(file.Root("character"));
    }

    // Draws a frame to find out, so a call can itself start the time of a waiting notice.
    bool NoticeShown(const char* text) {
        graphics.draws.clear();
        speaker_.Draw(person_, false);
        return !TextDraws(text).empty();
    }

    Person person_;
    SpeakerDisplay speaker_;
};

TEST_F(SpeakerDisplayTest, PortraitThresholds) {
    struct Case {
        int32_t opinion;
        const char* portrait;
    };
    // Up to 33 gives img_e, 34 to 74 gives img, and 75 upwards gives img_f. Portrait returns a
    // name, so the two pictures that were never added do not matter here.
    for (const Case& c :
         {Case{33, "keeper_e"}, Case{34, "keeper"}, Case{74, "keeper"}, Case{75, "keeper_f"}}) {
        person_.opinion.Set(c.opinion);
        EXPECT_EQ(SpeakerDisplay::Portrait(person_), c.portrait) << c.opinion;
    }
    person_.opinion.Set(50);
    speaker_.Draw(person_, true);
    // True as the second argument of Draw selects the "alt" position, x 900 instead of 10.
    EXPECT_TRUE(graphics.DrewAt(TextureKind::kImage, "keeper", 900, 20));
    EXPECT_FALSE(TextDraws("Keeper").empty());
}

// The notice runs on the clock from the first draw after it was asked for,
// and there is none before the first request.
TEST_F(SpeakerDisplayTest, NoticeTiming) {
    Clock::SetManual(0);
    EXPECT_FALSE(NoticeShown("No change!"));
    speaker_.Notify(5);
    Clock::Advance(300);  // waiting before the first draw does not count
    EXPECT_TRUE(NoticeShown("Opinion increased!"));
    Clock::Advance(499);
    EXPECT_TRUE(NoticeShown("Opinion increased!"));
    // Asked for at 799 and first drawn at 1199, so it is still up at 1698 and gone at 1699, when
    // the full 500 have passed. The sign of the number picks the text.
    speaker_.Notify(-3);  // a second notice restarts the time
    Clock::Advance(400);
    EXPECT_TRUE(NoticeShown("Opinion decreased!"));
    Clock::Advance(499);
    EXPECT_TRUE(NoticeShown("Opinion decreased!"));
    Clock::Advance(1);
    EXPECT_FALSE(NoticeShown("Opinion decreased!"));
    speaker_.Notify(0);
    EXPECT_TRUE(NoticeShown("No change!"));
}

}  // namespace
