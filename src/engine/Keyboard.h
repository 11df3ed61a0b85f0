#pragma once

#include <cstdint>

// Which keys are down right now. The game asks SDL's keyboard table; scripted
// play and tests hold keys by hand instead, because an event made up by a
// program never reaches SDL's own table.
namespace Keyboard {

// Whether the key (an SDL key symbol) is down; unknown keys never are.
bool IsDown(int32_t key);

// Switches to a table of our own, every key up, that SetDown changes.
void UseScripted();
// Back to SDL's table.
void UseReal();
bool IsScripted();
// Holds or lets go of a key in the scripted table; ignored otherwise.
void SetDown(int32_t key, bool down);

}  // namespace Keyboard
