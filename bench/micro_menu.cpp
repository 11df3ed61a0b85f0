// Micro-benchmarks of the main menu's per-event and load-time work, on the
// game's own layout (run from the repository root):
//   build/bench/micro_menu
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "engine/MousePosition.h"
#include "engine/XmlFile.h"
#include "ui/ButtonMenu.h"

namespace {

constexpr const char* kLayout = "res/layout/main_menu_l.xml";

// Builds the main button menu from the layout file, as every visit to the
// main menu does; a missing layout skips the benchmark.
bool LoadMainButtons(ButtonMenu& menu, benchmark::State& state) {
    XmlFile file(kLayout);
    const XmlNode* root = file.Root("main_menu");
    if (root == nullptr) {
        state.SkipWithError("res/layout/main_menu_l.xml has no main_menu root");
        return false;
    }
    menu.Load(root->first_node("main"));
    return true;
}

// Reading the layout file and building the main button menu from it, as
// every visit to the main menu does.
void BM_LoadMainMenuLayout(benchmark::State& state) {
    for (auto _ : state) {
        ButtonMenu menu;
        if (!LoadMainButtons(menu, state)) return;
        benchmark::DoNotOptimize(menu.buttons.data());
    }
}
BENCHMARK(BM_LoadMainMenuLayout);

// One pointer move over the menu: the mouse tracker, then every button's
// hit test. A menu sees one of these per motion event.
void BM_MenuMouseMotion(benchmark::State& state) {
    ButtonMenu menu;
    if (!LoadMainButtons(menu, state)) return;
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    Uint16 x = 0;
    for (auto _ : state) {
        event.motion.x = x;
        event.motion.y = 300;
        x = static_cast<Uint16>((x + 7) % 1280);
        TrackMouse(event);
        benchmark::DoNotOptimize(menu.HandleEvent(event));
    }
}
BENCHMARK(BM_MenuMouseMotion);

}  // namespace
