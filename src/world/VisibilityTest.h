#pragma once

#include <vector>

#include "world/SpriteCondition.h"

// Answers whether a sprite's visibility conditions hold for the story
// variables as they are now. The story owns the variables and the rule that
// joins the conditions; the game hands the level an implementation whenever
// the level loads or is asked to refresh what is visible.
class VisibilityTest {
public:
    virtual ~VisibilityTest() = default;
    // An empty list always holds.
    virtual bool Holds(const std::vector<SpriteCondition>& conditions) const = 0;
};
