/*
 * Fills the game's settings in two layers. The content's settings file is read first and gives the
 * resource paths and defaults; when the player's files live apart, missing ones are copied from
 * the defaults and the player's own settings are read over the first layer. The controls and save
 * paths are redirected last, because the steps before still need the content's own.
 */
#include "core/SettingsFile.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

#include "core/DeveloperSettings.h"
#include "core/DisplaySettings.h"
#include "core/GameFolders.h"
#include "core/LanguageSetting.h"
#include "core/ReadingSettings.h"
#include "core/ResourcePaths.h"
#include "core/VolumeSettings.h"
#include "engine/Complaint.h"
#include "engine/XmlReaders.h"

namespace fs = std::filesystem;

namespace {

// Copies a default file to the player's folder unless one is there; through
// a temporary name, so a copy cut short never passes for the player's file.
void CopyDefault(const std::string& from, const std::string& to) {
    std::error_code error;
    // A file already at the target is left untouched, and a default that isn't a regular file is
    // passed over without a message.
    if (fs::exists(to, error) || !fs::is_regular_file(from, error)) return;
    fs::create_directories(fs::path(to).parent_path(), error);
    const std::string partial = to + ".part";
    // A ".part" left by an interrupted copy would make a plain copy_file fail, hence the
    // overwriting.
    if (!error) fs::copy_file(from, partial, fs::copy_options::overwrite_existing, error);
    if (!error) fs::rename(partial, to, error);
    if (error) {
        Complaint(to, "settings-uncopied")
            << "Couldn't copy " << from << " to " << to << ": " << error.message();
        // Reuses `error`, so the message above has to be written first or the reason for the
        // failure would be lost.
        fs::remove(partial, error);
    }
}

// The player's choices in their own settings file: everything but the path
// table, of which only the chosen content pack is theirs.
void ReadPlayerSettings(const std::string& path, uint32_t& videoFlags, VolumeSettings& volume) {
    XmlFile settings(path);
    if (!settings.Loaded()) return;
    const XmlNode* root = settings.Root("settings");
    if (!NodeValid(root)) return;
    // The content's file may already have asked for fullscreen, and reading display values only
    // adds the flag; cleared here, a player's choice of a window can win.
    videoFlags &= ~static_cast<uint32_t>(SDL_FULLSCREEN);
    gDisplaySettings.fullscreen = false;
    ReadDisplaySettings(root, videoFlags);
    volume.Read(root);
    ReadDeveloperSettings(root);
    ReadReadingSettings(root);
    ReadLanguageSetting(root);
    const XmlNode* paths = root->first_node("paths");
    const XmlNode* mod = paths != nullptr ? paths->first_node("mod") : nullptr;
    // Looked up quietly first: a player's file that names no pack keeps the content's choice.
    if (mod != nullptr && FindAttr("cur", mod, false) != nullptr) {
        LoadStr(gResourcePaths.modCurrent, "cur", mod);
    }
}

}  // namespace

bool ReadSettingsFile(const std::string& path, uint32_t& videoFlags, VolumeSettings& volume) {
    XmlFile settings(path);
    if (!settings.Loaded()) return false;
    const XmlNode* root = settings.Root("settings");
    if (root == nullptr) return false;
    ReadDisplaySettings(root, videoFlags);
    volume.Read(root);
    LoadPaths(root->first_node("paths"));
    ReadDeveloperSettings(root);
    ReadReadingSettings(root);
    ReadLanguageSetting(root);
    return true;
}

void ReadGameSettings(const GameFolders& folders, uint32_t& videoFlags, VolumeSettings& volume) {
    ReadSettingsFile(kSettingsPath, videoFlags, volume);
    if (!folders.separate) return;
    const std::string settings = folders.SettingsFile();
    const std::string controls = folders.ControlsFile(gResourcePaths.controls);
    CopyDefault(kSettingsPath, settings);
    CopyDefault(gResourcePaths.controls, controls);
    ReadPlayerSettings(settings, videoFlags, volume);
    // From here on the path means the player's copy; set any earlier, CopyDefault would be given
    // the same file as source and target.
    gResourcePaths.controls = controls;
    gResourcePaths.saveDir = folders.SaveDir(gResourcePaths.saveDir);
}
