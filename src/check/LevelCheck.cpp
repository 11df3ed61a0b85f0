/*
 * Loads the levels of the catalogue one after another into the pack's single Level and compares
 * what was loaded with the catalogue, the music list and the map. Run takes the levels first, then
 * the map's locations, then names used twice in the level list. Since the loaded objects carry no
 * line numbers, problems are placed by searching the files again through ContentLines. The move
 * sets, the map and the music list name must have been loaded before Run.
 */
#include "check/LevelCheck.h"

#include <algorithm>
#include <map>
#include <vector>

#include "check/LoaderProblems.h"
#include "engine/AudioPlayer.h"
#include "engine/ImageCache.h"

namespace {

// Every sprite is read, whatever the story has set by then.
class ShowEveryone : public VisibilityTest {
public:
    // The conditions are ignored here, so a sprite that would be hidden at the start of a game
    // still has its pictures and data read.
    bool Holds(const std::vector<SpriteCondition>&) const override { return true; }
};

}  // namespace

void LevelCheck::Run() {
    // In name order, so the report reads the same every time.
    std::vector<std::string> ids;
    for (const auto& entry : pack_.levels) ids.push_back(entry.first);
    std::sort(ids.begin(), ids.end());
    for (const std::string& id : ids) CheckLevel(id, pack_.levels.at(id));
    CheckMapPlaces();
    CheckRepeatedNames();
}

void LevelCheck::CheckRepeatedNames() {
    std::map<std::string, int> lines;
    for (const FoundElement& loc : pack_.lines.All(pack_.content.levelList, "loc")) {
        const auto name = loc.attributes.find("name");
        if (name == loc.attributes.end()) continue;
        const auto [earlier, first] = lines.emplace(name->second, loc.place.line);
        if (first) continue;
        pack_.problems.Warn(loc.place, "level \"" + name->second +
                                           "\" again: this one replaces the one on line " +
                                           std::to_string(earlier->second));
    }
}

void LevelCheck::CheckLevel(const std::string& id, const LevelFiles& files) {
    const std::string& catalogue = pack_.content.levelList;
    {
        // The capture lives only in this block, so it covers the loaders and is gone before the
        // checks below add problems with places of their own.
        LoaderProblems capture(pack_.problems, pack_.lines,
                               pack_.lines.FindOr(catalogue, "loc", "name", id),
                               {files.images, catalogue});
        gImageCache.LoadImageList(false, ImageCache::kScreenSlot, files.images);
        const bool loaded = pack_.level.Load(files.layout, 0, ShowEveryone());
        if (!loaded) return;
    }
    // These checks read the level just loaded into pack_.level, so they must finish before the
    // next level takes its place.
    CheckExits(files.layout);
    CheckMusic(files.layout);
    NoteConditions(files.layout);
}

void LevelCheck::CheckExits(const std::string& layout) {
    for (const LevelExit& exit : pack_.level.Exits()) {
        // "Map" is a destination that needs no entry in the catalogue.
        if (exit.destination == "Map") continue;
        // The exit is found again by its destination. Two exits of a layout to the same unknown
        // level therefore get the same place and message, and the problem list keeps one of them.
        const XmlPlace where = pack_.lines.FindOr(layout, "exit", "level", exit.destination);
        if (!Known(exit.destination)) {
            pack_.problems.Add(where, "exit to \"" + exit.destination + "\", which is not in " +
                                          pack_.content.levelList);
        } else if (exit.entryX == -1 || exit.entryY == -1) {
            pack_.problems.Warn(where, "exit to \"" + exit.destination +
                                           "\" has no entry: the player arrives where that "
                                           "level starts");
        }
    }
}

void LevelCheck::CheckMusic(const std::string& layout) {
    // Pointers are used so that the slot can be told by address further down, which works even
    // when both slots name the same piece.
    for (const std::string* name : {&pack_.level.PeaceMusic(), &pack_.level.FightMusic()}) {
        if (name->empty()) continue;
        // A fresh player, so nothing is taken as already playing.
        AudioPlayer probe;
        probe.musicList = gAudioPlayer.musicList;
        const bool found = probe.LoadMusic(*name, *name);
        probe.FreeAll();
        if (found) continue;
        const char* slot = name == &pack_.level.PeaceMusic() ? "peace" : "fight";
        pack_.problems.Add(pack_.lines.FindOr(layout, "music", slot, *name),
                           "music \"" + *name + "\" is not in " + probe.musicList);
    }
}

void LevelCheck::NoteConditions(const std::string& layout) {
    for (const Sprite& sprite : pack_.level.Sprites()) {
        for (const SpriteCondition& condition : sprite.conditions) {
            if (pack_.variablesTested.count(condition.var) > 0) continue;
            pack_.variablesTested[condition.var] =
                pack_.lines.FindOr(layout, "", "var", condition.var);
        }
    }
}

void LevelCheck::CheckMapPlaces() {
    const std::string& layout = pack_.content.mapLayout;
    for (const MapLocation& place : pack_.map.locations) {
        // Locations are held against the catalogue, not against the levels that loaded, so a level
        // with a broken layout is not reported here a second time.
        if (Known(place.id)) continue;
        pack_.problems.Add(
            pack_.lines.FindOr(layout, "info", "id", place.id),
            "the map leads to \"" + place.id + "\", which is not in " + pack_.content.levelList);
    }
}
