#pragma once

#include <cstdint>
#include <string>

struct VolumeSettings;

// Reads the whole settings file at start-up: display values into
// gDisplaySettings (adding SDL_FULLSCREEN to `videoFlags` when asked for),
// the two volumes, and the resource path table. Without the file or its
// "settings" root everything keeps its default; returns whether it was read.
bool ReadSettingsFile(const std::string& path, uint32_t& videoFlags, VolumeSettings& volume);
