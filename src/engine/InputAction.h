#pragma once

#include <cstdint>

// What the player means, whatever they pressed it with. The first sixteen
// are the bound actions, in the order of the controls file (and of the
// KeyBindings indices); the rest are fixed: Confirm and Back are Return and
// Escape on the keyboard, A and B on a pad, and the menu directions are the
// walking directions, which on a pad repeat while held.
enum class InputAction : uint8_t {
    kUp,
    kDown,
    kRight,
    kLeft,
    kPunch,
    kKick,
    kSpecial,
    kMode,
    kActivate,
    kMap,
    kJournal,
    kInventory,
    kPause,
    kBacklog,
    kQuickSave,
    kQuickLoad,
    kConfirm,
    kBack,
    kMenuUp,
    kMenuDown,
    kMenuRight,
    kMenuLeft,
    kCount
};

inline constexpr int kBoundActions = 16;

// Where the last input came from, so hints can name the right buttons.
enum class InputDevice : uint8_t { kKeyboard, kMouse, kPad };

inline constexpr uint32_t ActionBit(InputAction action) {
    return 1u << static_cast<uint32_t>(action);
}
