// The key-binding file.
#include "engine/KeyBindings.h"
#include "support/FuzzCase.h"

// Loads each input into the global gKeyBindings, which outlives the call.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzCase input(data, size, "controls.xml");
    gKeyBindings.LoadBindingsOrDefaults(input.Path());
    return 0;
}
