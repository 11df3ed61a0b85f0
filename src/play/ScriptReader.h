#pragma once

#include <string>

#include "engine/KeyBindings.h"
#include "play/Script.h"

// Reads a .play script: one step per line, "#" starts a comment, words with
// spaces go in double quotes. Keys are checked against `bindings`, so an
// unknown key is found before anything runs. On the first bad line returns
// false with `error` set to "path:line: what is wrong".
bool ReadScript(const std::string& text, const std::string& path, const KeyBindings& bindings,
                Script& script, std::string& error);
