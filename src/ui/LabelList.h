#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/XmlFile.h"
#include "ui/TextElement.h"

// The words a layout places over a screen's pictures: headings, panel and
// column titles. They are text rather than paint so that they show in the
// player's language. A screen without any simply has none.
class LabelList {
public:
    // Every child of `parent` named `name`, in order.
    void LoadEach(const XmlNode* parent, const char* name);
    void Draw() const;
    // The same, each "{name}" of `values` filled in after translating, for
    // words that change while the screen is open (the current keys).
    void Draw(std::initializer_list<std::pair<std::string_view, std::string_view>> values) const;

    std::vector<TextElement> labels;
};
