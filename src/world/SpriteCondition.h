#pragma once

#include <string>
#include <vector>

#include "engine/XmlFile.h"

// One visibility condition of a sprite, as the level file writes it in the
// sprite's "visible" element: a story variable, whether the next condition
// joins by OR ("rel" is "or") rather than AND, and whether the test is
// negated ("prefix" is "!"). The world only stores these; whether they hold
// is the story's business (see VisibilityTest).
struct SpriteCondition {
    std::string var;
    bool orNext = false;
    bool negate = false;
};

// Every child element of `node`, whatever its name, is one condition, in
// document order; a missing attribute is reported and reads as empty text.
// No node gives no conditions.
std::vector<SpriteCondition> ReadSpriteConditions(const XmlNode* node);
