#pragma once

#include <cstdint>
#include <string>

#include "engine/Rect.h"
#include "engine/Timer.h"
#include "engine/XmlFile.h"

// One image strip of a level's background or foreground.
//
// "vx" and "vy" give depth, as a percentage of the camera's travel by which
// the layer lags behind the level: 0 moves with the level, 50 (distant
// hills) moves half as far, 100 (the sky) stays put on the screen, and a
// negative value (leaves close to the eye) moves further than the level.
// "delay" animates the layer: the image is then a horizontal strip of frames
// as wide as "w", each shown for "delay" milliseconds; 0 shows the first
// frame only. A layer without these attributes is drawn where it lies,
// clipped to its size, like any other part of the level.
class Layer {
public:
    // Reads a "layer" element; missing attributes are reported and keep
    // their defaults ("repeat" is only tested for presence).
    void Load(const XmlNode* node);
    void Draw(int cameraX, int cameraY);

    int16_t x = 0;
    int16_t y = 0;
    int16_t vx = 0;
    int16_t vy = 0;
    // The part of the image drawn, from its top-left corner (the current
    // frame for an animated layer).
    Rect clip;
    uint16_t delay = 0;
    std::string image;
    bool repeat = false;

private:
    Timer animation_;
};
