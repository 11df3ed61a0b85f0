// The content index (the default one or a mod's) and the level catalogue it
// names.
#include "game/ContentIndex.h"
#include "game/LevelCatalogue.h"
#include "support/FuzzCase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzCase input(data, size, "index.tbkmod");
    ContentIndex index;
    index.Load(input.Path());
    LevelCatalogue catalogue;
    LoadLevelCatalogue(input.Path(), catalogue);
    return 0;
}
