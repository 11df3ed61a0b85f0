// The settings file with its resource paths, as start-up and the options
// screen read it.
#include "core/ResourcePaths.h"
#include "core/SettingsFile.h"
#include "core/VolumeSettings.h"
#include "screens/OptionsScreen.h"
#include "support/FuzzCase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzCase input(data, size, "settings.xml");
    uint32_t videoFlags = 0;
    VolumeSettings volume;
    ReadSettingsFile(input.Path(), videoFlags, volume);
    return 0;
}
