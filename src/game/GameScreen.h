#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

#include "core/GameState.h"

class Button;
class Game;

// What one sub-screen of a game does: what opening it readies, how it takes
// the player's input, what each frame does on it and how it is drawn. The
// sub-screens are rows of one table by their number, so a new sub-screen is
// a new row; what a row leaves out does nothing.
struct GameScreen {
    // Its name to scripted play and tests.
    std::string (*name)(const Game& game);
    // Readies it as it opens, while the game still shows the one before.
    void (*open)(Game& game) = [](Game&) {};
    // The player's input while it shows; `change` and `next` ask the main
    // loop for another state, as the game's own HandleEvent does.
    void (*handle)(Game& game, const SDL_Event& event, bool& change,
                   StateId& next) = [](Game&, const SDL_Event&, bool&, StateId&) {};
    // One frame while it shows.
    void (*update)(Game& game, bool& change, StateId& next) = [](Game&, bool&, StateId&) {};
    // Whether the level is drawn beneath it.
    bool overLevel = true;
    void (*draw)(Game& game) = [](Game&) {};

    // The row of sub-screen `screen`, null for a number that has none.
    static const GameScreen* Of(int32_t screen);

private:
    // The load browser's way back, to the screen that opened it.
    static Button& LoadBack(Game& game);
};
