#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/Clock.h"

namespace {

// SDL without a window or a sound card: the dummy drivers give events,
// keyboard state, fonts and a mixer that plays into nothing. The drivers are
// forced because the SDL 1.2 layer fills in its own video driver before
// main() when none is set, and unit tests must never need a display.
class SdlEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // Test data is found from the source root, wherever the tests were
        // started.
        std::filesystem::current_path(TOLLBROOK_SOURCE_DIR);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_NOPARACHUTE), 0)
            << SDL_GetError();
        ASSERT_EQ(TTF_Init(), 0);
        audio = Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 1024) == 0;
    }
    void TearDown() override {
        Clock::UseReal();
        if (audio) Mix_CloseAudio();
        TTF_Quit();
        SDL_Quit();
    }

private:
    bool audio = false;
};

[[maybe_unused]] auto* const environment = ::testing::AddGlobalTestEnvironment(new SdlEnvironment);

}  // namespace
