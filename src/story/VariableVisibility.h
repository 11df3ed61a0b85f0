#pragma once

#include <vector>

#include "world/VisibilityTest.h"

class StoryVariables;

// Lets the level ask whether a sprite is shown: its conditions against the
// story variables, by the rule of a condition list. Holds a reference, so it
// always sees the variables as they are now.
class VariableVisibility : public VisibilityTest {
public:
    explicit VariableVisibility(const StoryVariables& variables) : variables_(variables) {}
    bool Holds(const std::vector<SpriteCondition>& conditions) const override;

private:
    const StoryVariables& variables_;
};
