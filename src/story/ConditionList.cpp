/*
 * Reads a list of story variable tests and folds it into one truth value.
 */
#include "story/ConditionList.h"

#include "story/StoryVariables.h"

void ConditionList::Load(const XmlNode* node) { conditions = ReadSpriteConditions(node); }

bool ConditionList::Evaluate(const StoryVariables& variables) {
    result = Holds(conditions, variables);
    return result;
}

bool ConditionList::Holds(const std::vector<Condition>& conditions,
                          const StoryVariables& variables) {
    bool result = true;
    bool joinByOr = false;
    for (const Condition& c : conditions) {
        const bool value = variables.IsSet(c.var) != c.negate;
        result = joinByOr ? (value || result) : (value && result);
        // A test's join applies to the test after it, so the last one's has no effect; the first
        // is joined by AND to true.
        joinByOr = c.orNext;
    }
    return result;
}
