/*
 * Walks the loaded story and compares what its events refer to with the rest of the pack. Run
 * begins with PlaceEvents, which notes where each event stands in its file, so that a loaded
 * event, matched by sequence name and position, can be reported at its line. CheckEvent hands on
 * the event's effects and triggers, and these fill variablesSet and variablesTested in pack_ along
 * the way. CheckVariables compares the two and so has to run after the events. CheckItems stands
 * apart: it loads the items one by one to bring out the loader's complaints.
 */
#include "check/StoryCheck.h"

#include "check/LoaderProblems.h"
#include "engine/XmlReaders.h"
#include "screens/Item.h"

namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Events shown with the speaker's portrait name a person in their title.
bool ShowsSpeaker(EventType type) {
    return type != EventType::kPopup && type != EventType::kSilent;
}

}  // namespace

void StoryCheck::Run() {
    PlaceEvents();
    for (const auto& [name, places] : eventPlaces_) {
        const EventSequence* sequence = pack_.story.Sequence(name);
        // The event list can name a sequence that was not loaded. CheckShape does the same lookup
        // without testing for null and relies on this line.
        if (sequence == nullptr) continue;
        for (size_t i = 0; i < sequence->events.size(); ++i) {
            CheckEvent(name, i, sequence->events[i]);
        }
    }
    CheckItems();
    CheckVariables();
}

void StoryCheck::PlaceEvents() {
    const std::string& list = pack_.content.eventList;
    for (const FoundElement& file : pack_.lines.All(list, "file")) {
        const auto name = file.attributes.find("name");
        const auto path = file.attributes.find("path");
        if (name == file.attributes.end() || path == file.attributes.end()) continue;
        // The entry is made before the events are read, so a file without events still has its
        // sequence visited by Run. Two files of one name add to the same list, in list order.
        std::vector<XmlPlace>& places = eventPlaces_[name->second];
        for (const FoundElement& event : pack_.lines.All(path->second, "event")) {
            places.push_back(event.place);
        }
    }
}

void StoryCheck::CheckEvent(const std::string& sequence, size_t place, const Event& event) {
    const std::vector<XmlPlace>& places = eventPlaces_[sequence];
    // The story may hold more events for the sequence than places were found. Those are reported
    // at the root of the event list, so that no problem is lost for want of a line.
    const XmlPlace where =
        place < places.size() ? places[place] : pack_.lines.Root(pack_.content.eventList);
    CheckShape(sequence, place, event, where);
    for (const Effect& effect : event.effects) CheckEffect(effect, where);
    for (const Trigger& trigger : event.triggers) CheckTrigger(trigger, where);
    if (ShowsSpeaker(event.type) && !event.title.empty()) CheckPerson(event.title, where);
}

void StoryCheck::CheckShape(const std::string& sequence, size_t place, const Event& event,
                            const XmlPlace& where) {
    const size_t count = pack_.story.Sequence(sequence)->events.size();
    const std::string of = " of sequence " + Quoted(sequence);
    // Compared as text, not as a number, so an id of "03" on event 3 is reported as well.
    if (event.idText != std::to_string(place)) {
        pack_.problems.Add(where, "id " + Quoted(event.idText) + " but it is event " +
                                      std::to_string(place) + of +
                                      ": events are known by their place");
    }
    for (uint32_t next : event.next) {
        // Places count from 0: in a sequence of 5 events, next 4 is the last one and next 5 is
        // past the end.
        if (next >= count) {
            pack_.problems.Add(where, "next " + std::to_string(next) + " is past the end" + of +
                                          ", which has " + std::to_string(count) + " events");
        }
    }
    if (event.type == EventType::kReply) {
        if (event.replies.empty()) {
            pack_.problems.Add(where, "a reply event without replies");
        } else if (event.next.size() < event.replies.size()) {
            // Replies and "next" are paired by position, so three replies with two "next" leave
            // the third without one. Spare "next" values are not reported.
            pack_.problems.Add(where, std::to_string(event.replies.size()) + " replies but " +
                                          std::to_string(event.next.size()) +
                                          " \"next\": a reply without one ends the sequence");
        }
    }
    if (event.type == EventType::kTalk) {
        // A branch of -1 means the talk does not branch. Otherwise the first "next" is taken below
        // the branch value and the second from it upwards, so both are needed.
        if (event.talk.branch != -1 && event.next.size() < 2) {
            pack_.problems.Add(where, "a talk that branches needs two \"next\", it has " +
                                          std::to_string(event.next.size()));
        }
        const size_t thresholds = pack_.story.conversation.thresholds.size();
        // The number of answers is tied to the conversation layout, so adding a threshold there
        // means adding an answer to each talk event.
        if (event.talk.answers.size() != thresholds) {
            pack_.problems.Add(where, std::to_string(event.talk.answers.size()) + " answers for " +
                                          std::to_string(thresholds) +
                                          " thresholds of the conversation layout");
        }
    }
}

