#pragma once

#include <cstdint>
#include <string>

#include "engine/Color.h"
#include "engine/XmlFile.h"
#include "ui/TextElement.h"

// A button's label: a text element with a second colour for while its
// button is hovered or pressed (or its list row is selected).
class ButtonCaption : public TextElement {
public:
    void Load(const XmlNode* node);
    // Fills the caption from code, for buttons that are generated rather than
    // laid out, and enables it; the text shows as it is given.
    void Set(const std::string& text, int16_t x, int16_t y, Color color, Color selColor,
             uint16_t font, int32_t align);
    // Draws `text` + `suffix` moved by (dx, dy); rows of a list share one
    // caption layout this way.
    void DrawOffset(int16_t dx, int16_t dy, bool selected, const std::string& suffix) const;
    // Draws the text at its own place in the given colour.
    void DrawIn(Color c) const;

    Color selColor{255, 255, 255, 0};
};
