#pragma once

#include <vector>

#include "story/ConditionList.h"
#include "story/StoryVariables.h"
#include "world/VisibilityTest.h"

// Decides a sprite's visibility by the story's rule for condition lists,
// over the story variables as they are now.
class StoryVisibility : public VisibilityTest {
public:
    explicit StoryVisibility(const StoryVariables& variables) : variables_(variables) {}

    bool Holds(const std::vector<SpriteCondition>& conditions) const override {
        ConditionList list;
        list.conditions.reserve(conditions.size());
        for (const SpriteCondition& c : conditions)
            list.conditions.push_back({c.var, c.orNext, c.negate});
        return list.Evaluate(variables_);
    }

private:
    const StoryVariables& variables_;
};
