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

// What a state leaves for the one it asked for: the saved game to load, the
// difficulty of a new game, a word for the main menu. The main loop keeps it
// between the two and starts each request with a fresh one, so nothing of an
// earlier request lingers.
struct StateHandoff {
    std::string savePath;
    // 0 Easy, 1 Normal, 2 Hard, 3 Insane.
    int32_t difficulty = 1;
    // Shown on the main menu's main screen until the player moves on, such
    // as a saved game that could not be loaded.
    std::string menuNotice;
    // The story came to its end: the main menu opens on the credits' roll.
    bool rollCredits = false;
};

// One screen driven by the main loop. A state asks for another by setting
// `change` and `next`; the loop deletes it and builds the next one at the
// start of the following frame, so a state never deletes itself.
class GameState {
public:
    virtual void HandleEvent(const SDL_Event& event, bool& change, StateId& next) = 0;
    virtual void Update(bool& change, StateId& next) = 0;
    virtual void Draw() = 0;
    // Just before the loop deletes it for the state it asked for: what that
    // state needs to know.
    virtual void HandOff(StateHandoff& /*handoff*/) const {}
    // True when the picture on screen may stand as this state's last: a
    // change it asks for then goes to the next state without drawing this
    // one once more.
    virtual bool LastPictureShown() const { return false; }
    virtual ~GameState() = default;
};
