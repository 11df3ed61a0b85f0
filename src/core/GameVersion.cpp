#include "core/GameVersion.h"

// Only this file sees the number, so a new version rebuilds one file.
const char* GameVersion() { return TOLLBROOK_VERSION; }
