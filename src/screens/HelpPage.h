#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/XmlFile.h"
#include "screens/HelpStyle.h"

// The live words of one help slide: a title, a lead line and rows, each with
// caps on the left (the keys the player has bound now, or fixed words) and a
// wrapped explanation on the right. The picture beneath has none of them,
// so a rebound key or another language shows as it is.
class HelpPage {
public:
    struct Row {
        // Actions whose keys are shown, in order; their second keys follow
        // on a line of their own (on the same line for a single action)
        // unless `alternatives` is off.
        std::vector<int> bindings;
        bool alternatives = true;
        // Keys that cannot be rebound (Escape), by SDL key code.
        std::vector<int32_t> keys;
        // Caps with words instead of keys.
        std::vector<std::string> words;
        std::string text;

        // The labels of each line of caps.
        std::vector<std::vector<std::string>> CapLines() const;
    };

    // Reads a "slide" element's "title", "lead" (their "text") and "row"
    // children.
    void Load(const XmlNode* slide);
    void Draw(const HelpStyle& style) const;

    std::string title;
    std::string lead;
    std::vector<Row> rows;
};
