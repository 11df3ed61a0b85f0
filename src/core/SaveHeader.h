#pragma once

#include <cstdint>
#include <string>

#include "engine/XmlFile.h"

// The format saved games are written in. Saves from before it was recorded
// read as format 1; from 2 on they name their content pack.
inline constexpr int32_t kSaveFormat = 2;

// What the root of a saved game says: where the player was, the difficulty,
// the play time and the story it belongs to. The save browser lists it and
// a loaded game starts from it, so both read it the one way below.
struct SaveHeader {
    std::string level;
    // As the game will play it: what a fight and the story go by.
    int32_t difficulty = 0;
    uint32_t playTime = 0;  // milliseconds, kept to whole minutes
    // The content pack it was played with (see PackId); empty in saves from
    // before packs were recorded, which load into the pack in use.
    std::string pack;
    // That pack's own name, when it has one (see PackNamed).
    std::string packName;
    // What the player calls the level (see PlaceName); empty in older saves.
    std::string place;
    // "auto" or "quick" for the saves the game writes by itself; empty for
    // a save the player named (and in older saves).
    std::string kind;
    int32_t format = 1;
};

// The name a player reads for a level: its title, or without one its id
// in words ("toll_house" is "Toll house").
std::string PlaceName(const std::string& level, const std::string& title = "");

// Reads the root "save" of the file at `path`. A missing level, difficulty
// or time is left at its default; a difficulty below 0 reads as 0 and a play
// time that is not "h:m" as no time at all. With `report` each of these is
// said on stderr (a game being loaded; the save browser, which reads every
// save at each look, keeps quiet).
SaveHeader ReadSaveHeader(const XmlNode* root, const std::string& path, bool report = true);
