#pragma once

#include <SDL.h>

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/InputAction.h"
#include "engine/PadButtons.h"

// The input layer's memory between events: which pad buttons and directions
// are held, when a held menu direction comes again, and which device the
// player used last. The main loop passes every SDL event through Expand and
// asks for the repeats once a frame; screens read each resulting event with
// InputEvent::Of.
class Input {
public:
    // How far a stick must lean before it counts, and how far back it must
    // come before it is let go: a worn stick that rests a little off centre
    // does not walk, and one held at the edge does not flicker.
    static constexpr int32_t kDeadZone = 12000;
    static constexpr int32_t kLetGoZone = 8000;
    // A held pad direction moves a menu again after this long, then at the
    // interval, as a keyboard's own repeat would.
    static constexpr uint32_t kRepeatDelayMs = 400;
    static constexpr uint32_t kRepeatIntervalMs = 120;

    // The events a screen gets for one SDL event, appended to `out`: the
    // stick, hat and the buttons bound to the directions become presses and
    // releases of the directions; anything else passes as it is.
    void Expand(const SDL_Event& event, std::vector<SDL_Event>& out);
    // The repeats of held pad directions due at `now` (the settable clock).
    void Repeats(uint32_t now, std::vector<SDL_Event>& out);

    // Whether a bound action is held, on the keyboard or on a pad.
    bool Held(InputAction action) const;
    InputDevice LastDevice() const { return last_; }
    // What to call the action's control on screen, for the device used last:
    // the key's name, or the pad button's.
    std::string ControlName(InputAction action) const;
    static std::string KeyName(int32_t key);

    // Nothing held, the keyboard last: a new game or test starts here.
    void Reset();
    // Nothing held on any pad: the pads were opened again, and one pulled
    // out while held must not walk the player on for ever.
    void LetGoOfPads();

private:
    enum Source : uint8_t { kStick = 1, kHat = 2, kButton = 4 };
    struct Direction {
        uint8_t sources = 0;
        uint32_t nextRepeat = 0;
    };
    void Set(int direction, Source source, bool on, std::vector<SDL_Event>& out);

    std::array<Direction, 4> directions_{};
    std::bitset<PadButtons::kCount> buttons_;
    InputDevice last_ = InputDevice::kKeyboard;
};

extern Input gInput;
