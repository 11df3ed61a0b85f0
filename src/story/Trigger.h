#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/XmlFile.h"

class InventoryAccess;
class People;
class StoryVariables;

// What a trigger looks at, from its "type" text: "loc", "obj", "health",
// "status", "state", "item", "rect"; any other text, or none, tests a story
// variable.
enum class TriggerType : int32_t {
    kLocation = 0,
    kAddressed = 1,
    kHealth = 2,
    kPersonType = 3,
    kPersonState = 4,
    kVariable = 5,
    kItem = 6,
    kArea = 7,
};

TriggerType TriggerTypeFromText(const std::string& text);
// Every "type" text a trigger may have, "" (a variable) first.
const std::vector<std::string>& TriggerTypeNames();

// One test an event waits on.
struct Trigger {
    // Reads "type", "subject" and "val"; a missing one is reported and reads
    // as empty text.
    void Load(const XmlNode* node);

    TriggerType type = TriggerType::kVariable;
    std::string subject;
    std::string val;
};

// The world as the triggers of one update see it.
struct TriggerContext {
    People& people;
    const StoryVariables& variables;
    const InventoryAccess* inventory = nullptr;  // no inventory holds no item
    std::string location;                        // id of the current level
    std::string addressed;  // the person just addressed with the activate key, else empty
    int area = -1;          // the trigger area holding the player, -1 for none
};

// Person triggers look their person up with insert-on-miss, so a name no
// people file defines counts as a neutral, standing person with every stat 5.
bool TriggerHolds(const Trigger& trigger, TriggerContext& context);
// Every trigger holds, tested in order up to the first that does not; no
// triggers at all hold.
bool TriggersHold(const std::vector<Trigger>& triggers, TriggerContext& context);
