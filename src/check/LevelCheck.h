#pragma once

#include <string>

#include "check/CheckedPack.h"

// Loads every level of the catalogue, with its own image list, as the game
// does on arrival, and checks what the loaders cannot know alone: that
// exits and map places lead to levels that exist, that the music is in the
// music list, and which story variables the people's visibility tests.
class LevelCheck {
public:
    explicit LevelCheck(CheckedPack& pack) : pack_(pack) {}
    void Run();

private:
    void CheckLevel(const std::string& id, const LevelFiles& files);
    // The level covers the screen, and its people are drawn after a layer
    // it has.
    void CheckShape(const std::string& layout);
    void CheckExits(const std::string& layout);
    void CheckMusic(const std::string& layout);
    void NoteConditions(const std::string& layout);
    void CheckMapPlaces();
    // A later "loc" of a name replaces the earlier one.
    void CheckRepeatedNames();
    bool Known(const std::string& level) const { return pack_.levels.count(level) > 0; }

    CheckedPack& pack_;
};
