#include "story/ConditionList.h"

#include "engine/XmlReaders.h"
#include "story/StoryVariables.h"

void ConditionList::Load(const XmlNode* node) {
    conditions.clear();
    if (node == nullptr) return;
    for (const XmlNode* child = node->first_node(); child != nullptr;
         child = child->next_sibling()) {
        if (child->type() != rapidxml::node_element) continue;
        Condition c;
        c.var = Read<std::string>(child, "var", "");
        c.orNext = Read<std::string>(child, "rel", "") == "or";
        c.negate = Read<std::string>(child, "prefix", "") == "!";
        conditions.push_back(c);
    }
}

bool ConditionList::Evaluate(const StoryVariables& variables) {
    result = true;
    bool joinByOr = false;
    for (const Condition& c : conditions) {
        const bool value = variables.IsSet(c.var) != c.negate;
        result = joinByOr ? (value || result) : (value && result);
        joinByOr = c.orNext;
    }
    return result;
}
