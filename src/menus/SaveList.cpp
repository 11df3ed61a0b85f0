/*
 * Keeps the paths of the saved games sorted by modification time. Refresh rebuilds the list from
 * disk, and Newest then relies on that order to put the front path into gSelectedSavePath.
 */
#include "menus/SaveList.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "app/GameState.h"
#include "app/ResourcePaths.h"

namespace fs = std::filesystem;

void SaveList::Refresh() {
    // Cleared first, so a missing directory leaves an empty list, not the previous one.
    paths_.clear();
    std::error_code ec;
    const fs::path dir(gResourcePaths.saveDir);
    if (!fs::is_directory(dir, ec)) return;

    std::vector<std::pair<fs::file_time_type, std::string>> found;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::directory_entry& entry = *it;
        std::error_code fileError;
        if (!entry.is_regular_file(fileError)) continue;
        if (entry.path().extension().string() != gResourcePaths.saveExt) continue;
        const fs::file_time_type time = entry.last_write_time(fileError);
        // A file whose time can't be read has no place in the order and is left out.
        if (fileError) continue;
        found.emplace_back(time, entry.path().string());
    }
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    for (auto& [time, path] : found) paths_.push_back(std::move(path));
}

// Answers from the last Refresh without looking at the disk again.
bool SaveList::Newest() const {
    if (paths_.empty()) return false;
    gSelectedSavePath = paths_.front();
    return true;
}
