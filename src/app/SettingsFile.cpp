/*
 * Parses the settings file once and hands its root to the display, volume and path readers; a
 * missing file or root returns before any of them runs.
 */
#include "app/SettingsFile.h"

#include "app/DisplaySettings.h"
#include "app/ResourcePaths.h"
#include "app/VolumeSettings.h"
#include "engine/XmlReaders.h"

bool ReadSettingsFile(const std::string& path, uint32_t& videoFlags, VolumeSettings& volume) {
    XmlFile settings(path);
    if (!settings.Loaded()) return false;
    const XmlNode* root = settings.Root("settings");
    if (!NodeValid(root)) return false;
    ReadDisplaySettings(root, videoFlags);
    volume.Read(root);
    LoadPaths(root->first_node("paths"));
    return true;
}
