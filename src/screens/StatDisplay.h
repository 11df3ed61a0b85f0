#pragma once

#include <cstdint>
#include <string>

#include "engine/Color.h"
#include "engine/XmlFile.h"
#include "screens/TextStyle.h"

// One of the inventory's four stat lines: a caption, the player's value and,
// while a stored item is under the pointer, the value wearing it would give,
// coloured by whether that is the same, better or worse.
class StatDisplay {
public:
    // The "info", "value" and "preview" children of a stat element.
    void Load(const XmlNode* element);
    void Draw(const std::string& valueText) const;
    void DrawPreview(int32_t value, int32_t previewed) const;

    std::string caption;
    TextStyle captionStyle;
    TextStyle valueStyle;
    TextStyle previewStyle;  // its colour is the one for "the same"
    Color better{0, 255, 0, 0};
    Color worse{255, 0, 0, 0};
};
