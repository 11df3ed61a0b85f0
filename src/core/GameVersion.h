#pragma once

// The game's version, one number for the whole program (set in CMake): shown
// in the main menu, written into saves and printed by the tools' --version.
const char* GameVersion();
