#include "play/PlayWorkspace.h"

#include <cstdlib>
#include <string>

namespace fs = std::filesystem;

namespace {

// Files under res/ that the game writes back: the options screen rewrites
// them in place, so a run gets copies.
bool Rewritten(const fs::path& name) { return name == "settings.xml" || name == "controls.xml"; }

}  // namespace

PlayWorkspace::~PlayWorkspace() {
    std::error_code ignored;
    if (entered_) fs::current_path(home_, ignored);
    // Links are removed, never followed: the data folder stays untouched.
    if (temporary_) fs::remove_all(path_, ignored);
}

bool PlayWorkspace::Enter(const std::string& dataRoot, const std::string& dir, std::string& error) {
    std::error_code ec;
    home_ = fs::current_path();
    const fs::path data = fs::absolute(dataRoot);
    if (!fs::is_directory(data / "res")) {
        error = "no res/ folder in " + data.string();
        return false;
    }
    if (dir.empty()) {
        std::string pattern = (fs::temp_directory_path() / "tollbrook-play-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            error = "couldn't make a temporary folder in " + fs::temp_directory_path().string();
            return false;
        }
        path_ = pattern;
        temporary_ = true;
    } else {
        path_ = fs::absolute(dir);
        fs::create_directories(path_, ec);
    }
    fs::create_directories(path_ / "res", ec);
    fs::create_directories(path_ / "save", ec);
    if (!fs::is_directory(path_ / "res")) {
        error = "couldn't make " + (path_ / "res").string();
        return false;
    }
    // Whatever is already there stays: a kept folder goes on from its last
    // run, and the data folder itself can be played in.
    for (const fs::directory_entry& entry : fs::directory_iterator(data / "res", ec)) {
        const fs::path target = path_ / "res" / entry.path().filename();
        if (fs::exists(fs::symlink_status(target))) continue;
        if (Rewritten(entry.path().filename())) {
            fs::copy_file(entry.path(), target, ec);
        } else {
            fs::create_symlink(entry.path(), target, ec);
        }
        if (ec) {
            error = "couldn't set up " + target.string() + ": " + ec.message();
            return false;
        }
    }
    // Read only, as the game never writes there: mods, and the fixture packs
    // that test scripts play.
    for (const char* folder : {"mods", "tests"}) {
        if (fs::is_directory(data / folder) && !fs::exists(fs::symlink_status(path_ / folder))) {
            fs::create_directory_symlink(data / folder, path_ / folder, ec);
        }
    }
    // Test stories name their files below tests/, as a pack names its own
    // below res/.
    if (fs::is_directory(data / "tests") && !fs::exists(fs::symlink_status(path_ / "tests"))) {
        fs::create_directory_symlink(data / "tests", path_ / "tests", ec);
    }
    fs::current_path(path_, ec);
    if (ec) {
        error = "couldn't enter " + path_.string() + ": " + ec.message();
        return false;
    }
    entered_ = true;
    return true;
}
