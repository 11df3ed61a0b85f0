#pragma once

#include <string>
#include <unordered_map>

// Where one level's files are: its level file and the list of its images.
struct LevelFiles {
    std::string layout;
    std::string images;
    // What the player reads for it; empty when the list gives none.
    std::string title;
};

// Level id to its files, as the level catalogue names them.
using LevelCatalogue = std::unordered_map<std::string, LevelFiles>;

// Empties `catalogue` and reads the file (root "world", one "loc" per
// level with "name", "layout" and "res", and optionally "title"; a later "loc" of the same name
// replaces an earlier one). A "loc" lacking one of the three is reported and
// left out. False when the file does not load or has no root "world".
bool LoadLevelCatalogue(const std::string& path, LevelCatalogue& catalogue);
