#pragma once

#include <cstdint>
#include <string>

struct GameFolders;
struct VolumeSettings;

// Reads the whole settings file at start-up: display values into
// gDisplaySettings (adding SDL_FULLSCREEN to `videoFlags` when asked for),
// the two volumes, and the resource path table. Without the file or its
// "settings" root everything keeps its default; returns whether it was read.
bool ReadSettingsFile(const std::string& path, uint32_t& videoFlags, VolumeSettings& volume);

// Reads the settings for `folders` (the working folder is their root).
// Where the player's files live apart, the content's settings file gives the
// resource paths and the defaults, and the player's own file the player's
// choices (window, volumes, chosen pack), so a newer install that moves a
// resource is not undone by an older player's file. On the first start the
// default settings and controls are copied to the player's folder; the
// controls and save folder in gResourcePaths then point at the player's.
void ReadGameSettings(const GameFolders& folders, uint32_t& videoFlags, VolumeSettings& volume);
