/*
 * Keeps the display values in one global, fills them from the settings XML, and writes the whole
 * settings file from that global, the arguments and the other settings modules. Live changes go
 * through two callbacks; while one is not installed, its switch changes only the stored flag.
 * Settings have to be read before they are written, or the file ends up with the built-in defaults
 * in place of the player's values.
 */
#include "core/DisplaySettings.h"

#include <SDL.h>

#include <utility>

#include "core/DeveloperSettings.h"
#include "core/GameFolders.h"
#include "core/LanguageSetting.h"
#include "core/ReadingSettings.h"
#include "core/ResourcePaths.h"
#include "core/SettingNumber.h"
#include "core/VolumeSettings.h"
#include "engine/Complaint.h"
#include "engine/XmlReaders.h"
#include "engine/XmlWriter.h"

DisplaySettings gDisplaySettings;

namespace {

// Sizes beyond what any screen or texture holds, like 0 or "-1", are
// mistakes of a hand-edited file: they take the default.
constexpr int64_t kMaxSize = 16384;

// Both may be empty, and calling an empty std::function throws, so the switches below test them
// first.
FullscreenSwitch gFullscreenSwitch;
std::function<void()> gShapeChange;

// "keep" shows the screen at its shape between bars, "stretch" fills the
// window; without the attribute (an older file) the picture is stretched.
bool ReadKeepShape(const XmlNode* resolution) {
    const XmlAttr* aspect = FindAttr("aspect", resolution, false);
    if (aspect == nullptr) return false;
    const std::string value(aspect->value(), aspect->value_size());
    if (value == "keep") return true;
    if (value != "stretch") {
        Complaint(resolution, "setting-unknown")
            << gGameFolders.SettingsFile() << ": resolution aspect \"" << value
            << "\" is neither keep nor stretch, stretching";
    }
    return false;
}

}  // namespace

void SetFullscreenSwitch(FullscreenSwitch change) { gFullscreenSwitch = std::move(change); }

void SetShapeChange(std::function<void()> reshape) { gShapeChange = std::move(reshape); }

void SwitchKeepShape(bool keep) {
    // Set before the callback runs, so that code placing the picture anew finds the new shape
    // already in the global.
    gDisplaySettings.keepShape = keep;
    if (gShapeChange) gShapeChange();
}

bool SwitchFullscreen(bool fullscreen) {
    // With no window to switch, storing the flag is the whole change and it succeeds. With a
    // callback installed the flag is not touched here, and the callback's answer goes back to the
    // caller.
    if (!gFullscreenSwitch) {
        gDisplaySettings.fullscreen = fullscreen;
        return true;
    }
    return gFullscreenSwitch(fullscreen);
}

void ReadDisplaySettings(const XmlNode* settings, uint32_t& videoFlags) {
    // A fresh object supplies the fallbacks, so a bad number returns to the built-in value and not
    // to whatever the global held before.
    const DisplaySettings defaults;
    DisplaySettings& d = gDisplaySettings;

    if (const XmlNode* fullscreen = RequireChild(settings, "fullscreen")) {
        d.fullscreen = IsTrue(fullscreen->value());
        // The bit is only added: if the caller passes it in already set, "false" in the file does
        // not clear it.
        if (d.fullscreen) videoFlags |= SDL_FULLSCREEN;
    }
    if (const XmlNode* screen = RequireChild(settings, "screen")) {
        // A number outside its range is replaced, not clamped: w="20000" gives 1280 rather than
        // 16384, and fps="2000" gives 60 rather than 1000.
        const auto kDefault = OutOfRange::kDefault;
        ReadSettingNumber(d.screenWidth, screen, "w", 1, kMaxSize, defaults.screenWidth, kDefault);
        ReadSettingNumber(d.screenHeight, screen, "h", 1, kMaxSize, defaults.screenHeight,
                          kDefault);
        ReadSettingNumber(d.bitsPerPixel, screen, "bpp", 8, 32, defaults.bitsPerPixel, kDefault);
        ReadSettingNumber(d.framesPerSecond, screen, "fps", 1, 1000, defaults.framesPerSecond,
                          kDefault);
    }
    if (const XmlNode* resolution = RequireChild(settings, "resolution")) {
        ReadSettingNumber(d.resolutionWidth, resolution, "w", 1, kMaxSize, defaults.resolutionWidth,
                          OutOfRange::kDefault);
        ReadSettingNumber(d.resolutionHeight, resolution, "h", 1, kMaxSize,
                          defaults.resolutionHeight, OutOfRange::kDefault);
        d.keepShape = ReadKeepShape(resolution);
    }
}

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
    writer.Attr(resolution, "aspect", d.keepShape ? "keep" : "stretch");
    XmlNode* volume = writer.Add(root, "volume");
    writer.Attr(volume, "music", musicVolume);
    writer.Attr(volume, "effects", effectsVolume);
    WritePaths(writer, writer.Add(root, "paths"));
    // This call and the two after it may add nothing when their settings are at the defaults.
    // Their readers take a missing element as "leave the value alone", so the next start still
    // ends up with those defaults.
    WriteDeveloperSettings(writer, root);
    WriteReadingSettings(writer, root, gReadingSettings);
    WriteLanguageSetting(writer, root);
    return writer.Save(path);
}
