#pragma once

#include <SDL.h>

#include <cstdint>

#include "engine/InputAction.h"

// One SDL event as the actions it stands for, by the bindings in force. The
// reading is the same wherever it is asked, so every widget that sees an
// event agrees on what it means.
struct InputEvent {
    enum Kind : uint8_t { kNothing, kPress, kRelease, kPointerMove, kPointerDown, kPointerUp };

    Kind kind = kNothing;
    // The actions pressed or released (ActionBit), none for a pointer event.
    uint32_t actions = 0;
    InputDevice device = InputDevice::kKeyboard;
    // The keyboard key of a key press or release, 0 otherwise.
    int32_t key = 0;
    // The character a key press types, 0 for none.
    uint32_t typed = 0;
    // The pad button of a pad button press or release, -1 otherwise.
    int32_t padButton = -1;
    // The mouse button of a press or release of one.
    uint8_t mouseButton = 0;
    // A menu direction held on a pad, coming again.
    bool repeat = false;

    static InputEvent Of(const SDL_Event& event);

    bool Has(InputAction action) const { return (actions & ActionBit(action)) != 0; }
    bool Pressed(InputAction action) const { return kind == kPress && Has(action); }
    bool Released(InputAction action) const { return kind == kRelease && Has(action); }
    // A press or a release of the action.
    bool Is(InputAction action) const {
        return (kind == kPress || kind == kRelease) && Has(action);
    }
    bool IsPointer() const {
        return kind == kPointerMove || kind == kPointerDown || kind == kPointerUp;
    }
    // A press of a key, a pad button or a direction, whatever it means.
    bool AnyPress() const { return kind == kPress; }
    bool IsKey() const { return device == InputDevice::kKeyboard && kind != kNothing; }
    // What went down or up, the same number for the press and its release:
    // the key, a pad button or a pad direction; 0 for anything else.
    int32_t Control() const;

    // The events the input layer makes of a pad's directions (its stick, hat
    // and d-pad buttons): one user event per change, with these codes.
    static constexpr int32_t kDirectionCode = 0x54420000;
    enum Phase : int32_t { kLetGo = 0, kPushed = 1, kRepeated = 2 };
    static SDL_Event Direction(InputAction direction, Phase phase);
};
