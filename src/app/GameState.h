#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

// Ids of the states the main loop can build, and its two special requests.
using StateId = int32_t;
inline constexpr StateId kStateSplash = -1;
inline constexpr StateId kStateMainMenu = 0;
inline constexpr StateId kStateNewGame = 1;
inline constexpr StateId kStateLoadGame = 2;
inline constexpr StateId kStateNone = -2;
inline constexpr StateId kStateQuit = -3;

// One screen driven by the main loop. A state asks for another by setting
// `change` and `next`; the loop deletes it and builds the next one at the
// start of the following frame, so a state never deletes itself.
class GameState {
public:
    virtual void HandleEvent(const SDL_Event& event, bool& change, StateId& next) = 0;
    virtual void Update(bool& change, StateId& next) = 0;
    virtual void Draw() = 0;
    virtual ~GameState() = default;
};

// The saved game that state 2 loads; set by the save browser and Continue.
extern std::string gSelectedSavePath;
// A word for the player that the main menu shows on its main screen until
// the player moves on, such as a saved game that could not be loaded.
extern std::string gMenuNotice;
// 0 Easy, 1 Normal, 2 Hard, 3 Insane: the difficulty of the game being played.
extern int gDifficulty;
