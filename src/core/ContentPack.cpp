#include "core/ContentPack.h"

#include <filesystem>
#include <system_error>

#include "core/ResourcePaths.h"

namespace fs = std::filesystem;

std::string PackId(const std::string& indexPath) {
    if (indexPath.empty()) return "";
    fs::path path = fs::path(indexPath).lexically_normal();
    if (path.is_absolute()) {
        std::error_code error;
        const fs::path folder = fs::current_path(error);
        if (!error) {
            const fs::path inside = path.lexically_relative(folder);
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
    const fs::path inModFolder =
        (fs::path(PackId(gResourcePaths.modPath)) / pack.filename()).lexically_normal();
    if (inModFolder != pack || pack.extension().string() != gResourcePaths.modExt) return false;
    std::error_code error;
    return fs::is_regular_file(pack, error);
}