void StoryCheck::CheckEffect(const Effect& effect, const XmlPlace& where) {
    const ContentIndex& content = pack_.content;
    switch (effect.type) {
        case EffectType::kVariable:
            // An effect with the subject "del" clears the variable, and clearing does not count as
            // setting it: a variable that is only ever deleted is still warned about in
            // CheckVariables.
            if (effect.subject != "del") pack_.variablesSet.insert(effect.val);
            break;
        case EffectType::kOpinion:
        case EffectType::kPersonType:
        case EffectType::kPersonState:
        case EffectType::kHealth:
            CheckPerson(effect.subject, where);
            break;
        case EffectType::kLevel:
            // "Map" is accepted as a target without being looked up among the levels.
            if (effect.subject != "Map" && pack_.levels.count(effect.subject) == 0) {
                pack_.problems.Add(where, "changes level to " + Quoted(effect.subject) +
                                              ", which is not in " + content.levelList);
            }
            break;
        case EffectType::kMove: {
            const size_t sets = pack_.level.MovementSets().size();
            // Movement paths are known by their number, from 0: with 3 paths, "2" passes and "3"
            // is reported.
            if (StringToNumber<uint32_t>(effect.val) >= sets) {
                pack_.problems.Add(where, "movement path " + Quoted(effect.val) + " is not in " +
                                              content.movementList + " (" + std::to_string(sets) +
                                              " paths)");
            }
            break;
        }
        case EffectType::kItem:
            if (!FindItem(content.itemList, effect.val)) {
                pack_.problems.Add(where, "gives item " + Quoted(effect.val) +
                                              ", which is not in " + content.itemList);
            }
            break;
        default:
            break;
    }
}

void StoryCheck::CheckTrigger(const Trigger& trigger, const XmlPlace& where) {
    switch (trigger.type) {
        case TriggerType::kVariable:
            // Keeps the first place that tests the variable, so CheckVariables gives one warning
            // for each name however many events test it.
            if (pack_.variablesTested.count(trigger.val) == 0) {
                pack_.variablesTested[trigger.val] = where;
            }
            break;
        case TriggerType::kLocation:
            if (pack_.levels.count(trigger.val) == 0) {
                pack_.problems.Add(where, "waits for level " + Quoted(trigger.val) +
                                              ", which is not in " + pack_.content.levelList);
            }
            break;
        // CheckEffect finds an item by its id, this trigger by its name attribute. Changing the
        // name an item shows therefore also means changing the triggers that wait for it.
        case TriggerType::kItem:
            // The inventory knows its items by the names the player reads.
            if (!pack_.lines.Find(pack_.content.itemList, "item", "name", trigger.val)) {
                pack_.problems.Add(where, "waits for an item called " + Quoted(trigger.val) +
                                              " and no item of " + pack_.content.itemList + " is");
            }
            break;
        // The field that names the person depends on the trigger: val for these two, subject for
        // the two below, where val holds the type or state.
        case TriggerType::kAddressed:
        case TriggerType::kHealth:
            CheckPerson(trigger.val, where);
            break;
        case TriggerType::kPersonType:
        case TriggerType::kPersonState:
            CheckPerson(trigger.subject, where);
            break;
        default:
            break;
    }
}

void StoryCheck::CheckPerson(const std::string& name, const XmlPlace& where) {
    // An empty name refers to nobody and is let pass.
    if (name.empty() || pack_.people.count(name) > 0) return;
    pack_.problems.Warn(
        where, "person " + Quoted(name) + " is in no people file of " + pack_.content.people);
}

void StoryCheck::CheckItems() {
    // Every item as the game reads it when giving it.
    const std::string& list = pack_.content.itemList;
    // From here to the end of the function the loader's diagnostics are kept, and the destructor
    // of capture turns them into problems. It must be made before the first read below, because
    // its constructor drops whatever was pending.
    LoaderProblems capture(pack_.problems, pack_.lines,
                           pack_.lines.FindOr(pack_.index, "item", "list", list), {pack_.index});
    const std::vector<FoundElement> items = pack_.lines.All(list, "item");
    // Without items the loop below never reaches FindItem, so the list is opened here to let the
    // loader report what is wrong with the file itself.
    if (items.empty()) XmlFile(list).Root("items");
    std::map<std::string, int> lines;
    for (const FoundElement& item : items) {
        const auto id = item.attributes.find("id");
        if (id == item.attributes.end()) {
            pack_.problems.Add(item.place, "an item without an id can never be given");
            continue;
        }
        const auto [earlier, first] = lines.emplace(id->second, item.place.line);
        if (!first) {
            pack_.problems.Warn(item.place, "id \"" + id->second +
                                                "\" again: only the item on line " +
                                                std::to_string(earlier->second) + " is ever given");
            // An id seen before is not read again: FindItem looks up by id alone, so a second call
            // would only repeat the first one's problems.
            continue;
        }
        // The result is not needed. The call is made for the diagnostics it leaves for capture.
        FindItem(list, id->second);
    }
}

void StoryCheck::CheckVariables() {
    for (const auto& [name, where] : pack_.variablesTested) {
        // Sets may come in any sequence, before or after the test, because this runs once all
        // events have been gone through.
        if (pack_.variablesSet.count(name) > 0) continue;
        pack_.problems.Warn(where, "variable " + Quoted(name) + " is tested but never set");
    }
}
