#pragma once

#include <cstdint>
#include <string>

#include "engine/XmlFile.h"

// A picture from the image cache drawn at a fixed place of a screen.
class ImageElement {
public:
    void Load(const XmlNode* node);
    void Draw() const;

    std::string img;
    int16_t x = 0;
    int16_t y = 0;
};
