/*
 * Reads a text's place and look from the layout and draws it, either as a single line or wrapped
 * when a width is set.
 */
#include "screens/TextStyle.h"

#include "core/ReadingSettings.h"
#include "engine/TextCache.h"
#include "engine/XmlReaders.h"

void TextStyle::Load(const XmlNode* element) {
    if (!NodeValid(element)) return;
    LoadXY(x, y, element);
    LoadNum(font, "font", element);
    LoadColor(color, element);
    // The present width is the default, so an element without "w" keeps it.
    width = Read<uint16_t>(element, "w", width, false);
}

void TextStyle::Draw(const std::string& text) const {
    if (text.empty()) return;
    if (width == 0) {
        gTextCache.DrawText(x, y, color, font, 0, text);
        return;
    }
    // The line height is taken from the resized font, so the spacing grows with the letters.
    const uint16_t sized = gTextCache.Sized(font, gReadingSettings.textSize);
    gTextCache.DrawWrappedText(x, y, color, sized, width,
                               static_cast<uint16_t>(gTextCache.LineHeight(sized)), text);
}
