#pragma once

#include <string>
#include <vector>

class Game;

// Reloads a game's content from disk in place, for a writer who has just
// saved a file: the level being played, the story's files and people, and
// the level's pictures. The player keeps the level, the place in it, the
// story's variables and where each sequence stands, the opinions, the
// journal and the inventory. Each part is first read on its own; a part
// whose files have errors is left as it was, so the game goes on with the
// old content there.
struct ContentReload {
    struct Result {
        // What the loaders found, one line each, as standard error shows it,
        // then what the content checker adds.
        std::vector<std::string> problems;
        // A line for each part left as it was.
        std::vector<std::string> kept;
    };
    static Result Run(Game& game);
};
