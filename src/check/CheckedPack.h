#pragma once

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

    ContentProblems problems;
    ContentLines lines;
};
