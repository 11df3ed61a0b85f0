#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/XmlFile.h"

// Display values read from the settings file at start-up. The screen size is
// the logical coordinate space of every layout; the resolution is the
// window's real size, over which the logical screen is stretched, or shown at
// its own shape between black bars (`keepShape`). Full screen always uses the
// desktop's own size, so the whole picture shows on any monitor; switching
// to and from it while the game runs changes `fullscreen`.
struct DisplaySettings {
    uint16_t screenWidth = 1280;
    uint16_t screenHeight = 720;
    uint16_t bitsPerPixel = 32;
    uint16_t framesPerSecond = 60;
    uint16_t resolutionWidth = 1280;
    uint16_t resolutionHeight = 720;
    uint16_t desktopWidth = 1280;
    uint16_t desktopHeight = 720;
    bool fullscreen = false;
    // A settings file that does not say keeps the old stretched picture.
    bool keepShape = false;
};

extern DisplaySettings gDisplaySettings;

inline constexpr const char* kSettingsPath = "res/settings.xml";

// Reads "fullscreen", "screen" and "resolution" of the "settings" element;
// adds SDL_FULLSCREEN to `videoFlags` when full screen is asked for.
void ReadDisplaySettings(const XmlNode* settings, uint32_t& videoFlags);

// Switches between window and full screen at once: start-up installs the
// window's own switch once the window is open. It returns whether the game
// now shows in the mode asked for; without a window (tests, scripted play)
// the flag alone changes.
using FullscreenSwitch = std::function<bool(bool fullscreen)>;
void SetFullscreenSwitch(FullscreenSwitch change);
bool SwitchFullscreen(bool fullscreen);
// Shows the screen at its own shape or stretched over the window, at once:
// `reshape`, installed by start-up, places the picture anew.
void SetShapeChange(std::function<void()> reshape);
void SwitchKeepShape(bool keep);

// Writes the whole settings file; the screen values, the picture's shape and
// the path table come from the running game, the rest from the options
// screen's choices.
bool WriteSettings(bool fullscreen, uint16_t resolutionWidth, uint16_t resolutionHeight,
                   int32_t musicVolume, int32_t effectsVolume,
                   const std::string& path = kSettingsPath);
