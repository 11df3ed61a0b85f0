#pragma once

#include <SDL.h>

#include <cstdint>

// The key of a key press or release, and 0 (no key) for any other event.
// An SDL event is a union: a mouse move's motion lies where a key event keeps
// its key, so reading the key of an event that is no key event reads a value
// no key has (and a sanitized build stops the game on it).
int32_t EventKey(const SDL_Event& event);
