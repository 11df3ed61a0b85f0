#pragma once

#include <ostream>

// tollbrook-check [CONTENT_INDEX]: checks a content pack (by default the one
// the settings name) with no window and no sound card, writing one line per
// problem on `out` and a count on `err`. Returns the exit status: 0 when
// there are no errors (warnings allowed), 1 when there are, 2 for a command
// line that makes no sense. Runs in the game's folder.
int RunCheckTool(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

inline constexpr const char* kCheckUsage =
    "usage: tollbrook-check [--strict] [CONTENT_INDEX]\n"
    "       tollbrook-check --version\n"
    "Checks a content pack (default: the one res/settings.xml names) and prints one line per\n"
    "problem, \"file:line: element: message\". Exit status 1 when there are errors, or with\n"
    "--strict when there are warnings too.\n";
