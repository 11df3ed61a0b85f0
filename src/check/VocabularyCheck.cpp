/*
 * Looks up the words in a pack's XML files in lists of known words and reports those not found,
 * with a suggestion from DidYouMean. Run first passes over every path in XmlFile::FilesRead for
 * element and attribute names, so the pack's files must have been read before it is called. Four
 * further passes then check values in the story, people, level and item files, which they find
 * through pack_.content and pack_.levels. These all end in CheckValue, which adds a problem, where
 * CheckNames only warns.
 */
#include "check/VocabularyCheck.h"

#include <algorithm>
#include <iterator>
#include <set>

#include "check/NearestName.h"
#include "check/ReadNames.h"
#include "story/Event.h"
#include "story/PersonNames.h"
#include "story/Trigger.h"
#include "world/Direction.h"

namespace {

// The views point into the strings of `words`, so those strings must stay alive and unchanged for
// as long as the result is used.
std::vector<std::string_view> Views(const std::vector<std::string>& words) {
    return std::vector<std::string_view>(words.begin(), words.end());
}

// Built on the first call and kept, since DidYouMean is given a vector and this list is wanted for
// each unknown name.
const std::vector<std::string_view>& ReadNames() {
    static const std::vector<std::string_view> kNames(kReadNames.begin(), kReadNames.end());
    return kNames;
}

// The binary search needs kReadNames in ascending order; a name added out of place could be
// reported as unknown although it is listed.
bool IsReadName(std::string_view name) {
    return std::binary_search(kReadNames.begin(), kReadNames.end(), name);
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

void VocabularyCheck::Run() {
    for (const std::string& path : XmlFile::FilesRead()) CheckNames(path);
    CheckStory();
    CheckPeople();
    CheckLevels();
    CheckItems();
}

void VocabularyCheck::CheckNames(const std::string& path) {
    // The empty element name asks for the elements of every name. An unknown element still has its
    // attributes checked, so one element can give several warnings.
    for (const FoundElement& element : pack_.lines.All(path, "")) {
        const std::string& name = element.place.element;
        if (!IsReadName(name)) {
            pack_.problems.Warn(element.place, "unknown element " + Quoted(name) +
                                                   DidYouMean(name, ReadNames()) +
                                                   ": the game reads nothing of it");
        }
        // Elements and attributes share one list, so a word known only as an element name also
        // passes as an attribute.
        for (const auto& [attribute, value] : element.attributes) {
            if (IsReadName(attribute)) continue;
            pack_.problems.Warn(element.place, "unknown attribute " + Quoted(attribute) +
                                                   DidYouMean(attribute, ReadNames()) +
                                                   ": the game reads nothing of it");
        }
    }
}

void VocabularyCheck::CheckValue(const FoundElement& found, const std::string& attribute,
                                 const std::vector<std::string_view>& known,
                                 const std::string& what) {
    const auto value = found.attributes.find(attribute);
    // An absent attribute is no error here: this checks what is written, not whether something is
    // required. The comparison below is exact, so a difference in case counts as unknown.
    if (value == found.attributes.end()) return;
    if (std::find(known.begin(), known.end(), value->second) != known.end()) return;
    pack_.problems.Add(found.place, attribute + " " + Quoted(value->second) + " is no " + what +
                                        DidYouMean(value->second, known));
}

void VocabularyCheck::CheckValues(const std::string& path, const std::string& element,
                                  const std::string& attribute,
                                  const std::vector<std::string_view>& known,
                                  const std::string& what) {
    for (const FoundElement& found : pack_.lines.All(path, element)) {
        CheckValue(found, attribute, known, what);
    }
}

void VocabularyCheck::CheckStory() {
    const std::vector<std::string_view> events = Views(EventTypeNames());
    const std::vector<std::string_view> effects = Views(EffectTypeNames());
    const std::vector<std::string_view> triggers = Views(TriggerTypeNames());
    const std::vector<std::string_view> types = Views(PersonTypeNames());
    const std::vector<std::string_view> states = Views(PersonStateNames());
    // A set, so that an event file listed twice is checked and reported once.
    std::set<std::string> files;
    for (const FoundElement& file : pack_.lines.All(pack_.content.eventList, "file")) {
        const auto path = file.attributes.find("path");
        if (path != file.attributes.end()) files.insert(path->second);
    }
    for (const std::string& path : files) {
        CheckValues(path, "event", "type", events, "event type");
        for (const FoundElement& effect : pack_.lines.All(path, "effect")) {
            CheckValue(effect, "type", effects, "effect type");
            const auto type = effect.attributes.find("type");
            // What "val" may hold depends on the type, so an effect without one has nothing to
            // choose a list by. For "status" it must be a person type, for "state" a person state,
            // and for other types it is left unchecked.
            if (type == effect.attributes.end()) continue;
            if (type->second == "status") CheckValue(effect, "val", types, "person type");
            if (type->second == "state") CheckValue(effect, "val", states, "person state");
        }
        for (const FoundElement& trigger : pack_.lines.All(path, "trigger")) {
            CheckValue(trigger, "type", triggers, "trigger type");
            const auto type = trigger.attributes.find("type");
            // Unlike an effect, a trigger without a type is not skipped: it goes on with an empty
            // kind, and TriggerTypeFromText decides whether that is a variable test.
            const std::string kind = type == trigger.attributes.end() ? "" : type->second;
            if (kind == "status") CheckValue(trigger, "val", types, "person type");
            if (kind == "state") CheckValue(trigger, "val", states, "person state");
            if (TriggerTypeFromText(kind) == TriggerType::kVariable) {
                // A missing subject already passes in CheckValue; the empty word in the list also
                // admits one written out with nothing in it.
                CheckValue(trigger, "subject", {"", "!"}, "variable test (\"!\" or nothing)");
            }
        }
    }
}

void VocabularyCheck::CheckPeople() {
    const std::vector<std::string_view> types = Views(PersonTypeNames());
    // The text of each group is the path of another file, and the persons are looked up there.
    for (const FoundElement& group : pack_.lines.All(pack_.content.people, "group")) {
        CheckValues(group.text, "person", "type", types, "person type");
    }
}

void VocabularyCheck::CheckLevels() {
    const std::vector<std::string_view> directions(std::begin(Direction::kNames),
                                                   std::end(Direction::kNames));
    // Sprites face only these two ways, so any other direction name is accepted for an exit but is
    // an error for a sprite.
    const std::vector<std::string_view> facings = {Direction::kNames[Direction::kLeft],
                                                   Direction::kNames[Direction::kRight]};
    // Levels can share a layout; the set has each one checked once.
    std::set<std::string> layouts;
    for (const auto& entry : pack_.levels) layouts.insert(entry.second.layout);
    for (const std::string& layout : layouts) {
        CheckValues(layout, "exit", "dir", directions, "direction");
        for (const FoundElement& sprite : pack_.lines.All(layout, "")) {
            // Chosen by parent rather than by name, so every direct child of "sprites" is covered
            // whatever it is called.
            if (sprite.parent == "sprites") CheckValue(sprite, "dir", facings, "facing");
        }
        for (const FoundElement& cond : pack_.lines.All(layout, "cond")) {
            CheckValue(cond, "rel", {"and", "or"}, "way to join conditions");
            CheckValue(cond, "prefix", {"", "!"}, "condition prefix (\"!\" or nothing)");
        }
    }
}

void VocabularyCheck::CheckItems() {
    // An item is put in a storage slot of its type and worn in an equipment
    // slot of it: a type no slot has can never be carried.
    std::set<std::string> slots;
    for (const FoundElement& button : pack_.lines.All(pack_.content.inventoryLayout, "button")) {
        const auto slot = button.attributes.find("slot");
        if (slot != button.attributes.end()) slots.insert(slot->second);
    }
    // With no slots to compare with, every item type would be reported, so the check is left out.
    if (slots.empty()) return;
    // These views point into `slots`, which must not change from here on.
    const std::vector<std::string_view> types(slots.begin(), slots.end());
    CheckValues(pack_.content.itemList, "item", "type", types,
                "slot type of " + pack_.content.inventoryLayout);
}
