// A saved game: listed by the save browser, then loaded into a game of the
// default story, which plays a frame and saves again; that save loaded and
// saved once more must be the same file. Then the saved game is continued
// from the main menu and played through the real main loop.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/GameState.h"
#include "core/ResourcePaths.h"
#include "game/Game.h"
#include "game/SavedGame.h"
#include "screens/SaveBrowser.h"
#include "support/FuzzCase.h"
#include "support/PlayThrough.h"

namespace {

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzCase input(data, size, "saves/fuzzed.tbk");
    gResourcePaths.saveDir = FuzzCase::Folder() + "saves/";
    gSaveBrowser.Refresh();
    Game game(input.Path(), {});
    bool change = false;
    StateId next = kStateNone;
    game.Update(change, next);
    game.Draw();
    if (game.Ready() && game.Save("again")) {
        // Saved, loaded and saved again, a game must give the same file:
        // otherwise every load changes it a little more.
        Game loaded(SavedGame::PathOf("again"), {});
        if (loaded.Ready() && loaded.Save("again2") &&
            Slurp(SavedGame::PathOf("again")) != Slurp(SavedGame::PathOf("again2"))) {
            std::fprintf(stderr, "a save loaded and saved again differs from itself\n");
            std::abort();
        }
    }
    std::remove(SavedGame::PathOf("again").c_str());
    std::remove(SavedGame::PathOf("again2").c_str());
    // Then played from the main menu's Continue, through the real loop.
    std::filesystem::create_directories(PlayFolder() + "save");
    std::filesystem::copy_file(input.Path(), PlayFolder() + "save/fuzzed.tbk",
                               std::filesystem::copy_options::overwrite_existing);
    PlayThrough("", true);
    return 0;
}
