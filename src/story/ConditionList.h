#pragma once

#include <string>
#include <vector>

#include "engine/XmlFile.h"
#include "world/SpriteCondition.h"

class StoryVariables;

// One test of a story variable, joined to the next test by AND, or by OR
// when its "rel" is exactly "or"; "prefix" "!" negates it. The level reads
// its sprites' conditions in the same form.
using Condition = SpriteCondition;

// A small expression over story variables, read strictly left to right
// without precedence: "a or b, c" is (a or b) and c. An empty list is true.
// Sprites use one to decide whether they are shown.
class ConditionList {
public:
    // Every child element of `node`, whatever its name, is one condition
    // ("var", "rel", "prefix"). An absent node leaves the list empty.
    void Load(const XmlNode* node);
    // Computes the value, keeps it in `result` and returns it.
    bool Evaluate(const StoryVariables& variables);
    // The value of `conditions` for `variables`, without keeping it.
    static bool Holds(const std::vector<Condition>& conditions, const StoryVariables& variables);

    std::vector<Condition> conditions;
    bool result = true;  // true until the first evaluation
};
