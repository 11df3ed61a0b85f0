#pragma once

#include <cstdint>

#include "engine/XmlFile.h"

// The two mixer volumes of the settings file, on SDL_mixer's 0..128 scale.
struct VolumeSettings {
    int32_t music = 100;
    int32_t effects = 100;

    // Reads "volume" of the "settings" element; values outside 0..128 from a
    // hand-edited file are brought into range with a message.
    void Read(const XmlNode* settings);
};
