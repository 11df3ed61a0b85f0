/*
 * Draws a background image and, over it, the translated hints at a fixed line step; the list
 * neither wraps nor stops at the panel's edge.
 */
#include "story/PersonalityPanel.h"

#include "engine/ImageCache.h"
#include "engine/TextCache.h"
#include "engine/Translation.h"
#include "engine/XmlReaders.h"

void PersonalityPanel::Load(const XmlNode* node) {
    if (!NodeValid(node)) return;
    LoadXY(x, y, node);
    LoadStr(bg, "bg", node);
    const XmlNode* text = node->first_node("text");
    if (!NodeValid(text)) return;
    LoadXY(textX, textY, text);
    LoadNum(inc, "inc", text);
    LoadNum(font, "font", text);
    LoadColor(color, text);
}

void PersonalityPanel::Draw(const std::vector<std::string>& hints) const {
    gImageCache.GetImage(bg).Draw(x, y);
    for (size_t i = 0; i < hints.size(); ++i) {
        // With textY 40 and inc 18, the third hint is drawn at 40 + 2 * 18 = 76.
        const int line = textY + static_cast<int>(i) * inc;
        gTextCache.DrawText(textX, static_cast<int16_t>(line), color, font, 0, Tr(hints[i]));
    }
}
