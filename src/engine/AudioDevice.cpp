/*
 * Keeps one pointer to the current device, which starts at the silent one and is never null.
 */
#include "engine/AudioDevice.h"

namespace {
SilentAudio gSilent;
AudioDevice* gDevice = &gSilent;
}  // namespace

AudioDevice& Audio() { return *gDevice; }

void SetAudio(AudioDevice* device) { gDevice = device != nullptr ? device : &gSilent; }
