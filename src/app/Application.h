#pragma once

#include <SDL.h>

#include <memory>

#include "app/GameState.h"

// Start-up, the main loop and the orderly shutdown of the whole program.
class Application {
public:
    bool Init();
    void MainLoop();
    void Shutdown();

    // Builds the state for a state id (the main loop's factory).
    static std::unique_ptr<GameState> MakeState(StateId id);

    SDL_Surface* surface = nullptr;
};
