/*
 * Copies the children of one XML node into plain values that no longer depend on the parsed
 * document.
 */
#include "world/SpriteCondition.h"

#include "engine/XmlReaders.h"

std::vector<SpriteCondition> ReadSpriteConditions(const XmlNode* node) {
    std::vector<SpriteCondition> conditions;
    if (node == nullptr) return conditions;
    for (const XmlNode* child = node->first_node(); child != nullptr;
         child = child->next_sibling()) {
        // Text and comment nodes between the conditions would otherwise be stored as conditions
        // with an empty variable.
        if (child->type() != rapidxml::node_element) continue;
        SpriteCondition condition;
        condition.var = Read<std::string>(child, "var", "");
        condition.orNext = Read<std::string>(child, "rel", "") == "or";
        condition.negate = Read<std::string>(child, "prefix", "") == "!";
        conditions.push_back(condition);
    }
    return conditions;
}
