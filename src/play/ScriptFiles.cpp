/*
 * Carries out the file steps of a script on disk. Both methods send the path they are about to
 * write through OwnPath first and stop there if it is refused; the source of a copy is not tested
 * that way. A failure comes back as false with its message in `error`, through error codes rather
 * than filesystem exceptions.
 */
#include "play/ScriptFiles.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Whether the path stays inside the run's folder and goes through no link.
bool OwnPath(const std::string& path, std::string& error) {
    const fs::path p(path);
    if (path.empty() || p.is_absolute()) {
        error = "\"" + path + "\" is not a path inside the run's folder";
        return false;
    }
    // Each prefix is tested in turn: for mods/a/b that is mods, then mods/a, then mods/a/b.
    // Testing the whole path alone would miss a link higher up.
    fs::path walked;
    for (const fs::path& part : p) {
        if (part == "..") {
            error = "\"" + path + "\" climbs out of the run's folder";
            return false;
        }
        walked /= part;
        // A part that doesn't exist yet counts as no link, so a new file or folder can be named.
        std::error_code ignored;
        if (fs::is_symlink(walked, ignored)) {
            error = "\"" + path + "\" goes through the link " + walked.string() +
                    " to the game's own files";
            return false;
        }
    }
    return true;
}

}  // namespace

bool ScriptFiles::Copy(const std::string& from, const std::string& to, std::string& error) {
    if (!OwnPath(to, error)) return false;
    std::error_code failed;
    if (!fs::exists(from, failed)) {
        error = "nothing to copy at " + from;
        return false;
    }
    const fs::path target(to);
    // fs::copy doesn't make missing folders above the target. A bare name has no parent to make.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), failed);
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, failed);
    if (failed) {
        error = "couldn't copy " + from + " to " + to + ": " + failed.message();
        return false;
    }
    return true;
}

bool ScriptFiles::Replace(const std::string& file, const std::string& before,
                          const std::string& after, std::string& error) {
    if (!OwnPath(file, error)) return false;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "couldn't open " + file;
        return false;
    }
    std::stringstream read;
    read << in.rdbuf();
    std::string text = read.str();
    size_t count = 0;
    // An empty `before` skips the loop and ends in the failure below. The search goes on behind
    // the inserted text, so replacing "a" by "aa" in "aba" gives "aabaa" and ends.
    for (size_t at = before.empty() ? std::string::npos : text.find(before);
         at != std::string::npos; at = text.find(before, at + after.size())) {
        text.replace(at, before.size(), after);
        ++count;
    }
    if (count == 0) {
        error = file + " holds no \"" + before + "\"";
        return false;
    }
    // Written beside it and renamed over it, as an editor saves: the game
    // never reads half a file.
    const std::string written = file + ".new";
    {
        std::ofstream out(written, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing here brings out a failed write before the rename, while the old file is still
        // in place. The block's end then closes the stream.
        if (!out.flush()) {
            error = "couldn't write " + written;
            return false;
        }
    }
    std::error_code failed;
    fs::rename(written, file, failed);
    if (failed) {
        error = "couldn't replace " + file + ": " + failed.message();
        return false;
    }
    return true;
}
