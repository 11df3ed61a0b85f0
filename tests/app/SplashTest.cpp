/*
 * Drives the splash by hand, one Update and one Draw at a time, against graphics that record draws
 * and uploads. The first round may only show the picture; the second Update loads the shared
 * resources and asks for the main menu. A further test checks the notice handed on to that menu.
 */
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
    // The resource lists are replaced by tiny ones with one picture, named mouse, one font, and no
    // menu pictures or sounds, so that what gets loaded can be checked.
    void SetUp() override {
        gResourcePaths.common =
            dir.Write("common.xml", "<res><image name=\"mouse\" path=\"" +
                                        dir.WriteImage("mouse.bmp", 16, 16) + "\"/></res>");
        gResourcePaths.mainMenuImages = dir.Write("menu.xml", "<res/>");
        gResourcePaths.soundEffects = dir.Write("effects.xml", "<effects/>");
        gResourcePaths.fonts = dir.Write(
            "fonts.xml",
            R"(<fonts cache_size="5"><font id="2" path="res/fonts/DejaVuSans.ttf" size="12"/></fonts>)");
    }
    void TearDown() override {
        // The caches are global and outlive the fixture. They are emptied here, while gpu still
        // exists, so that no entry reaches the next test.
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

    // Frame 1: the picture and its word, written rather than painted so it
    // reads in the player's language; nothing else is loaded yet.
    EXPECT_FALSE(splash.LastPictureShown());
    splash.Update(change, next);
    EXPECT_FALSE(change);
    EXPECT_FALSE(gImageCache.Has(ImageCache::kCommonSlot, "mouse"));
    splash.Draw();
    ASSERT_EQ(gpu.draws.size(), 2u);
    EXPECT_EQ(gpu.draws[0].texture, splash.image.id);
    const TextEntry* word = nullptr;
    for (const TextEntry& e : gTextCache.entries) {
        if (e.text == "P  R  E  S  E  N  T  S") word = &e;
    }
    // Fatal, since the next check reads through the pointer.
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(gpu.draws[1].texture, word->texture.id);

    // Frame 2: the common resources load while the picture stays up, and
    // the card need not be drawn again.
    EXPECT_TRUE(splash.LastPictureShown());
    splash.Update(change, next);
    EXPECT_TRUE(change);
    EXPECT_EQ(next, kStateMainMenu);
    // Five is the cache_size in the font list of SetUp.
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
    // The same handoff is used again: a splash without a notice has to clear the old one.
    Splash().HandOff(handoff);
    EXPECT_EQ(handoff.menuNotice, "");
}

}  // namespace
