/*
 * Gathers attack presses until they are taken as one move, so buttons pressed in separate events
 * can combine into a pair.
 */
#include "world/AttackInput.h"

#include "engine/KeyBindings.h"

bool AttackInput::Record(const SDL_Event& event) {
    static constexpr int kButtons[3] = {KeyBindings::kAttack1, KeyBindings::kAttack2,
                                        KeyBindings::kAttack3};
    if (event.type == SDL_KEYDOWN) {
        for (int i = 0; i < 3; ++i) {
            // The ready flag filters out repeated key-down events from a button that is held.
            if (ready_[i] && gKeyBindings.Matches(kButtons[i], event.key.keysym.sym)) {
                pressed_[i] = true;
                ready_[i] = false;
                pending_ = true;
                return true;
            }
        }
    } else if (event.type == SDL_KEYUP) {
        for (int i = 0; i < 3; ++i) {
            if (gKeyBindings.Matches(kButtons[i], event.key.keysym.sym)) ready_[i] = true;
        }
    }
    // Returned for unrelated events too, so the answer stays true until the move is taken.
    return pending_;
}

std::string AttackInput::TakeMoveType() {
    if (!pending_) return "";
    std::string type;
    // Pairs are tested before the single buttons they contain. With all three pressed, this first
    // pair wins and gives "pk".
    if (pressed_[0] && pressed_[1]) {
        type = "pk";
    } else if (pressed_[0] && pressed_[2]) {
        type = "sp";
    } else if (pressed_[0]) {
        type = "p";
    } else if (pressed_[1] && pressed_[2]) {
        type = "sk";
    } else if (pressed_[1]) {
        type = "k";
    } else if (pressed_[2]) {
        type = "s";
    }
    for (int i = 0; i < 3; ++i) {
        pressed_[i] = false;
        ready_[i] = true;
    }
    pending_ = false;
    return type;
}
