/*
 * Checks which shade a level fade has at a given moment and what it draws for it. The clock is set
 * by hand, so the fade's age is the manual time minus the time at Start.
 */
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "screens/LevelFade.h"
#include "ui/UiTest.h"

namespace {

class LevelFadeTest : public UiTest {};

// Darkest first, one shade per sixth of the time, then nothing; a fade
// that never started, or lacks its pictures, draws nothing.
TEST_F(LevelFadeTest, ShadesFollowTheClock) {
    LevelFade fade;
    EXPECT_EQ(fade.Step(), 0);
    Clock::SetManual(1000);
    fade.Start();
    const uint32_t step = LevelFade::kMs / LevelFade::kSteps;
    struct Case {
        uint32_t at;
        int shade;
    };
    // The ages sit on both sides of each change tested: step - 1 is still shade 1, step is shade
    // 2, and kMs is already over.
    for (const Case& c : std::vector<Case>{{0, 1},
                                           {step - 1, 1},
                                           {step, 2},
                                           {LevelFade::kMs - 1, LevelFade::kSteps},
                                           {LevelFade::kMs, 0},
                                           {LevelFade::kMs * 10, 0}}) {
        Clock::SetManual(1000 + c.at);
        EXPECT_EQ(fade.Step(), c.shade) << c.at;
    }

    // Starting again at 5000 puts the age back to 0, so shade 1 is due and fade_1 is the picture
    // supplied below.
    Clock::SetManual(5000);
    fade.Start();
    fade.Draw(1280, 720);
    EXPECT_TRUE(graphics.draws.empty()) << "no shade pictures loaded";
    SDL_Surface* s =
        SDL_CreateRGBSurface(SDL_SWSURFACE, 8, 8, 32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000);
    gImageCache.SetImage(ImageCache::kCommonSlot, "fade_1", s);
    fade.Draw(1280, 720);
    ASSERT_EQ(graphics.draws.size(), 1u);
    EXPECT_EQ(graphics.draws[0].w, 1280) << "stretched over the screen";
    EXPECT_EQ(graphics.draws[0].h, 720);
    gImageCache.FreeSlot(ImageCache::kCommonSlot);
}

}  // namespace
