/*
 * Translates an SDL event into an InputEvent and builds the user events that carry a pad
 * direction. Of reads keys and pad buttons through gKeyBindings, so its answer follows the
 * bindings in force at the call. Direction packs a direction and phase into one code which Of
 * takes apart again, so the two must agree on its layout. Control works on the finished event.
 */
#include "engine/InputEvent.h"

#include "engine/KeyBindings.h"
#include "engine/PadButtons.h"

namespace {

// Indexed by bound action 0 to 3, so it must keep the order of kUp, kDown, kRight and kLeft in
// InputAction.
constexpr InputAction kMenuOf[4] = {InputAction::kMenuUp, InputAction::kMenuDown,
                                    InputAction::kMenuRight, InputAction::kMenuLeft};

// The bound actions of a key or a pad button, each direction with its menu
// direction.
template <typename Match>
uint32_t Bound(Match matches) {
    // A key bound to several actions sets a bit for each. One bound to kUp alone gives bit 0 and,
    // for kMenuUp, bit 18.
    uint32_t bits = 0;
    for (int i = 0; i < kBoundActions; ++i) {
        if (!matches(i)) continue;
        bits |= 1u << i;
        if (i < 4) bits |= ActionBit(kMenuOf[i]);
    }
    return bits;
}

}  // namespace

int32_t InputEvent::Control() const {
    if (kind != kPress && kind != kRelease) return 0;
    if (device == InputDevice::kKeyboard) return key;
    // Past every key code: a pad's buttons, then its four directions.
    if (padButton >= 0) return SDLK_LAST + padButton;
    // The menu bits are tested because a repeat carries no walking bit. Right gives SDLK_LAST +
    // PadButtons::kCount + 2.
    for (int d = 0; d < 4; ++d) {
        if (Has(kMenuOf[d])) return SDLK_LAST + PadButtons::kCount + d;
    }
    return 0;
}

SDL_Event InputEvent::Direction(InputAction direction, Phase phase) {
    SDL_Event e{};
    e.type = SDL_USEREVENT;
    e.user.type = SDL_USEREVENT;
    // The phase takes the low four bits and the direction the bits above: kRight pushed is
    // 0x54420021. Only the walking directions, 0 to 3, are read back by Of.
    e.user.code = kDirectionCode | (static_cast<int32_t>(direction) << 4) | phase;
    return e;
}

InputEvent InputEvent::Of(const SDL_Event& event) {
    InputEvent in;
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            in.kind = event.type == SDL_KEYDOWN ? kPress : kRelease;
            in.key = event.key.keysym.sym;
            if (in.kind == kPress) in.typed = event.key.keysym.unicode;
            in.actions = Bound([&](int i) { return gKeyBindings.Matches(i, in.key); });
            if (in.key == SDLK_RETURN || in.key == SDLK_KP_ENTER) {
                in.actions |= ActionBit(InputAction::kConfirm);
            }
            if (in.key == SDLK_ESCAPE) in.actions |= ActionBit(InputAction::kBack);
            break;
        }
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP: {
            in.kind = event.type == SDL_JOYBUTTONDOWN ? kPress : kRelease;
            in.device = InputDevice::kPad;
            in.padButton = event.jbutton.button;
            in.actions = Bound([&](int i) { return gKeyBindings.MatchesPad(i, in.padButton); });
            if (in.padButton == PadButtons::kA) in.actions |= ActionBit(InputAction::kConfirm);
            if (in.padButton == PadButtons::kB) in.actions |= ActionBit(InputAction::kBack);
            break;
        }
        case SDL_USEREVENT: {
            const int32_t code = event.user.code;
            // Other user events may share the type, so the upper 16 bits must match; otherwise the
            // event stays kNothing.
            if ((code & ~0xFFFF) != kDirectionCode) break;
            const int direction = (code >> 4) & 0xFF;
            const int phase = code & 0xF;
            if (direction < 0 || direction >= 4) break;
            in.device = InputDevice::kPad;
            // A repeat is a press too; the repeat flag tells it from the first push.
            in.kind = phase == kLetGo ? kRelease : kPress;
            in.repeat = phase == kRepeated;
            // A repeat moves menus only: walking follows what is held.
            in.actions = ActionBit(kMenuOf[direction]);
            if (!in.repeat) in.actions |= 1u << direction;
            break;
        }
        case SDL_MOUSEMOTION:
            in.kind = kPointerMove;
            in.device = InputDevice::kMouse;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            in.kind = event.type == SDL_MOUSEBUTTONDOWN ? kPointerDown : kPointerUp;
            in.device = InputDevice::kMouse;
            in.mouseButton = event.button.button;
            break;
        default:
            break;
    }
    return in;
}
