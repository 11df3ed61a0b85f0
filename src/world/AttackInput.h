#pragma once

#include <SDL.h>

#include <string>

// The player's attack actions (Punch, Kick, Special) between two frames.
// A button held down counts once; it must be released before it counts
// again.
class AttackInput {
public:
    // Records a press or release; true while an attack is waiting.
    bool Record(const SDL_Event& event);
    // The move the pressed buttons make ("p", "k", "s", "pk", "sp", "sk"),
    // or empty when none is waiting; clears the buttons.
    std::string TakeMoveType();
    bool Pending() const { return pending_; }

private:
    bool pressed_[3] = {false, false, false};
    bool ready_[3] = {true, true, true};
    bool pending_ = false;
};
