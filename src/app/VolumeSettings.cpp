/*
 * Reads the music and effects volumes from the settings' "volume" element and clamps each to
 * 0..128, saying so on stderr; without a valid element both keep the values they had.
 */
#include "app/VolumeSettings.h"

#include <iostream>

#include "app/DisplaySettings.h"
#include "engine/XmlReaders.h"

namespace {

void KeepInMixerRange(int32_t& volume, const char* attribute) {
    if (volume >= 0 && volume <= 128) return;
    // So -5 becomes 0 and 200 becomes 128.
    const int32_t clamped = volume < 0 ? 0 : 128;
    std::cerr << kSettingsPath << ": volume " << attribute << " " << volume
              << " is outside 0..128, using " << clamped << "\n";
    volume = clamped;
}

}  // namespace

void VolumeSettings::Read(const XmlNode* settings) {
    const XmlNode* volume = settings->first_node("volume");
    if (!NodeValid(volume)) return;
    LoadNum(music, "music", volume);
    LoadNum(effects, "effects", volume);
    KeepInMixerRange(music, "music");
    KeepInMixerRange(effects, "effects");
}
