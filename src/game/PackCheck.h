#pragma once

#include <string>
#include <vector>

// The content checker's findings on a pack, for a writer who reloads it in
// a running game. The checker runs as the program beside this one, in a
// process of its own: its checks load a whole pack into the very services
// the running game draws with, and its loaders' lines would land in the
// game's own list. Only the lines of its own checks about the files the
// writer has just changed are kept: what the game's loaders already said
// (`told`) is not said twice, and what was wrong before in files left alone
// is not the writer's news. Nothing when the checker is not there, cannot
// start, or takes longer than a few seconds.
std::vector<std::string> PackCheckProblems(const std::string& contentIndex,
                                           const std::vector<std::string>& changed,
                                           const std::vector<std::string>& told);

// Whether a checker line ("file:line: ...") is about one of `files`.
bool AboutOneOf(const std::string& checkerLine, const std::vector<std::string>& files);

// A checker line ("file:line: element: message", "warning: " before a
// warning's message) that says again what one of `told` says.
bool AlreadyTold(const std::string& checkerLine, const std::vector<std::string>& told);
