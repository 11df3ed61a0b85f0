#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/XmlFile.h"

// What the player knows of the person being talked to: a panel with the
// person's hints listed one per line.
struct PersonalityPanel {
    // Reads "x", "y", "bg" and the list's "text" child ("x", "y", "inc",
    // "font" and the colour).
    void Load(const XmlNode* node);
    void Draw(const std::vector<std::string>& hints) const;

    int16_t x = 0, y = 0;
    std::string bg;
    int16_t textX = 0, textY = 0;
    int16_t inc = 0;  // from one line to the next
    uint16_t font = 0;
    Color color{};
};
