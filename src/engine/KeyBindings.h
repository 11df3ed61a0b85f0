#pragma once

#include <array>
#include <cstdint>
#include <string>

struct KeyBinding {
    int32_t key = 0;  // 0: none yet
    int32_t alt = 0;
    // The element name in the controls file: the label players see.
    std::string name;
    // The pad button (PadButtons), or -1 for none.
    int32_t pad = -1;
};

// The 16 bound actions, each with a primary and an alternative key and a pad
// button (the last three ship with none: no pad button is free). The last
// three came later: a controls file written before them keeps their shipped
// keys.
class KeyBindings {
public:
    static constexpr int kUp = 0, kDown = 1, kRight = 2, kLeft = 3;
    static constexpr int kAttack1 = 4, kAttack2 = 5, kAttack3 = 6;
    static constexpr int kModeSwitch = 7, kActivate = 8, kMap = 9, kJournal = 10;
    static constexpr int kInventory = 11, kPause = 12;
    static constexpr int kBacklog = 13, kQuickSave = 14, kQuickLoad = 15;
    static constexpr int kCount = 16;
    // The actions every controls file has had.
    static constexpr int kFirstCount = 13;

    // Reads the controls file; false (bindings unchanged) when it cannot be
    // read or has no "controls" root. A key or alt that is missing or names
    // no key takes the shipped binding of its action, said on stderr, so no
    // action is left without a key.
    bool LoadBindings(const std::string& path);
    // The start-up read: a file that cannot be read leaves the defaults in
    // force, one that names fewer than 16 actions keeps the defaults of the
    // rest; either is said on stderr, except for a file of the 13 actions
    // every version had, which is only older. The keyboard is never left dead.
    void LoadBindingsOrDefaults(const std::string& path);
    // The bindings the game ships with (res/controls.xml).
    static KeyBindings Defaults();
    bool SaveBindings(const std::string& path) const;
    bool Matches(int index, int32_t key) const;
    // Whether the pad button is the one bound to the action.
    bool MatchesPad(int index, int32_t button) const;
    // Whether SDL has a key of this code. 0 is none: it is what an event
    // without a key reads as.
    static bool IsKey(int32_t key);
    bool Held(int index) const;

    std::array<KeyBinding, kCount> entries{};

private:
    // Reads the file over the entries; `count` is how many it bound.
    bool Read(const std::string& path, int& count);
};

extern KeyBindings gKeyBindings;
