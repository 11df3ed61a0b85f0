#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "check/CheckTool.h"
#include "core/GameFolders.h"
#include "engine/PlayerContent.h"

// The content's paths are relative to the game's folder: the current one
// when it has a res/, the installed game's beside this tool, otherwise the
// source tree this tool was built from or the build-time data folder. A
// content index given relative to where the tool was started still works.
// Like the game, it reads a pack in the player's data folder.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv, argv + argc);
    if (!std::filesystem::is_directory("res")) {
        for (size_t i = 1; i < args.size(); ++i) {
            if (!args[i].empty() && args[i][0] != '-') {
                args[i] = std::filesystem::absolute(args[i]).string();
            }
        }
        const std::string root =
            FindDataRoot(DataRootCandidates({TOLLBROOK_SOURCE_DIR, InstalledDataDir()}));
        if (root.empty() || ::chdir(root.c_str()) != 0) {
            std::cerr << "tollbrook-check: no res/ here, beside the tool, nor in "
                      << TOLLBROOK_SOURCE_DIR << " or " << InstalledDataDir() << "\n";
            return 1;
        }
    }
    // A pack of the player's own, beside an installed game, names its files
    // as if it were in the game's mods/: they are found as the game finds
    // them.
    if (const GameFolders folders = ChooseFolders(".", InstalledDataDir(), std::getenv);
        folders.separate) {
        SetPlayerContentRoot(folders.data);
    }
    std::vector<const char*> pointers;
    for (const std::string& arg : args) pointers.push_back(arg.c_str());
    return RunCheckTool(static_cast<int>(pointers.size()), pointers.data(), std::cout, std::cerr);
}
