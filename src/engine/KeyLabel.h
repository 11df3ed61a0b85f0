#pragma once

#include <cstdint>
#include <string>

// A key's name as the player reads it, in the chosen language: the words
// ("return", "page up") through the catalogue, in the context "key" so that
// the key is not confused with the verb; letters, digits and signs as they
// are printed on the key. Any number a hand-edited file holds is safe.
std::string KeyLabel(int32_t key);
