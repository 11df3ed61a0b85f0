#pragma once

#include <cstdint>
#include <string>

#include "engine/Color.h"
#include "engine/XmlFile.h"

// A line of text placed by a layout. Labels are optional, so a missing
// element is not reported and simply leaves the text disabled.
class TextElement {
public:
    void Load(const XmlNode* node);
    void Draw() const;
    // The text as the player reads it: a laid-out text through the catalogue.
    std::string Shown() const;

    bool enabled = false;
    std::string text;
    // A text a layout gives is English to translate when shown; one the code
    // fills in (a save's name, a number) is shown as it is.
    bool translate = false;
    int16_t x = 0;
    int16_t y = 0;
    Color color;
    uint16_t font = 0;
    // 0 left, 1 centred, 2 right, as the text cache draws it.
    int32_t align = 0;
};
