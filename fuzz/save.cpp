// A saved game: listed by the save browser, then loaded into a game of the
// default story, which plays a frame and saves again.
#include <cstdio>

#include "core/GameState.h"
#include "core/ResourcePaths.h"
#include "game/Game.h"
#include "game/SavedGame.h"
#include "screens/SaveBrowser.h"
#include "support/FuzzCase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzCase input(data, size, "saves/fuzzed.tbk");
    gResourcePaths.saveDir = FuzzCase::Folder() + "saves/";
    gSaveBrowser.Refresh();
    Game game(input.Path(), {});
    bool change = false;
    StateId next = kStateNone;
    game.Update(change, next);
    game.Draw();
    game.Save("again");
    std::remove(SavedGame::PathOf("again").c_str());
    return 0;
}
