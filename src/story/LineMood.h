#pragma once

#include <string>

// Which portrait a line of dialog shows: the one the speaker's opinion of
// the player picks, or the one the line's own mood asks for (a friend may
// still snap, a foe may still smile).
enum class LineMood { kByOpinion, kFriendly, kMiddling, kHostile };

// "friendly", "middling", "hostile"; false for any other word.
bool LineMoodFromName(const std::string& name, LineMood& mood);
