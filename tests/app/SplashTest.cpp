#include <gtest/gtest.h>

#include "app/Splash.h"
#include "core/LoadingScreen.h"
#include "core/ResourcePaths.h"
#include "engine/AudioPlayer.h"
#include "engine/ImageCache.h"
#include "engine/TextCache.h"
#include "support/RecordingGraphics.h"
#include "support/TestFiles.h"

namespace {

class SplashTest : public ::testing::Test {
protected:
    void SetUp() override {
        gResourcePaths.common =
            dir.Write("common.xml", "<res><image name=\"mouse\" path=\"" +
                                        dir.WriteImage("mouse.bmp", 16, 16) + "\"/></res>");
        gResourcePaths.mainMenuImages = dir.Write("menu.xml", "<res/>");
        gResourcePaths.soundEffects = dir.Write("effects.xml", "<effects/>");
        gResourcePaths.fonts = dir.Write(
            "fonts.xml",
            R"(<fonts cache_size="5"><font id="0" path="res/fonts/DejaVuSans.ttf" size="12"/></fonts>)");
    }
    void TearDown() override {
        gImageCache.FreeAll();
        gAudioPlayer.FreeAll();
        gTextCache.FreeAll();
        gLoadingScreen.FreeAll();
        gResourcePaths = ResourcePaths{};
    }

    RecordingGraphics gpu;
    TempDir dir;
};

TEST_F(SplashTest, LoadsBehindTheSecondFrameThenHandsOverToTheMenu) {
    Splash splash;
    bool change = false;
    StateId next = kStateNone;

    // Frame 1: only the picture.
    EXPECT_FALSE(splash.LastPictureShown());
    splash.Update(change, next);
    EXPECT_FALSE(change);
    EXPECT_TRUE(gTextCache.entries.empty());
    splash.Draw();
    ASSERT_EQ(gpu.draws.size(), 1u);
    EXPECT_EQ(gpu.draws[0].texture, splash.image.id);

    // Frame 2: the common resources load while the picture stays up, and
    // the card need not be drawn again.
    EXPECT_TRUE(splash.LastPictureShown());
    splash.Update(change, next);
    EXPECT_TRUE(change);
    EXPECT_EQ(next, kStateMainMenu);
    EXPECT_EQ(gTextCache.entries.size(), 5u);
    EXPECT_TRUE(gImageCache.Has(ImageCache::kCommonSlot, "mouse"));
    const size_t uploads = gpu.sizes.size();

    // Loading happens once, however often the state is updated.
    change = false;
    splash.Update(change, next);
    EXPECT_TRUE(change);
    EXPECT_EQ(gpu.sizes.size(), uploads);
}

TEST_F(SplashTest, PassesItsNoticeOnToTheMainMenu) {
    StateHandoff handoff;
    Splash("Tollbrook crashed last time").HandOff(handoff);
    EXPECT_EQ(handoff.menuNotice, "Tollbrook crashed last time");
    Splash().HandOff(handoff);
    EXPECT_EQ(handoff.menuNotice, "");
}

}  // namespace
