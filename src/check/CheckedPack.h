#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "check/ContentLines.h"
#include "check/ContentProblems.h"
#include "core/ResourcePaths.h"
#include "game/ContentIndex.h"
#include "game/LevelCatalogue.h"
#include "screens/MapScreen.h"
#include "story/EventManager.h"
#include "world/Level.h"

// A content pack as the game's loaders read it, and what the checks have
// found so far.
struct CheckedPack {
    ResourcePaths paths;
    std::string index;
    ContentIndex content;
    LevelCatalogue levels;
    // Holds the move sets and movement sets, then each level in turn.
    Level level;
    EventManager story;
    MapScreen map;
    // Everyone a people file names.
    std::set<std::string> people;
    // Story variables some effect sets, and where each tested one is first
    // tested.
    std::set<std::string> variablesSet;
    std::map<std::string, XmlPlace> variablesTested;
    // Notes where a variable is tested, the first place in the pack's own
    // folder winning. A level the pack borrows from another pack tests that
    // pack's variables: a variable only they test is for that pack to set.
    void NoteTested(const std::string& name, const XmlPlace& where) {
        const auto [found, first] = variablesTested.emplace(name, where);
        if (!first && !Own(found->second.file) && Own(where.file)) found->second = where;
    }
    bool Own(const std::string& file) const {
        const std::string folder = std::filesystem::path(index).parent_path().string();
        return folder.empty() || file.rfind(folder + "/", 0) == 0;
    }

    ContentProblems problems;
    ContentLines lines;
};
