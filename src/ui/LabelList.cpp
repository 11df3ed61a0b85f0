/*
 * Loads and draws a screen's labels, leaving each label's own state to decide whether it shows.
 */
#include "ui/LabelList.h"

#include "engine/Placeholders.h"
#include "engine/TextCache.h"

void LabelList::LoadEach(const XmlNode* parent, const char* name) {
    // Cleared before the null test, so a missing parent empties the list.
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

void LabelList::Draw(
    std::initializer_list<std::pair<std::string_view, std::string_view>> values) const {
    for (const TextElement& label : labels) {
        // This bypasses TextElement::Draw, so enabled has to be tested here.
        if (!label.enabled) continue;
        gTextCache.DrawText(label.x, label.y, label.color, label.font, label.align,
                            Fill(label.Shown(), values));
    }
}
