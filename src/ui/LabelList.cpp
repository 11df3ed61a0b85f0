#include "ui/LabelList.h"

void LabelList::LoadEach(const XmlNode* parent, const char* name) {
    labels.clear();
    if (parent == nullptr) return;
    for (const XmlNode* node = parent->first_node(name); node != nullptr;
         node = node->next_sibling(name)) {
        labels.emplace_back().Load(node);
    }
}

void LabelList::Draw() const {
    for (const TextElement& label : labels) label.Draw();
}
