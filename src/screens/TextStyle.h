#pragma once

#include <cstdint>
#include <string>

#include "engine/Color.h"
#include "engine/XmlFile.h"

// Where and how a screen writes one left-aligned line: the inventory's item
// name and description, its stat captions and values.
struct TextStyle {
    int16_t x = 0;
    int16_t y = 0;
    uint16_t font = 0;
    Color color{255, 255, 255, 0};
    // Optional "w": the text wraps at this width, at the player's text
    // size; without it the line is drawn as it is.
    uint16_t width = 0;

    // "x", "y", "font", "w" and "r", "g", "b" of the element; a missing element
    // is reported and changes nothing.
    void Load(const XmlNode* element);
    void Draw(const std::string& text) const;
};
