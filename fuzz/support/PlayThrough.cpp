/*
 * Plays a whole game from a fixed script for the fuzz targets and prepares the content it reads.
 * There are two openings, and both end by waiting for the play screen, so the same play part can
 * follow either one. The joined script goes to a file that RunScriptedPlay runs with the source
 * root as its data. Scripts, copied content and the play folder all lie in FuzzCase's per-process
 * folder.
 */
#include "support/PlayThrough.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <fstream>
#include <sstream>

#include "play/ScriptedPlay.h"
#include "support/FuzzCase.h"

namespace {

// Short waits keep an input quick when its content cannot reach a level:
// the script stops at the first wait that does not come true.
constexpr const char* kNewGame = R"(wait until screen == main timeout 2s
click 260 291
click 640 349
click 320 356
click 320 356
wait until screen == play timeout 3s
)";
constexpr const char* kContinue = R"(wait until screen == main timeout 2s
click 260 233
wait until screen == play timeout 3s
)";
constexpr const char* kPlay = R"(hold Right 12 frames
hold Down 4 frames
tap Activate
wait 3 frames
tap Activate
tap Down
tap Activate
wait 3 frames
tap Mode
tap Punch
tap Kick
tap Special
wait 20 frames
tap Mode
move 20 20
tap Pause
tap Down
tap Activate
type "fz"
tap Activate
wait 2 frames
tap Pause
tap Down
tap Down
tap Down
tap Down
tap Down
tap Activate
wait until state == menu timeout 2s
click 260 233
wait until screen == play timeout 3s
hold Left 8 frames
tap Mode
tap Punch
wait 10 frames
tap Inventory
tap escape
tap Journal
tap escape
close
)";

// Both texts are constant, so each script is written once and later inputs in the process reuse
// it. Separate names keep the two openings apart.
std::string ScriptPath(bool continueFirst) {
    const std::string file = FuzzCase::Folder() + (continueFirst ? "continue.play" : "new.play");
    if (!std::filesystem::exists(file)) {
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            << (continueFirst ? kContinue : kNewGame) << kPlay;
    }
    return file;
}

// A file that cannot be opened gives an empty string, not an error.
std::string ReadSource(const std::string& relative) {
    std::ifstream in(SourcePath(relative), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::string PlayFolder() { return FuzzCase::Folder() + "play/"; }

void PlayThrough(const std::string& content, bool continueFirst) {
    PlayOptions options;
    options.script = ScriptPath(continueFirst);
    options.content = content;
    options.dataRoot = SourceRoot();
    options.dir = PlayFolder();
    options.ownPlatform = false;
    std::ostringstream out, err;
    RunScriptedPlay(options, out, err);
    // Where the script stopped, when replaying with the loaders' messages on.
    if (std::getenv("TOLLBROOK_FUZZ_VERBOSE") != nullptr) std::cerr << "play: " << err.str();
    std::error_code ignored;
    // Without this, Continue in a later run could find a save left by an earlier input. The
    // error_code overload keeps a missing folder from throwing.
    std::filesystem::remove_all(PlayFolder() + "save", ignored);
}

std::string CopyReplacing(const std::string& source, const std::string& from, const std::string& to,
                          const std::string& name) {
    std::string text = ReadSource(source);
    const size_t at = text.find(from);
    // Text without `from` is copied unchanged and unreported, so the game would then not be
    // pointed at the input.
    if (at != std::string::npos) text.replace(at, from.size(), to);
    const std::string path = FuzzCase::Folder() + name;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    return path;
}
