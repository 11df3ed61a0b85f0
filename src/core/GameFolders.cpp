/*
 * Finds the folder holding the content and decides whether the player's files live inside it or in
 * the XDG folders. DataRootCandidates lists the places to try, FindDataRoot picks the first one
 * with a res/ folder, and ChooseFolders turns a root into a GameFolders value whose path methods
 * branch on `separate`. Environment variables are read through the lookup the caller passes in.
 */
#include "core/GameFolders.h"

#include <limits.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#ifndef TOLLBROOK_DATA_DIR
#define TOLLBROOK_DATA_DIR "/usr/share/games/tollbrook"
#endif
#ifndef TOLLBROOK_DATA_FROM_BIN
#define TOLLBROOK_DATA_FROM_BIN "../share/games/tollbrook"
#endif

namespace fs = std::filesystem;

GameFolders gGameFolders;

namespace {

// Asks the system without creating a test file. A folder that does not exist fails too and so
// counts as not writable.
bool Writable(const fs::path& folder) { return ::access(folder.c_str(), W_OK) == 0; }

bool SameFolder(const std::string& a, const std::string& b) {
    std::error_code error;
    // Compares the file system entries rather than the text, so a symbolic link to the folder
    // still matches. With the error_code overload a missing folder gives false instead of an
    // exception.
    return !a.empty() && !b.empty() && fs::equivalent(a, b, error);
}

// An XDG variable counts only when it holds an absolute path.
std::string XdgFolder(const EnvLookup& env, const char* variable, const char* fallback) {
    const char* value = env(variable);
    if (value != nullptr && value[0] == '/') return (fs::path(value) / "tollbrook").string();
    const char* home = env("HOME");
    // With HOME=/home/x and fallback ".config" the result is /home/x/.config/tollbrook; with HOME
    // unset or empty it is /tmp/.config/tollbrook.
    const std::string base = home != nullptr && home[0] != '\0' ? home : "/tmp";
    return (fs::path(base) / fallback / "tollbrook").string();
}

}  // namespace

std::string ExecutableDir() {
    char buffer[PATH_MAX];
    // readlink does not end its result with a null, so the string below is built from the returned
    // length. A failure returns -1 and gives an empty path.
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return {};
    return fs::path(std::string(buffer, static_cast<size_t>(n))).parent_path().string();
}

std::string GameFolders::SettingsFile() const {
    return separate ? (fs::path(config) / "settings.xml").string() : "res/settings.xml";
}

std::string GameFolders::ControlsFile(const std::string& contentControls) const {
    return separate ? (fs::path(config) / "controls.xml").string() : contentControls;
}

std::string GameFolders::SaveDir(const std::string& contentSaveDir) const {
    return separate ? (fs::path(data) / "save").string() + "/" : contentSaveDir;
}

std::string GameFolders::PlayerModDir() const {
    return separate ? (fs::path(data) / "mods").string() + "/" : std::string();
}

std::string FindDataRoot(const std::vector<std::string>& candidates) {
    for (const std::string& candidate : candidates) {
        std::error_code error;
        if (!candidate.empty() && fs::is_directory(fs::path(candidate) / "res", error)) {
            return candidate;
        }
    }
    return {};
}

std::vector<std::string> DataRootCandidates(const std::vector<std::string>& extra) {
    std::vector<std::string> candidates{"."};
    if (const std::string bin = ExecutableDir(); !bin.empty()) {
        candidates.push_back(bin);
        // The ".." is resolved in the text alone: /usr/bin with the default above becomes
        // /usr/share/games/tollbrook.
        candidates.push_back((fs::path(bin) / TOLLBROOK_DATA_FROM_BIN).lexically_normal().string());
    }
    candidates.insert(candidates.end(), extra.begin(), extra.end());
    return candidates;
}

GameFolders ChooseFolders(const std::string& root, const std::string& installed,
                          const EnvLookup& env) {
    GameFolders folders;
    folders.root = root;
    folders.state = StateFolder(env);
    // Today's saves, settings and controls are written to save/ and res/.
    const bool ownCopy = Writable(root) && Writable(fs::path(root) / "res");
    // The installed folder counts as shared even when it is writable, as it is when the superuser
    // runs the game.
    folders.separate = !ownCopy || SameFolder(root, installed);
    // Otherwise config and data stay empty, which is fine because the path methods read them only
    // when `separate` is set.
    if (folders.separate) {
        folders.config = XdgFolder(env, "XDG_CONFIG_HOME", ".config");
        folders.data = XdgFolder(env, "XDG_DATA_HOME", ".local/share");
    }
    return folders;
}

std::string StateFolder(const EnvLookup& env) {
    return XdgFolder(env, "XDG_STATE_HOME", ".local/state");
}

std::string InstalledDataDir() { return TOLLBROOK_DATA_DIR; }
