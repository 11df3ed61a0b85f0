// Moving from the bridge to the market: reading the market's image list and
// pictures (with the loading screen shown between them), its level file,
// then its first update and draw through the recording device: with every
// picture decoded as the game does (sizes_only:0), and read for its size
// alone as headless scripted play does (sizes_only:1). Run from the
// repository root, on the default content pack:
//   build/bench/micro_change_level
#include <SDL.h>
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "core/GameState.h"
#include "engine/RecordingDevice.h"
#include "game/Game.h"

namespace {

// Sound as the game opens it, into the dummy driver, so the levels' music
// loads as it does in play.
void OpenAudio() {
    static const bool opened = [] {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        SDL_Init(SDL_INIT_AUDIO);
        Mix_Init(MIX_INIT_OGG);
        const bool open = Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 1024) == 0;
        // The mixer's thread must stop before the libraries it calls into
        // are unloaded at exit, or it now and then runs into one.
        std::atexit([] {
            Mix_CloseAudio();
            SDL_Quit();
        });
        return open;
    }();
    (void)opened;
}

void BM_ChangeLevelBridgeToMarket(benchmark::State& state) {
    OpenAudio();
    RecordingDevice device;
    device.SetSizesOnly(state.range(0) != 0);
    SetGraphics(&device);
    {
        Game game;
        if (!game.Ready() || game.CurrentLevel() != "bridge") {
            state.SkipWithError("the default content pack does not start on the bridge");
        } else {
            bool change = false;
            StateId next = kStateNone;
            for (auto _ : state) {
                if (!game.ChangeLevel("market", -1, -1)) {
                    state.SkipWithError("the market does not load");
                    break;
                }
                game.Update(change, next);
                game.Draw();
                device.Present();
                state.PauseTiming();
                game.ChangeLevel("bridge", -1, -1);
                state.ResumeTiming();
            }
        }
    }
    SetGraphics(nullptr);
}
BENCHMARK(BM_ChangeLevelBridgeToMarket)
    ->ArgName("sizes_only")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
