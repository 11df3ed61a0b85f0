#include "core/SettingsFile.h"

#include "core/DisplaySettings.h"
#include "core/ResourcePaths.h"
#include "core/VolumeSettings.h"
#include "engine/XmlReaders.h"

bool ReadSettingsFile(const std::string& path, uint32_t& videoFlags, VolumeSettings& volume) {
    XmlFile settings(path);
    if (!settings.Loaded()) return false;
    const XmlNode* root = settings.Root("settings");
    if (root == nullptr) return false;
    ReadDisplaySettings(root, videoFlags);
    volume.Read(root);
    LoadPaths(root->first_node("paths"));
    return true;
}
