#pragma once

#include <SDL.h>

#include <string>

#include "engine/KeyBindings.h"
#include "engine/PadButtons.h"
#include "play/Script.h"

// Reads a key as scripts name it: any "alt+", "ctrl+" or "shift+" first,
// then an action of the controls file exactly as it is written there
// ("Activate", "Up") or an SDL key name in any case ("return", "up",
// "left alt", "f4"). The action wins when both fit, so "Up" is the walking
// action and "up" the arrow key. False for a name that is neither.
bool ReadScriptKey(const std::string& text, const KeyBindings& bindings, ScriptKey& key);

// Reads a pad control as scripts name it: an action of the controls file
// exactly as written there (pressed through its pad button when the step
// runs), or a pad button's word in any case ("a", "start", "dpdown").
bool ReadScriptPadButton(const std::string& text, const KeyBindings& bindings, ScriptKey& key);

// The SDL key of a name in any case; SDLK_UNKNOWN for none.
SDLKey SdlKeyByName(const std::string& name);
