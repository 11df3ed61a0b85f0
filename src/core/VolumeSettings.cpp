#include "core/VolumeSettings.h"

#include "core/SettingNumber.h"
#include "engine/XmlReaders.h"

void VolumeSettings::Read(const XmlNode* settings) {
    const XmlNode* volume = settings->first_node("volume");
    if (!NodeValid(volume)) return;
    // A volume out of range is brought to the nearest limit: "200" means loud.
    ReadSettingNumber(music, volume, "music", 0, 128, music, OutOfRange::kNearest);
    ReadSettingNumber(effects, volume, "effects", 0, 128, effects, OutOfRange::kNearest);
}
