// The content index (the default one or a mod's) and the level catalogue it
// names; then a whole game of that content.
#include "game/ContentIndex.h"
#include "game/LevelCatalogue.h"
#include "support/FuzzCase.h"
#include "support/PlayThrough.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzCase input(data, size, "index.tbkmod");
    ContentIndex index;
    index.Load(input.Path());
    LevelCatalogue catalogue;
    LoadLevelCatalogue(input.Path(), catalogue);
    // Then the content a whole game is played with, through the real loop.
    PlayThrough(input.Path());
    return 0;
}
