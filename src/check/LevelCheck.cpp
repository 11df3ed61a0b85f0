#include "check/LevelCheck.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <vector>

#include "check/LoaderProblems.h"
#include "core/DisplaySettings.h"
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
        LoaderProblems capture(pack_.problems, pack_.lines,
                               pack_.lines.FindOr(catalogue, "loc", "name", id),
                               {files.images, catalogue});
        gImageCache.LoadImageList(false, ImageCache::kScreenSlot, files.images);
        const bool loaded = pack_.level.Load(files.layout, 0, ShowEveryone());
        if (!loaded) return;
    }
    CheckShape(files.layout);
    CheckExits(files.layout);
    CheckMusic(files.layout);
    NoteConditions(files.layout);
}

void LevelCheck::CheckExits(const std::string& layout) {
    for (const LevelExit& exit : pack_.level.Exits()) {
        if (exit.destination == "Map") continue;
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

void LevelCheck::CheckShape(const std::string& layout) {
    const auto number = [](const FoundElement& element, const char* name) -> std::optional<long> {
        const auto found = element.attributes.find(name);
        if (found == element.attributes.end()) return std::nullopt;
        return std::strtol(found->second.c_str(), nullptr, 10);
    };
    const long screenW = gDisplaySettings.screenWidth, screenH = gDisplaySettings.screenHeight;
    size_t count = 0;
    bool covered = false;
    for (const FoundElement& layer : pack_.lines.All(layout, "layer")) {
        if (layer.parent != "layers") continue;
        ++count;
        covered = covered || (number(layer, "w").value_or(0) >= screenW &&
                              number(layer, "h").value_or(0) >= screenH);
    }
    // The camera shows a screen of the level: a smaller level leaves the
    // rest of the screen empty, unless a layer as large as the screen (a
    // frame round a small room) fills it.
    for (const FoundElement& level : pack_.lines.All(layout, "level")) {
        const long w = number(level, "w").value_or(0), h = number(level, "h").value_or(0);
        if ((w < screenW || h < screenH) && !covered) {
            pack_.problems.Warn(
                level.place, "the level is " + std::to_string(w) + " by " + std::to_string(h) +
                                 ", smaller than the " + std::to_string(screenW) + " by " +
                                 std::to_string(screenH) + " screen, and no layer fills the rest");
        }
        break;
    }
    // The people are drawn after layer "obj": past the last layer, never.
    for (const FoundElement& layers : pack_.lines.All(layout, "layers")) {
        const long obj = number(layers, "obj").value_or(0);
        if (obj < 0 || static_cast<size_t>(obj) >= count) {
            pack_.problems.Add(layers.place, "obj " + std::to_string(obj) + " but the level has " +
                                                 std::to_string(count) +
                                                 (count == 1 ? " layer" : " layers") +
                                                 ": no one is drawn, the player included");
        }
    }
}

void LevelCheck::CheckMusic(const std::string& layout) {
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
            pack_.NoteTested(condition.var, pack_.lines.FindOr(layout, "", "var", condition.var));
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
