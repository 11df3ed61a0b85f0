#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// How to play a script, from the command line of tollbrook-play.
struct PlayOptions {
    std::string script;
    // A real window at the real frame rate instead of the recorder and a
    // clock that moves one frame budget per frame.
    bool window = false;
    uint32_t seed = 1;
    // Milliseconds the game's clock moves per frame, whatever the frame took;
    // 0 for the default: one frame budget without a window, the real clock
    // with one.
    uint32_t frameClockMs = 0;
    // A content index to play instead of the one the settings name.
    std::string content;
    // The language to play in; empty for the English the scripts are
    // written against, whatever the system or the settings say.
    std::string language;
    // Where the compiled catalogues are (as Translation::SetCatalogueRoots
    // takes them); empty: the build's, beside the program.
    std::vector<std::string> catalogueRoots;
    // The working folder for saves and settings; empty for a temporary one.
    std::string dir;
    // The folder holding res/ and mods/.
    std::string dataRoot = ".";
    bool trace = false;
    // The developer setting on, whatever the settings file says: F5 and
    // changed files reload the content.
    bool developer = false;
    bool profile = false;
    // Whether the run starts and stops SDL and its libraries itself; the
    // unit tests have them running already.
    bool ownPlatform = true;
    // Told the script line of every step as it starts, for crash reports.
    std::function<void(int line)> onStep;
};

extern const char* const kPlayUsage;

// Reads the command line; false with `error` set when it makes no sense.
bool ParsePlayArguments(int argc, const char* const* argv, PlayOptions& options,
                        std::string& error);
