/*
 * Decides whether the conditions of an event are met. Load turns the "type" text into a kind and
 * keeps the two operands as text, and TriggerHolds interprets them according to that kind, so
 * "subject" and "val" change meaning from one kind to the next. TriggersHold joins a list of
 * triggers with a logical and. Nothing is cached: each call tests the context as it is at that
 * moment.
 */
#include "story/Trigger.h"

#include "engine/XmlReaders.h"
#include "story/InventoryAccess.h"
#include "story/People.h"
#include "story/PersonNames.h"
#include "story/StoryVariables.h"

namespace {

// The "type" texts with their kinds; any other text tests a variable.
const std::pair<const char*, TriggerType> kTriggerTypes[] = {
    {"loc", TriggerType::kLocation},      {"obj", TriggerType::kAddressed},
    {"health", TriggerType::kHealth},     {"status", TriggerType::kPersonType},
    {"state", TriggerType::kPersonState}, {"item", TriggerType::kItem},
    {"rect", TriggerType::kArea},
};

}  // namespace

TriggerType TriggerTypeFromText(const std::string& text) {
    // The comparison is exact, so "Loc" is not a location and tests a variable instead.
    for (const auto& [name, type] : kTriggerTypes) {
        if (text == name) return type;
    }
    return TriggerType::kVariable;
}

const std::vector<std::string>& TriggerTypeNames() {
    static const std::vector<std::string> kNames = [] {
        // The variable kind has no row in the table, so its empty text is added by hand. The
        // others come from the table, and a new row shows up here by itself.
        std::vector<std::string> names{""};
        for (const auto& entry : kTriggerTypes) names.emplace_back(entry.first);
        return names;
    }();
    return kNames;
}

void Trigger::Load(const XmlNode* node) {
    type = TriggerTypeFromText(Read<std::string>(node, "type", ""));
    subject = Read<std::string>(node, "subject", "");
    val = Read<std::string>(node, "val", "");
}

// The context cannot be const, because looking up a person may insert one.
bool TriggerHolds(const Trigger& trigger, TriggerContext& context) {
    const std::string& subject = trigger.subject;
    const std::string& val = trigger.val;
    switch (trigger.type) {
        case TriggerType::kLocation:
            return val == context.location;
        case TriggerType::kAddressed:
            return val == context.addressed;
        // Holds at the threshold and below: a subject of "3" is met by a health of 3 but not of 4.
        case TriggerType::kHealth:
            // The person is named in "val" and the threshold sits in
            // "subject", the other way round from the type and state tests.
            return context.people[val].StatNumber(kHealth, kCurrent) <=
                   StringToNumber<int32_t>(subject);
        case TriggerType::kPersonType:
            return context.people[subject].type == PersonTypeOrNeutral(val);
        case TriggerType::kPersonState: {
            // Any word but the first three means knocked out.
            int32_t state = kKnockedOut;
            PersonStateFromName(val, state);
            return context.people[subject].state == state;
        }
        case TriggerType::kVariable:
            // A subject of "!" inverts the test: it holds for an unset variable (false != true)
            // and fails for a set one (true != true). With any other subject the variable must be
            // set.
            return context.variables.IsSet(val) != (subject == "!");
        case TriggerType::kItem: {
            const InventoryAccess* inventory = context.inventory;
            if (inventory == nullptr) return false;
            if (subject == "equip") return inventory->Equipped(val);
            if (subject == "storage") return inventory->Stored(val);
            // Any subject other than "equip" and "storage" accepts the item in either place.
            return inventory->Equipped(val) || inventory->Stored(val);
        }
        case TriggerType::kArea:
            // The check for a negative area keeps a val of "-1" from matching when the player
            // stands in no area.
            return context.area >= 0 && context.area == StringToNumber<int32_t>(val);
    }
    // Reached only if type holds a number outside the enum; such a trigger never holds.
    return false;
}

// Stopping at the first failure also means that people named only in later triggers are not looked
// up, and so not inserted.
bool TriggersHold(const std::vector<Trigger>& triggers, TriggerContext& context) {
    for (const Trigger& trigger : triggers) {
        if (!TriggerHolds(trigger, context)) return false;
    }
    return true;
}
