/*
 * Answers sprite visibility by passing the conditions and variables to ConditionList.
 */
#include "story/VariableVisibility.h"

#include "story/ConditionList.h"

bool VariableVisibility::Holds(const std::vector<SpriteCondition>& conditions) const {
    return ConditionList::Holds(conditions, variables_);
}
