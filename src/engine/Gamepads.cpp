#include "engine/Gamepads.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstdlib>
#include <vector>

#include "engine/Input.h"

namespace {

std::vector<SDL_Joystick*> opened;
bool started = false;
uint32_t lastCheck = 0;
// What SDL 2 counted when they were opened: the layer above may leave out
// joysticks it cannot present, so the two counts need not agree.
int liveAtOpen = -1;

// The number of joysticks SDL 2 sees now, through the library the SDL 1.2
// layer loaded (already in the process: it is not loaded a second time);
// -1 where there is none.
int LiveCount() {
    static void* sdl2 = dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
    if (sdl2 == nullptr) return -1;
    using CountFn = int (*)();
    static auto count = reinterpret_cast<CountFn>(dlsym(sdl2, "SDL_NumJoysticks"));
    return count != nullptr ? count() : -1;
}

}  // namespace

namespace Gamepads {

void PreferStandardLayout() { setenv("SDL12COMPAT_USE_GAME_CONTROLLERS", "1", 0); }

int OpenAll() {
    CloseAll();
    gInput.LetGoOfPads();
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return 0;
    started = true;
    liveAtOpen = LiveCount();
    SDL_JoystickEventState(SDL_ENABLE);
    const int n = SDL_NumJoysticks();
    for (int i = 0; i < n; ++i) {
        if (SDL_Joystick* stick = SDL_JoystickOpen(i)) opened.push_back(stick);
    }
    return static_cast<int>(opened.size());
}

void Refresh(uint32_t now) {
    if (!started || now - lastCheck < 1000) return;
    lastCheck = now;
    const int live = LiveCount();
    if (live >= 0 && live != liveAtOpen) OpenAll();
}

void CloseAll() {
    for (SDL_Joystick* stick : opened) SDL_JoystickClose(stick);
    opened.clear();
    if (started) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    started = false;
}

int Count() { return static_cast<int>(opened.size()); }

}  // namespace Gamepads
