/*
 * Answers key queries from SDL's table or, in scripted mode, from a bitset that SetDown fills,
 * with one flag choosing the source.
 */
#include "engine/Keyboard.h"

#include <SDL.h>

#include <bitset>

namespace {
bool scripted = false;
std::bitset<SDLK_LAST> held;

// Refusing 0 means a binding left at its default never counts as held; the upper bound keeps test
// and set inside the bitset.
bool Known(int32_t key) { return key > 0 && key < SDLK_LAST; }
}  // namespace

namespace Keyboard {

bool IsDown(int32_t key) {
    if (!Known(key)) return false;
    if (scripted) return held.test(static_cast<size_t>(key));
    int count = 0;
    const Uint8* state = SDL_GetKeyState(&count);
    return state != nullptr && key < count && state[key] != 0;
}

void UseScripted() {
    scripted = true;
    held.reset();
}

void UseReal() {
    scripted = false;
    held.reset();
}

bool IsScripted() { return scripted; }

void SetDown(int32_t key, bool down) {
    if (scripted && Known(key)) held.set(static_cast<size_t>(key), down);
}

}  // namespace Keyboard
