/*
 * Collects attack presses over successive events until they are taken as one move, so buttons
 * pressed in separate events can combine. Record latches presses, and a release does not withdraw
 * one. TakeMoveType turns the latched set into a code and clears it.
 */
#include "world/AttackInput.h"

#include "engine/InputEvent.h"

bool AttackInput::Record(const SDL_Event& event) {
    const InputEvent in = InputEvent::Of(event);
    static constexpr InputAction kButtons[3] = {InputAction::kPunch, InputAction::kKick,
                                                InputAction::kSpecial};
    if (in.kind == InputEvent::kPress) {
        for (int i = 0; i < 3; ++i) {
            // One event latches at most one button: the first ready match in array order.
            if (ready_[i] && in.Has(kButtons[i])) {
                pressed_[i] = true;
                ready_[i] = false;
                pending_ = true;
                return true;
            }
        }
    } else if (in.kind == InputEvent::kRelease) {
        for (int i = 0; i < 3; ++i) {
            if (in.Has(kButtons[i])) ready_[i] = true;
        }
    }
    return pending_;
}

std::string AttackInput::TakeMoveType() {
    if (!pending_) return "";
    std::string type;
    // Pairs come before their single buttons; with all three latched this gives "pk" and the
    // special is dropped.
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
