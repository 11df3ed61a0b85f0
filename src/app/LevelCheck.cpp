/*
 * Loads each level of a content pack in turn and records references that lead nowhere: exits and
 * map places naming unknown levels, and music missing from the music list. All levels share the
 * one pack_.level, so the checks on exits, music and conditions must follow the load of the level
 * they are about. The conditions are only collected here, as the place where each variable is
 * tested.
 */
#include "app/LevelCheck.h"

#include <algorithm>
#include <vector>

#include "app/ComplaintCapture.h"
#include "engine/AudioPlayer.h"
#include "engine/ImageCache.h"

namespace {

// Every sprite is read, whatever the story has set by then.
class ShowEveryone : public VisibilityTest {
public:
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
}

void LevelCheck::CheckLevel(const std::string& id, const LevelFiles& files) {
    const std::string& catalogue = pack_.content.levelList;
    {
        // The capture covers only the loading and ends with this block, so the checks below file
        // their problems themselves, under lines of the layout instead of the catalogue.
        ComplaintCapture capture(pack_.problems, pack_.lines.FindOr(catalogue, "loc", "name", id));
        gImageCache.LoadImageList(false, ImageCache::kScreenSlot, files.images);
        const bool loaded = pack_.level.Load(files.layout, 0, ShowEveryone());
        // Without a loaded level the checks below would have nothing of this one to read.
        if (!loaded) return;
    }
    CheckExits(files.layout);
    CheckMusic(files.layout);
    NoteConditions(files.layout);
}

void LevelCheck::CheckExits(const std::string& layout) {
    for (const LevelExit& exit : pack_.level.Exits()) {
        // "Map" is accepted without being looked up among the levels.
        if (exit.destination == "Map" || Known(exit.destination)) continue;
        pack_.problems.Add(
            pack_.lines.FindOr(layout, "exit", "level", exit.destination),
            "exit to \"" + exit.destination + "\", which is not in " + pack_.content.levelList);
    }
}

void LevelCheck::CheckMusic(const std::string& layout) {
    for (const std::string* name : {&pack_.level.PeaceMusic(), &pack_.level.FightMusic()}) {
        if (name->empty()) continue;
        // A fresh player, so nothing is taken as already playing.
        AudioPlayer probe;
        // The probe must search the same list as the game's player.
        probe.musicList = gAudioPlayer.musicList;
        if (probe.LoadMusic(*name, *name)) continue;
        // Addresses are compared, not names, so one missing track used in both slots is reported
        // once as peace and once as fight.
        const char* slot = name == &pack_.level.PeaceMusic() ? "peace" : "fight";
        pack_.problems.Add(pack_.lines.FindOr(layout, "music", slot, *name),
                           "music \"" + *name + "\" is not in " + probe.musicList);
    }
}

void LevelCheck::NoteConditions(const std::string& layout) {
    for (const Sprite& sprite : pack_.level.Sprites()) {
        for (const SpriteCondition& condition : sprite.conditions) {
            // The first place noted stays: for a variable tested in levels "a" and "b", that is
            // the line in "a".
            if (pack_.variablesTested.count(condition.var) > 0) continue;
            pack_.variablesTested[condition.var] =
                pack_.lines.FindOr(layout, "", "var", condition.var);
        }
    }
}

void LevelCheck::CheckMapPlaces() {
    const std::string& layout = pack_.content.mapLayout;
    for (const MapLocation& place : pack_.map.locations) {
        if (Known(place.id)) continue;
        pack_.problems.Add(
            pack_.lines.FindOr(layout, "info", "id", place.id),
            "the map leads to \"" + place.id + "\", which is not in " + pack_.content.levelList);
    }
}
