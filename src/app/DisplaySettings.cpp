/*
 * Carries the display settings between the settings file's XML and gDisplaySettings. Reading lays
 * the file's values over those already in the global, so an absent element leaves its fields
 * alone, and sizes of zero are replaced by defaults. Writing builds a whole new document, taking
 * the screen element from the global and the rest from its arguments and WritePaths.
 */
#include "app/DisplaySettings.h"

#include <SDL.h>

#include <iostream>

#include "app/ResourcePaths.h"
#include "app/VolumeSettings.h"
#include "engine/XmlReaders.h"
#include "engine/XmlWriter.h"

DisplaySettings gDisplaySettings;

namespace {

// A size of 0 would give an empty window or projection; fall back to the
// default and say so, naming the element.
void KeepPositive(uint16_t& value, uint16_t fallback, const char* element, const char* attribute) {
    if (value != 0) return;
    std::cerr << kSettingsPath << ": " << element << " " << attribute << " is 0, using " << fallback
              << "\n";
    value = fallback;
}

}  // namespace

void ReadDisplaySettings(const XmlNode* settings, uint32_t& videoFlags) {
    // A fresh object supplies the fallbacks, because LoadNum has already overwritten the global's
    // own value by the time KeepPositive looks at it. With w="0" h="600", the width returns to its
    // default and the height stays 600.
    const DisplaySettings defaults;
    DisplaySettings& d = gDisplaySettings;

    if (const XmlNode* fullscreen = settings->first_node("fullscreen"); NodeValid(fullscreen)) {
        d.fullscreen = IsTrue(fullscreen->value());
        // The flag is only ever added, so the caller's other bits survive, such as the SDL_OPENGL
        // that Application::Init starts with.
        if (d.fullscreen) videoFlags |= SDL_FULLSCREEN;
    }
    if (const XmlNode* screen = settings->first_node("screen"); NodeValid(screen)) {
        LoadNum(d.screenWidth, "w", screen);
        LoadNum(d.screenHeight, "h", screen);
        LoadNum(d.bitsPerPixel, "bpp", screen);
        LoadNum(d.framesPerSecond, "fps", screen);
        KeepPositive(d.screenWidth, defaults.screenWidth, "screen", "w");
        KeepPositive(d.screenHeight, defaults.screenHeight, "screen", "h");
        KeepPositive(d.framesPerSecond, defaults.framesPerSecond, "screen", "fps");
    }
    if (const XmlNode* resolution = settings->first_node("resolution"); NodeValid(resolution)) {
        LoadNum(d.resolutionWidth, "w", resolution);
        LoadNum(d.resolutionHeight, "h", resolution);
        KeepPositive(d.resolutionWidth, defaults.resolutionWidth, "resolution", "w");
        KeepPositive(d.resolutionHeight, defaults.resolutionHeight, "resolution", "h");
    }
}

// The global is read but not updated here, so new fullscreen and resolution values reach only the
// file. Element and attribute names must match those ReadDisplaySettings looks up, or a saved
// value is ignored at the next read.
bool WriteSettings(bool fullscreen, uint16_t resolutionWidth, uint16_t resolutionHeight,
                   int32_t musicVolume, int32_t effectsVolume, const std::string& path) {
    const DisplaySettings& d = gDisplaySettings;
    XmlWriter writer;
    XmlNode* root = writer.Add(nullptr, "settings");
    writer.Add(root, "fullscreen", fullscreen ? "true" : "false");
    XmlNode* screen = writer.Add(root, "screen");
    writer.Attr(screen, "w", d.screenWidth);
    writer.Attr(screen, "h", d.screenHeight);
    writer.Attr(screen, "bpp", d.bitsPerPixel);
    writer.Attr(screen, "fps", d.framesPerSecond);
    XmlNode* resolution = writer.Add(root, "resolution");
    writer.Attr(resolution, "w", resolutionWidth);
    writer.Attr(resolution, "h", resolutionHeight);
    XmlNode* volume = writer.Add(root, "volume");
    writer.Attr(volume, "music", musicVolume);
    writer.Attr(volume, "effects", effectsVolume);
    WritePaths(writer, writer.Add(root, "paths"));
    return writer.Save(path);
}
