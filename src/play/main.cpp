#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "core/GameFolders.h"
#include "core/GameVersion.h"
#include "play/PlayOptions.h"
#include "play/ScriptedPlay.h"

namespace {

// Filled before the run, so a crash can name the step it happened in
// without doing anything unsafe inside the signal handler.
char crashLine[512] = "tollbrook-play: crashed\n";
std::string scriptName;

void OnCrash(int signal) {
    const ssize_t ignored = ::write(STDERR_FILENO, crashLine, std::strlen(crashLine));
    (void)ignored;
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Where res/ and mods/ come from: the current folder when it has them (a
// game folder), the installed game's beside this tool, otherwise the source
// folder this tool was built from or the build-time data folder.
std::string DataRoot() {
    const std::string root =
        FindDataRoot(DataRootCandidates({TOLLBROOK_SOURCE_DIR, InstalledDataDir()}));
    return root.empty() ? std::string(TOLLBROOK_SOURCE_DIR) : root;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::cout << kPlayUsage;
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::cout << "tollbrook-play " << GameVersion() << "\n";
            return 0;
        }
    }
    PlayOptions options;
    std::string error;
    if (!ParsePlayArguments(argc, argv, options, error)) {
        std::cerr << "tollbrook-play: " << error << "\n" << kPlayUsage;
        return 2;
    }
    options.dataRoot = DataRoot();
    scriptName = options.script;
    options.onStep = [](int line) {
        std::snprintf(crashLine, sizeof crashLine, "%s:%d: the game crashed during this step\n",
                      scriptName.c_str(), line);
    };
    for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(signal, OnCrash);
    return RunScriptedPlay(options, std::cout, std::cerr);
}
