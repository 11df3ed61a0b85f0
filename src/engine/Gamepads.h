#pragma once

#include <cstdint>

// The pads plugged in. SDL 1.2 only sees the joysticks there are when its
// joystick part starts, so a pad plugged in later is found by asking the
// SDL 2 library under it (when there is one) how many there are now, and
// starting the joystick part again when the number changed.
namespace Gamepads {

// Asks the SDL 1.2 layer to present every pad SDL's controller database
// knows in the standard layout (A, B, X, Y, ... and the left stick as axes
// 0 and 1); a value the player set in the environment stands. Before
// SDL_Init.
void PreferStandardLayout();
// Starts the joystick part and opens every joystick; how many were opened.
int OpenAll();
// A frame of the game: at most once a second, reopens every joystick when
// the count changed since.
void Refresh(uint32_t now);
// Closes them and stops the joystick part.
void CloseAll();
int Count();

}  // namespace Gamepads
