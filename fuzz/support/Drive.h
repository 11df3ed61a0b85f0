#pragma once

#include <SDL.h>

#include <vector>

// Key and mouse events for driving a screen after it has loaded, so what a
// layout or a story file says is also used, not only read.
namespace drive {

inline SDL_Event Key(bool down, SDLKey sym) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.type = e.type;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = sym;
    return e;
}

inline SDL_Event Click(bool down, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.type = e.type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = static_cast<Uint16>(x);
    e.button.y = static_cast<Uint16>(y);
    return e;
}

// A press and release of each key in turn, then a click in the middle of
// the screen and one at its corner.
inline std::vector<SDL_Event> Presses(std::initializer_list<SDLKey> keys) {
    std::vector<SDL_Event> out;
    for (SDLKey key : keys) {
        out.push_back(Key(true, key));
        out.push_back(Key(false, key));
    }
    for (auto [x, y] : {std::pair{640, 360}, std::pair{0, 0}}) {
        out.push_back(Click(true, x, y));
        out.push_back(Click(false, x, y));
    }
    return out;
}

}  // namespace drive
