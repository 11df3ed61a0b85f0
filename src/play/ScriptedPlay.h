#pragma once

#include <ostream>

#include "play/PlayOptions.h"

// Plays a script through the real states and the real main loop. Returns 0
// when the script ran to its end with every expectation met; otherwise 1,
// with one line on `err` saying why ("script:line: expected ... but ...").
// Traces and the profile go to `out`.
int RunScriptedPlay(const PlayOptions& options, std::ostream& out, std::ostream& err);
