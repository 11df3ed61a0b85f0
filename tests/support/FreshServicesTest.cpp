/*
 * Checks that FreshServices isolates tests, by changing many services under one object and reading
 * them back under the next. Scopes drive the first test: each closing brace runs the destructor's
 * reset before another object is built. The second test checks that shipped files can be found.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/DisplaySettings.h"
#include "core/GameState.h"
#include "core/ResourcePaths.h"
#include "engine/Clock.h"
#include "engine/ImageCache.h"
#include "engine/KeyBindings.h"
#include "engine/Keyboard.h"
#include "engine/MousePosition.h"
#include "engine/TextCache.h"
#include "story/OpinionLimits.h"
#include "support/FakeStore.h"
#include "support/FreshServices.h"
#include "support/TestFiles.h"

namespace {

// What one test leaves behind is gone for the next.
TEST(FreshServicesTest, UndoesWhatATestChanged) {
    // The object lives only inside the lambda, so this is the first number after a fresh seed, to
    // compare with the last line.
    const int firstRandom = [] {
        FreshServices services;
        return std::rand();
    }();
    {
        FreshServices services;
        // Declared after the services, so it is destroyed first and removes itself as the store
        // before they reset.
        FakeStore store;
        gDisplaySettings.framesPerSecond = 30;
        gResourcePaths.saveDir = "elsewhere/";
        gKeyBindings.entries[KeyBindings::kUp].key = SDLK_UP;
        Keyboard::SetDown(SDLK_UP, true);
        // Proves the changed binding and key really took effect, or the checks after the reset
        // would show nothing.
        EXPECT_TRUE(gKeyBindings.Held(KeyBindings::kUp));
        gMousePosition.hoverX = 12;
        gOpinionMax = 9;
        Clock::Advance(500);
        EXPECT_EQ(Clock::Now(), FreshServices::kStartTime + 500);
        SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 2, 2, 32, 0xFF, 0xFF00, 0xFF0000, 0);
        gImageCache.SetImage(ImageCache::kCommonSlot, "left_behind", s);
        std::filesystem::current_path(std::filesystem::temp_directory_path());
        std::rand();
    }
    // Built only after the block above has closed, so two sets of services never overlap.
    FreshServices services;
    EXPECT_EQ(gDisplaySettings.framesPerSecond, 60);
    EXPECT_EQ(gResourcePaths.saveDir, "save/");
    EXPECT_EQ(gKeyBindings.entries[KeyBindings::kUp].key, 0);
    EXPECT_FALSE(Keyboard::IsDown(SDLK_UP));
    EXPECT_EQ(gMousePosition.hoverX, 0);
    EXPECT_EQ(gOpinionMax, kDefaultOpinionMax);
    EXPECT_EQ(SteamUserStats(), nullptr);
    EXPECT_EQ(Clock::Now(), FreshServices::kStartTime);
    EXPECT_FALSE(gImageCache.Has(ImageCache::kCommonSlot, "left_behind"));
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(SourceRoot()));
    EXPECT_EQ(std::rand(), firstRandom);
}

// No FreshServices is made here, so the plain relative path relies on the working directory that
// the test environment sets at the start and each reset restores.
TEST(FreshServicesTest, FindsTestDataFromTheSourceRoot) {
    EXPECT_TRUE(std::filesystem::is_regular_file(SourcePath("res/default.xml")));
    EXPECT_TRUE(std::filesystem::is_regular_file("res/default.xml"));
}

}  // namespace
