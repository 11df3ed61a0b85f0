/*
 * Decides which content pack a saved path stands for and whether it may be played. Paths are
 * brought into one form by PackId before they are compared, and PackToPlay tries the saved path
 * before it searches the installed packs by name. The results depend on the working folder,
 * gResourcePaths and gGameFolders, so these must be set up first.
 */
#include "core/ContentPack.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "core/GameFolders.h"
#include "core/ResourcePaths.h"
#include "engine/XmlFile.h"
#include "engine/XmlReaders.h"

namespace fs = std::filesystem;

std::string PackId(const std::string& indexPath) {
    if (indexPath.empty()) return "";
    // Works on the text alone: "mods/./a//b.xml" becomes "mods/a/b.xml" whether or not the file
    // exists, and links are not followed.
    fs::path path = fs::path(indexPath).lexically_normal();
    if (path.is_absolute()) {
        std::error_code error;
        const fs::path folder = fs::current_path(error);
        if (!error) {
            const fs::path inside = path.lexically_relative(folder);
            // From the folder /g, "/g/mods/a.xml" becomes "mods/a.xml", while "/h/a.xml" would
            // begin with ".." and stays absolute.
            if (!inside.empty() && *inside.begin() != "..") path = inside;
        }
    }
    return path.generic_string();
}

bool SamePack(const std::string& a, const std::string& b) { return PackId(a) == PackId(b); }

std::string PackName(const std::string& indexPath) {
    return fs::path(PackId(indexPath)).stem().string();
}

bool PackInstalled(const std::string& indexPath) {
    if (indexPath.empty()) return false;
    if (SamePack(indexPath, kDefaultContentIndex)) return true;
    if (SamePack(indexPath, gResourcePaths.modCurrent)) return true;
    const fs::path pack(PackId(indexPath));
    if (pack.extension().string() != gResourcePaths.modExt) return false;
    // The installed packs' folder, or the player's own beside an installed game.
    for (const std::string& folder : {gResourcePaths.modPath, gGameFolders.PlayerModDir()}) {
        if (folder.empty()) continue;
        // Rebuilding the path from the folder and the bare file name accepts only files directly
        // in it: "mods/sub/a" gives "mods/a", which differs.
        const fs::path inModFolder =
            (fs::path(PackId(folder)) / pack.filename()).lexically_normal();
        std::error_code error;
        if (inModFolder == pack && fs::is_regular_file(pack, error)) return true;
    }
    return false;
}

namespace {

// The "name" of a content index's root; empty when it has none or does not
// read (which the game says when it loads it).
std::string NameOf(const std::string& indexPath) {
    XmlFile file(indexPath);
    const XmlNode* root = file.Loaded() ? file.Root("config", false) : nullptr;
    return root != nullptr ? Read<std::string>(root, "name", "", false) : "";
}

}  // namespace

std::optional<std::string> PackToPlay(const std::string& indexPath, const std::string& packName) {
    if (PackInstalled(indexPath)) return PackId(indexPath);
    // Packs without a name also give an empty one, so an empty name would match the first of them.
    if (packName.empty()) return std::nullopt;
    // The order settles equal names: the game's own content comes first, then the chosen pack,
    // then the folders.
    std::vector<std::string> installed{kDefaultContentIndex, gResourcePaths.modCurrent};
    for (const std::string& folder : {gResourcePaths.modPath, gGameFolders.PlayerModDir()}) {
        std::error_code error;
        if (folder.empty() || !fs::is_directory(folder, error)) continue;
        for (fs::directory_iterator it(folder, error), end; !error && it != end;
             it.increment(error)) {
            if (PackInstalled(it->path().string())) installed.push_back(it->path().string());
        }
    }
    for (const std::string& pack : installed) {
        if (NameOf(pack) == packName) return PackId(pack);
    }
    return std::nullopt;
}

std::string PackLabel(const std::string& indexPath, const std::string& packName) {
    return packName.empty() ? PackName(indexPath) : packName;
}

std::string PackLabel(const std::string& indexPath) {
    return PackLabel(indexPath, NameOf(indexPath));
}
