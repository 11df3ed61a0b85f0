#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Color.h"
#include "engine/XmlFile.h"
#include "screens/TextStyle.h"

// How the live words of every help page sit on its picture: where the title,
// the lead line and the rows go, the key caps drawn for the keys, and the
// footer line. Read once from the "help" layout.
struct HelpStyle {
    TextStyle title;
    TextStyle lead;
    // Row r is centred on y + r * step: its caps start at x, its words at
    // textX, wrapped to `width` with `lineHeight` between lines.
    int16_t rowX = 0;
    int16_t rowY = 0;
    int16_t rowStep = 0;
    int16_t textX = 0;
    int32_t textWidth = 0;
    uint16_t lineHeight = 0;
    uint16_t font = 0;
    Color color;
    // A cap is its left end, its middle stretched to fit the label and its
    // right end; labels are centred on the cap's face, `faceHeight` high.
    std::array<std::string, 3> capImages;
    uint16_t capFont = 0;
    Color capColor;
    uint16_t capHeight = 0;
    uint16_t faceHeight = 0;
    uint16_t capPad = 0;
    uint16_t capMin = 0;
    uint16_t capGap = 0;
    uint16_t capLineGap = 0;
    // Drawn centred on (x, y); its {page}, {pages}, {prev}, {next} and
    // {back} are the page number, the page count and the keys that page and
    // leave.
    TextStyle footer;
    std::string footerText;

    // Reads the "title", "lead", "rows", "cap" and "footer" children; the
    // cap images that name a file are added to `pictures` as (name, path).
    void Load(const XmlNode* help, std::vector<std::pair<std::string, std::string>>& pictures);
    int CapWidth(const std::string& label) const;
    // Draws one cap with its top left at (x, y); returns its width.
    int DrawCap(int x, int y, const std::string& label) const;
};
