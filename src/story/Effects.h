#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "story/Event.h"
#include "story/GameCommand.h"

class JournalAccess;
class People;
class StoreUserStats;
class StoryVariables;

// What a finished event's effects may change: the story's own state
// directly, the world through commands the game carries out afterwards.
struct EffectContext {
    People& people;
    StoryVariables& variables;
    JournalAccess* journal = nullptr;  // no journal: objectives are dropped
    StoreUserStats* stats = nullptr;   // no store: achievements are skipped
    std::vector<GameCommand>& commands;
};

// Applies the event's effects in file order and returns whether one of them
// ends the event's sequence. When any variable changed, one "variables
// changed" command follows all the others.
bool ApplyEffects(const Event& event, EffectContext& context);

// The position of a level change, "x,y": both stay -1 unless a comma comes
// after the first character ("120" and ",5" give no position).
void ParseLevelPosition(const std::string& val, int16_t& x, int16_t& y);

// The health command's kind: "kill" -1, "full" 1, anything else 0 (a part
// restored by the difficulty).
int16_t HealthKind(const std::string& val);
