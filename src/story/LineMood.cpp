/*
 * Matches a mood word exactly, case included, against a fixed table and leaves `mood` untouched on
 * a miss; no word yields kByOpinion.
 */
#include "story/LineMood.h"

#include <array>
#include <utility>

bool LineMoodFromName(const std::string& name, LineMood& mood) {
    static const std::array<std::pair<const char*, LineMood>, 3> kNames = {{
        {"friendly", LineMood::kFriendly},
        {"middling", LineMood::kMiddling},
        {"hostile", LineMood::kHostile},
    }};
    for (const auto& [word, value] : kNames) {
        if (name == word) {
            mood = value;
            return true;
        }
    }
    return false;
}
