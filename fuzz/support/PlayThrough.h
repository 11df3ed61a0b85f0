#pragma once

#include <string>

// A whole game played after an input has loaded, through the real states
// and main loop, headless, as tollbrook-play plays a script: a new game of
// `content` (a content index; empty for the one the settings name), a walk,
// a talk, a fight, a save from the pause menu, back to the main menu,
// Continue into that save, and on. With `continueFirst` the run starts with
// Continue, into the newest save of PlayFolder()'s save/ (put there first).
// What the game says goes nowhere; a script that stops early (a game that
// cannot start) is not a finding, a crash or a sanitizer report is. Each run
// ends with the saves removed.
void PlayThrough(const std::string& content, bool continueFirst = false);

// The folder PlayThrough plays in.
std::string PlayFolder();

// A copy of the source root's file `source` with the first `from` made
// `to`, written as `name` beside the input; its path. The way to make the
// game read an input in place of one of its files.
std::string CopyReplacing(const std::string& source, const std::string& from, const std::string& to,
                          const std::string& name);
