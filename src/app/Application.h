#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "app/GameWindow.h"
#include "core/GameState.h"
#include "engine/MixerAudio.h"

// Start-up, the main loop and the orderly shutdown of the whole program.
class Application {
public:
    bool Init();
    // `notice` is shown on the first main menu.
    void MainLoop(const std::string& notice = {});
    void Shutdown();

    // Builds the state for a state id from what the state before it handed
    // on (the main loop's factory).
    static std::unique_ptr<GameState> MakeState(StateId id, const StateHandoff& handoff,
                                                const std::string& splashNotice = {});

    SDL_Surface* surface = nullptr;

private:
    // Opens the sound device, or says in one line that the game plays
    // without sound.
    void OpenAudio(int32_t musicVolume, int32_t effectsVolume);

    GameWindow window_;
    MixerAudio mixer_;
    bool audioOpen_ = false;
};

// Finds the game's content (the working folder, beside the executable, the
// installed data folder), makes it the working folder and decides where the
// player's files go; without content, says where it looked and how to start
// the game.
bool EnterDataRoot();
