#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "core/DisplaySettings.h"
#include "core/GameFolders.h"
#include "core/LoadingScreen.h"
#include "engine/Clock.h"
#include "engine/TextCache.h"
#include "engine/Translation.h"
#include "support/FreshServices.h"
#include "support/RecordingGraphics.h"
#include "support/TestFiles.h"

namespace {

// The loading screen reads its pictures from fixed paths under res/; the
// tests give it its own res/ by working inside a temporary folder.
class LoadingScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir.WriteImage("res/gfx/load/loading.png", 64, 32);
        for (int i = 1; i <= 4; ++i) {
            dir.WriteImage("res/gfx/load/load_" + std::to_string(i) + ".png", 200, 100);
        }
        home = std::filesystem::current_path();
        std::filesystem::current_path(dir.Path(""));
        screen.Load();
        std::filesystem::current_path(home);
        Clock::SetManual(10000);
    }
    void TearDown() override {
        Clock::UseReal();
        screen.FreeAll();
    }

    // Draws one loading frame; returns which animation frame was shown.
    int Show() {
        gpu.draws.clear();
        screen.DrawFrame();
        for (int i = 0; i < 4; ++i) {
            if (gpu.draws.size() == 2 && gpu.draws[1].texture == screen.frames[i].id) return i;
        }
        return -1;
    }

    RecordingGraphics gpu;
    TempDir dir;
    std::filesystem::path home;
    LoadingScreen screen;
};

TEST_F(LoadingScreenTest, AnimationIsCentredAboveTheBottom) {
    screen.DrawFrame();
    ASSERT_EQ(gpu.draws.size(), 2u);
    EXPECT_EQ(gpu.draws[0].texture, screen.background.id);
    EXPECT_EQ(gpu.draws[0].x, 0);
    EXPECT_EQ(gpu.draws[0].y, 0);
    EXPECT_EQ(gpu.draws[0].w, 64);  // at its own size, not stretched
    EXPECT_EQ(gpu.draws[1].texture, screen.frames[0].id);
    EXPECT_EQ(gpu.draws[1].x, 540);
    EXPECT_EQ(gpu.draws[1].y, 590);
    EXPECT_EQ(gpu.presents, 1);
}

TEST_F(LoadingScreenTest, FrameAdvancesOnlyAfterMoreThan125Milliseconds) {
    EXPECT_EQ(Show(), 0);  // starts the timer
    Clock::Advance(100);
    EXPECT_EQ(Show(), 0);
    Clock::Advance(25);  // exactly 125: not yet
    EXPECT_EQ(Show(), 0);
    Clock::Advance(5);
    EXPECT_EQ(Show(), 0);  // 130: the change shows at the following call
    EXPECT_EQ(Show(), 1);  // and that call starts the next interval
    Clock::Advance(126);
    EXPECT_EQ(Show(), 1);
    Clock::Advance(200);
    EXPECT_EQ(Show(), 2);
    Clock::Advance(200);
    EXPECT_EQ(Show(), 2);
    Clock::Advance(200);
    EXPECT_EQ(Show(), 3);
    Clock::Advance(200);
    EXPECT_EQ(Show(), 3);
    Clock::Advance(200);
    EXPECT_EQ(Show(), 0);  // after the fourth frame comes the first
}

// The word under the title is written over the picture, centred on it, in
// the player's language.
TEST_F(LoadingScreenTest, TheWordUnderTheTitleIsWrittenInThePlayersLanguage) {
    FreshServices services;
    gTextCache.LoadFonts("res/fonts/fonts.xml");
    gTranslation.SetCatalogueRoots({ExecutableDir() + "/locale"});
    ASSERT_TRUE(gTranslation.SetLanguage("de"));
    services.graphics.draws.clear();
    screen.DrawFrame();
    ASSERT_EQ(services.graphics.draws.size(), 3u) << "background, word, animation";
    const TextEntry* word = nullptr;
    for (const TextEntry& entry : gTextCache.entries) {
        if (!entry.empty && entry.text == "Wird geladen") word = &entry;
    }
    ASSERT_NE(word, nullptr);
    const auto& drawn = services.graphics.draws[1];
    EXPECT_EQ(drawn.texture, word->texture.id);
    EXPECT_NEAR(drawn.x + drawn.w / 2.0, screen.background.w / 2.0, 1.0);
}

}  // namespace
