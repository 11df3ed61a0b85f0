/*
 * Adds a second colour, for the selected state, to a text element and draws the label through the
 * text cache. The text comes either from the layout through Load or from code through Set.
 */
#include "ui/ButtonCaption.h"

#include "engine/TextCache.h"
#include "engine/XmlReaders.h"

void ButtonCaption::Load(const XmlNode* node) {
    TextElement::Load(node);
    // The base class is given the node even when it is null, but the colour is read only from a
    // real one.
    if (node != nullptr) LoadColor(selColor, node, "r_s", "g_s", "b_s", false);
}

void ButtonCaption::Set(const std::string& newText, int16_t newX, int16_t newY, Color newColor,
                        Color newSelColor, uint16_t newFont, int32_t newAlign) {
    text = newText;
    x = newX;
    y = newY;
    color = newColor;
    selColor = newSelColor;
    font = newFont;
    align = newAlign;
    // Button::Draw skips a caption that is not enabled, so a label set from code has to be
    // switched on here.
    enabled = true;
    translate = false;
}

void ButtonCaption::DrawOffset(int16_t dx, int16_t dy, bool selected,
                               const std::string& suffix) const {
    // The offset applies to this drawing only; the stored position stays as it is.
    gTextCache.DrawText(static_cast<int16_t>(x + dx), static_cast<int16_t>(y + dy),
                        selected ? selColor : color, font, align, Shown() + suffix);
}

void ButtonCaption::DrawIn(Color c) const { gTextCache.DrawText(x, y, c, font, align, Shown()); }
