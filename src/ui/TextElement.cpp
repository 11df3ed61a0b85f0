/*
 * Loads a label and draws it through the text cache, looking up any translation at each draw
 * rather than at load.
 */
#include "ui/TextElement.h"

#include "engine/TextCache.h"
#include "engine/Translation.h"
#include "engine/XmlReaders.h"

void TextElement::Load(const XmlNode* node) {
    // Returning here leaves an already loaded label, its enabled flag included, as it was.
    if (!NodeValid(node, false)) return;
    LoadNum(x, "x", node);
    LoadNum(y, "y", node);
    LoadStr(text, "text", node);
    LoadNum(font, "font", node);
    LoadColor(color, node);
    // Most labels are left-aligned, so the attribute is optional and quiet.
    align = 0;
    LoadNum(align, "align", node, false);
    enabled = true;
    translate = true;
}

std::string TextElement::Shown() const { return translate ? Tr(text) : text; }

void TextElement::Draw() const {
    if (enabled) gTextCache.DrawText(x, y, color, font, align, Shown());
}
