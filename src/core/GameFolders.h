#pragma once

#include <functional>
#include <string>
#include <vector>

// Where the game reads its content and where it keeps the player's own
// files. A copy of the game the player can write to (a source tree, an
// unpacked folder) keeps everything inside it, as it always has; an installed
// game, shared and read-only, keeps the player's files in the XDG folders of
// their home instead.
struct GameFolders {
    // The folder holding res/ and mods/; every content path is relative to it.
    std::string root = ".";
    // Whether the player's files live apart from the content (XDG folders).
    bool separate = false;
    // Settings and controls; saves and the player's own packs; the logs.
    std::string config;
    std::string data;
    std::string state;

    // The player's settings file: the content's own one in a game folder.
    std::string SettingsFile() const;
    // The player's controls file, given the content's one.
    std::string ControlsFile(const std::string& contentControls) const;
    std::string SaveDir(const std::string& contentSaveDir) const;
    // The folder of the player's own packs; empty in a game folder, whose
    // mods/ is theirs already.
    std::string PlayerModDir() const;
};

extern GameFolders gGameFolders;

using EnvLookup = std::function<const char*(const char*)>;

// The first of `candidates` that holds a res/ folder, or empty.
std::string FindDataRoot(const std::vector<std::string>& candidates);

// Where the data root can be: the working folder, beside the executable, the
// installed layout relative to it, then `extra` (the build-time data folder,
// a source tree) in order.
std::vector<std::string> DataRootCandidates(const std::vector<std::string>& extra);

// Decides where the player's files go for content in `root`: inside it when
// it can be written and is not the installed data folder `installed`, in the
// XDG folders otherwise (their defaults below $HOME when unset or relative).
GameFolders ChooseFolders(const std::string& root, const std::string& installed,
                          const EnvLookup& env);

// The folder the logs go to: $XDG_STATE_HOME/tollbrook or its default.
std::string StateFolder(const EnvLookup& env);

// The build-time data folder of an installed game.
std::string InstalledDataDir();

// The folder of the running program, empty when it cannot be told.
std::string ExecutableDir();
