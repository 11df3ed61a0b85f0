#pragma once

#include <cstdint>
#include <string>

// The buttons of a pad in the standard layout, numbered as SDL's game
// controllers number them (which is how the joystick layer presents a known
// pad to the game).
namespace PadButtons {

inline constexpr int32_t kNone = -1;
inline constexpr int32_t kA = 0, kB = 1, kX = 2, kY = 3, kBack = 4, kGuide = 5, kStart = 6;
inline constexpr int32_t kLeftStick = 7, kRightStick = 8, kLeftShoulder = 9, kRightShoulder = 10;
inline constexpr int32_t kDpadUp = 11, kDpadDown = 12, kDpadLeft = 13, kDpadRight = 14;
inline constexpr int32_t kCount = 15;

// The word the controls file uses ("a", "start", "dpup"); empty for none.
std::string Word(int32_t button);
// The button of a word in any case, or kNone.
int32_t FromWord(const std::string& word);
// What the player sees on screen ("A", "Start", "D-pad up").
std::string DisplayName(int32_t button);
bool IsButton(int32_t button);

}  // namespace PadButtons
