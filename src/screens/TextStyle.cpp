/*
 * Reads a line's position, font and colour from the layout and draws text with them, skipping
 * empty text.
 */
#include "screens/TextStyle.h"

#include "engine/TextCache.h"
#include "engine/XmlReaders.h"

void TextStyle::Load(const XmlNode* element) {
    if (!NodeValid(element)) return;
    LoadXY(x, y, element);
    LoadNum(font, "font", element);
    LoadColor(color, element);
}

void TextStyle::Draw(const std::string& text) const {
    if (text.empty()) return;
    gTextCache.DrawText(x, y, color, font, 0, text);
}
