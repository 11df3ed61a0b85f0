/*
 * Goes through the files of a loaded pack and reports the image, font and sound names that its
 * lists do not back. Run first checks the lists themselves with CheckEntries, then gathers the
 * layout, item, move, people and event files and passes them to CheckFile, which sends the names
 * it meets to CheckImage, CheckFont or CheckSound. Those three ask the global caches and the audio
 * player, so the pack's common images, fonts and effects must be loaded before Run. Findings go to
 * the problem list in pack_, as errors or as warnings.
 */
#include "check/MediaNameCheck.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/AudioPlayer.h"
#include "engine/ImageCache.h"
#include "engine/TextCache.h"
#include "engine/XmlReaders.h"

namespace {

// The attributes whose value is an image name, in every kind of file.
const std::set<std::string> kImageAttributes = {"img",   "img_b", "img_s", "img_h",
                                                "img_e", "img_f", "bg",    "help_overlay",
                                                "bar",   "knob",  "knob_s"};

}  // namespace

void MediaNameCheck::Run() {
    const ResourcePaths& paths = pack_.paths;
    CheckEntries(paths.common, "image", {"name", "path"});
    CheckEntries(paths.fonts, "font", {"id", "path", "size"});
    CheckEntries(paths.soundEffects, "track", {"name", "path"});
    CheckEntries(paths.soundMusic, "track", {"name", "path"});

    const ContentIndex& content = pack_.content;
    std::vector<std::string> files = {content.hudLayout,     content.mapLayout,
                                      content.dialogLayout,  content.conversationLayout,
                                      content.journalLayout, content.inventoryLayout,
                                      content.itemList};
    for (const MoveSet& set : pack_.level.MoveSets()) files.push_back(set.path);
    for (const FoundElement& group : pack_.lines.All(content.people, "group")) {
        files.push_back(group.text);
    }
    // An entry of the event list without a path names no file to read, so it adds nothing here.
    for (const FoundElement& file : pack_.lines.All(content.eventList, "file")) {
        if (auto path = file.attributes.find("path"); path != file.attributes.end()) {
            files.push_back(path->second);
        }
    }
    std::set<std::string> seen;
    // The set keeps a file that is named twice from being reported twice. An empty path is passed
    // over.
    for (const std::string& file : files) {
        if (!file.empty() && seen.insert(file).second) CheckFile(file, "");
    }

    // Levels in name order, so the report reads the same every time.
    std::vector<std::string> ids;
    for (const auto& entry : pack_.levels) ids.push_back(entry.first);
    std::sort(ids.begin(), ids.end());
    for (const std::string& id : ids) {
        const LevelFiles& level = pack_.levels.at(id);
        // Levels may share an image list, whose entries are then checked once. The layout is
        // checked for each level all the same, because the list its names are looked up in may
        // differ from level to level.
        if (seen.insert(level.images).second) {
            CheckEntries(level.images, "image", {"name", "path"});
        }
        CheckFile(level.layout, level.images);
    }
}

void MediaNameCheck::CheckFile(const std::string& path, const std::string& levelImages) {
    for (const FoundElement& element : pack_.lines.All(path, "")) {
        // The reply menu draws each reply's text into its buttons in place
        // of the pictures they name.
        const bool replyButton = element.parent == "reply" && element.place.element == "button";
        for (const auto& [attribute, value] : element.attributes) {
            // Only attributes that start with "img" are passed over: img and img_b are skipped on
            // a reply's button, while its bg, font and sound are still checked.
            if (replyButton && attribute.rfind("img", 0) == 0) continue;
            if (kImageAttributes.count(attribute) > 0)
                CheckImage(value, element.place, levelImages);
            if (attribute == "font") CheckFont(value, element.place);
            if (attribute == "sound" || attribute == "click") CheckSound(value, element.place);
        }
        // An animation's frames are the texts of its "img" elements.
        if (element.place.element == "img" && element.attributes.empty()) {
            CheckImage(element.text, element.place, levelImages);
        }
    }
}

void MediaNameCheck::CheckImage(const std::string& name, const XmlPlace& where,
                                const std::string& levelImages) {
    // The common images are asked first because they serve levels and other files alike. After
    // this the cases part: a level's file may also draw on its own list, another file may not.
    if (gImageCache.Has(ImageCache::kCommonSlot, name)) return;
    const std::string& common = pack_.paths.common;
    if (!levelImages.empty()) {
        if (pack_.lines.Find(levelImages, "image", "name", name)) return;
        pack_.problems.Add(
            where, "image \"" + name + "\" is in neither " + levelImages + " nor " + common);
        return;
    }
    const std::string other = LevelListWith(name);
    // A name in no level's list is an error. One that some level does list is only a warning, and
    // the message names that list so the author can see where the picture comes from.
    if (other.empty()) {
        pack_.problems.Add(where, "image \"" + name + "\" is in no image list");
    } else {
        pack_.problems.Warn(where, "image \"" + name + "\" is only in " + other +
                                       ": elsewhere the missing picture shows");
    }
}

void MediaNameCheck::CheckFont(const std::string& id, const XmlPlace& where) {
    const auto font = StringToNumber<uint16_t>(id);
    // The id is an index into the font table, and a slot below its size can still be null, so both
    // are tested. The size test must come first, since indexing past the end is undefined.
    if (font < gTextCache.fonts.size() && gTextCache.fonts[font] != nullptr) return;
    pack_.problems.Add(
        where, "font " + id + " is not in " + pack_.paths.fonts + ": its text is not drawn");
}

void MediaNameCheck::CheckSound(const std::string& name, const XmlPlace& where) {
    // An empty name asks for no sound. Only the effects are searched, so a name that stands in the
    // music list alone is reported.
    if (name.empty() || gAudioPlayer.effects.count(name) > 0) return;
    pack_.problems.Add(where, "sound \"" + name + "\" is not in " + pack_.paths.soundEffects);
}

// The attributes must not be empty, since the first is read without a test. An entry that lacks
// two of them yields two problems, and one that lacks the key takes no part in the search for
// duplicates.
void MediaNameCheck::CheckEntries(const std::string& list, const char* element,
                                  std::initializer_list<const char*> attributes) {
    // The first attribute names the entry; a later entry of the same name
    // replaces the earlier one.
    const std::string key = *attributes.begin();
    std::map<std::string, int> lines;
    for (const FoundElement& entry : pack_.lines.All(list, element)) {
        for (const char* attribute : attributes) {
            if (entry.attributes.count(attribute) > 0) continue;
            pack_.problems.Add(entry.place,
                               std::string("no \"") + attribute + "\": the entry is left out");
        }
        const auto name = entry.attributes.find(key);
        if (name == entry.attributes.end()) continue;
        const auto [earlier, first] = lines.emplace(name->second, entry.place.line);
        if (first) continue;
        pack_.problems.Warn(entry.place, key + " \"" + name->second +
                                             "\" again: this entry replaces " + "the one on line " +
                                             std::to_string(earlier->second));
    }
}

std::string MediaNameCheck::LevelListWith(const std::string& name) {
    std::vector<std::string> lists;
    for (const auto& entry : pack_.levels) lists.push_back(entry.second.images);
    // Sorted so that the answer is the same on every run when several lists hold the name: of
    // a.xml and b.xml, a.xml is returned.
    std::sort(lists.begin(), lists.end());
    for (const std::string& list : lists) {
        if (pack_.lines.Find(list, "image", "name", name)) return list;
    }
    return "";
}
