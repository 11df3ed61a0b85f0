/*
 * Turns raw SDL events into the game's direction events and remembers what is held on a pad and
 * which kind of device was used last. Expand takes each event: stick and hat movements and pad
 * buttons bound to a direction become pushes and releases through Set, while other events mostly
 * pass on unchanged. Repeats then adds repeated pushes for directions still held. Held and
 * ControlName read the state this leaves behind, together with the key bindings, so events must go
 * through Expand for their answers to be current.
 */
#include "engine/Input.h"

#include <cstdlib>

#include "engine/Clock.h"
#include "engine/InputEvent.h"
#include "engine/KeyBindings.h"
#include "engine/KeyLabel.h"
#include "engine/Translation.h"

Input gInput;

namespace {

// Set casts these numbers to InputAction, and Held uses an action's value as an index into
// directions_, so they must keep the order of the first four actions.
constexpr int kUp = 0, kDown = 1, kRight = 2, kLeft = 3;

// The direction a pad button is bound to, or -1.
int BoundDirection(int32_t button) {
    // If a button is bound to several directions, the lowest number wins.
    for (int d = 0; d < 4; ++d) {
        if (gKeyBindings.MatchesPad(d, button)) return d;
    }
    return -1;
}

}  // namespace

// Each direction keeps one bit per source that holds it, and an event goes out only when the first
// source comes on or the last goes off. If hat and stick both hold right, there is one push;
// letting go of the hat sends nothing, and letting go of the stick then sends the release.
void Input::Set(int direction, Source source, bool on, std::vector<SDL_Event>& out) {
    Direction& d = directions_[static_cast<size_t>(direction)];
    const bool was = d.sources != 0;
    d.sources = static_cast<uint8_t>(on ? d.sources | source : d.sources & ~source);
    const bool is = d.sources != 0;
    if (was == is) return;
    if (is) d.nextRepeat = Clock::Now() + kRepeatDelayMs;
    out.push_back(InputEvent::Direction(static_cast<InputAction>(direction),
                                        is ? InputEvent::kPushed : InputEvent::kLetGo));
}

void Input::Expand(const SDL_Event& event, std::vector<SDL_Event>& out) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            last_ = InputDevice::kKeyboard;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            last_ = InputDevice::kMouse;
            break;
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP: {
            last_ = InputDevice::kPad;
            const int32_t button = event.jbutton.button;
            const bool down = event.type == SDL_JOYBUTTONDOWN;
            // Other pad actions have no entry in directions_, so Held looks them up in this set.
            if (PadButtons::IsButton(button)) buttons_.set(static_cast<size_t>(button), down);
            if (const int d = BoundDirection(button); d >= 0) {
                Set(d, kButton, down, out);
                return;
            }
            break;
        }
        case SDL_JOYAXISMOTION: {
            // The left stick; the right stick and the triggers move nothing.
            if (event.jaxis.axis > 1) return;
            const int32_t v = event.jaxis.value;
            const int towards = event.jaxis.axis == 0 ? kRight : kDown;
            const int away = event.jaxis.axis == 0 ? kLeft : kUp;
            // A side already held is measured against kLetGoZone and one not held against
            // kDeadZone, so pressing and letting go have separate thresholds.
            const bool towardsHeld = (directions_[towards].sources & kStick) != 0;
            const bool awayHeld = (directions_[away].sources & kStick) != 0;
            // Whichever is let go goes first: a flick across the centre
            // reads as a release, then a press.
            const bool towardsOn = v > (towardsHeld ? kLetGoZone : kDeadZone);
            const bool awayOn = v < -(awayHeld ? kLetGoZone : kDeadZone);
            if (towardsOn) {
                Set(away, kStick, awayOn, out);
                Set(towards, kStick, towardsOn, out);
            } else {
                Set(towards, kStick, towardsOn, out);
                Set(away, kStick, awayOn, out);
            }
            // Small movements around the centre do not count as using the pad, so the control
            // names on screen do not change because of them.
            if (std::abs(v) > kDeadZone) last_ = InputDevice::kPad;
            return;
        }
        case SDL_JOYHATMOTION: {
            const Uint8 hat = event.jhat.value;
            // A hat event carries the whole state, so all four directions are set each time; Set
            // ignores those that did not change. A diagonal holds two at once.
            Set(kUp, kHat, (hat & SDL_HAT_UP) != 0, out);
            Set(kDown, kHat, (hat & SDL_HAT_DOWN) != 0, out);
            Set(kRight, kHat, (hat & SDL_HAT_RIGHT) != 0, out);
            Set(kLeft, kHat, (hat & SDL_HAT_LEFT) != 0, out);
            if (hat != SDL_HAT_CENTERED) last_ = InputDevice::kPad;
            return;
        }
        default:
            break;
    }
    out.push_back(event);
}

// `now` must come from the same clock as Clock::Now(), which Set uses for the first delay. Only
// pad directions repeat here, since keys never reach directions_.
void Input::Repeats(uint32_t now, std::vector<SDL_Event>& out) {
    for (size_t d = 0; d < directions_.size(); ++d) {
        Direction& direction = directions_[d];
        if (direction.sources == 0 || now < direction.nextRepeat) continue;
        // One repeat a frame at most, however long the frame was.
        direction.nextRepeat = now + kRepeatIntervalMs;
        out.push_back(InputEvent::Direction(static_cast<InputAction>(d), InputEvent::kRepeated));
    }
}

// The first four actions count as held from any pad source, be it stick, hat or button; later ones
// only from their bound button.
bool Input::Held(InputAction action) const {
    const int index = static_cast<int>(action);
    if (index >= kBoundActions) return false;
    if (gKeyBindings.Held(index)) return true;
    if (index < 4) return directions_[static_cast<size_t>(index)].sources != 0;
    const int32_t pad = gKeyBindings.entries[static_cast<size_t>(index)].pad;
    // The range check comes first because bitset::test throws on an index outside the set.
    return PadButtons::IsButton(pad) && buttons_.test(static_cast<size_t>(pad));
}

std::string Input::KeyName(int32_t key) { return KeyLabel(key); }

// Confirm and back have fixed names, while the rest follow the bindings. After the mouse was used,
// the names shown are those of keys.
std::string Input::ControlName(InputAction action) const {
    switch (action) {
        case InputAction::kConfirm:
            return last_ == InputDevice::kPad ? PadButtons::DisplayName(PadButtons::kA)
                                              : KeyName(SDLK_RETURN);
        case InputAction::kBack:
            return last_ == InputDevice::kPad ? PadButtons::DisplayName(PadButtons::kB)
                                              : KeyName(SDLK_ESCAPE);
        default:
            break;
    }
    int index = static_cast<int>(action);
    // A menu direction is shown as its walking direction.
    if (index >= static_cast<int>(InputAction::kMenuUp)) {
        // The menu action two after kMenuUp becomes index 2, which is right.
        index -= static_cast<int>(InputAction::kMenuUp);
    }
    if (index < 0 || index >= kBoundActions) return "";
    const KeyBinding& binding = gKeyBindings.entries[static_cast<size_t>(index)];
    if (last_ == InputDevice::kPad) return PadButtons::DisplayName(binding.pad);
    return KeyName(KeyBindings::IsKey(binding.key) ? binding.key : binding.alt);
}

// Clears the state without sending releases. The last device stays as it was, which is the
// difference from Reset.
void Input::LetGoOfPads() {
    directions_ = {};
    buttons_.reset();
}

void Input::Reset() {
    directions_ = {};
    buttons_.reset();
    last_ = InputDevice::kKeyboard;
}
