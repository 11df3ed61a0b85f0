#include "story/EventManager.h"

#include <algorithm>
#include <map>
#include <set>

#include "core/GameState.h"
#include "core/StoreClient.h"
#include "engine/Complaint.h"
#include "engine/TextCache.h"
#include "engine/XmlReaders.h"
#include "engine/XmlWriter.h"
#include "story/Effects.h"
#include "story/EventKind.h"
#include "story/Trigger.h"
#include "world/Level.h"

namespace {

// More events than any story finishes in one frame: a sequence past it is
// caught in silent events that lead to each other.
constexpr int32_t kEventsPerFrame = 64;

// Shows nothing the player must answer and waits for nothing: one that
// leads to itself, directly or through others like it, never lets go.
bool PassesUnattended(const Event& event) {
    return (event.type == EventType::kSilent || event.type == EventType::kPopup) &&
           event.triggers.empty();
}

}  // namespace

std::string EventManager::UnnamedKey(size_t entry) {
    // Brackets no author's name is likely to use, and stable as long as the
    // list keeps its order, which is what a saved game needs.
    return "(unnamed " + std::to_string(entry + 1) + ")";
}

std::vector<uint32_t> EventManager::UnattendedCycle(const EventSequence& sequence) {
    const std::vector<Event>& events = sequence.events;
    // Each such event goes on to the first of its "next" that needs no
    // trigger: the one sure to start when none before it does.
    auto follow = [&events](uint32_t place) -> int64_t {
        for (const uint32_t next : events[place].next) {
            if (next >= events.size()) return -1;
            if (events[next].triggers.empty())
                return PassesUnattended(events[next]) ? int64_t{next} : -1;
        }
        return -1;
    };
    for (uint32_t start = 0; start < events.size(); ++start) {
        if (!PassesUnattended(events[start])) continue;
        std::vector<uint32_t> path;
        std::set<uint32_t> seen;
        int64_t place = start;
        while (place >= 0 && seen.insert(static_cast<uint32_t>(place)).second) {
            path.push_back(static_cast<uint32_t>(place));
            place = follow(static_cast<uint32_t>(place));
        }
        if (place == start) return path;
    }
    return {};
}

EventManager::EventManager() {
    // The entry field has no layout of its own: up to eight characters.
    textEntry.maxLength = 7;
    Reset();
}

void EventManager::Reset() {
    sequences_.clear();
    ended_.clear();
    currentKey_.clear();
    answerShown_ = false;
    answerIndex_ = 0;
    answerNote_.clear();
    mayLeave_ = false;
    resumed_.clear();
}

// A name that is already known gets the events appended, so places run on across files: after a
// file of three events, the next file's first event stands at place 3 and should have that id.
void EventManager::AddEvents(const std::string& name, std::vector<Event> events) {
    EventSequence* sequence = Sequence(name);
    if (sequence == nullptr) sequence = &sequences_.emplace_back(name, EventSequence{}).second;
    for (Event& event : events) sequence->events.push_back(std::move(event));
}

void EventManager::Load(const std::string& listPath, const std::string& layoutPath,
                        const std::string& peoplePath, const std::string& conversationPath,
                        const std::string& sentencePath) {
    std::map<std::string, std::string> paths;
    XmlFile list;
    if (list.Load(listPath)) {
        if (const XmlNode* root = list.Root("event_list"); root != nullptr) {
            size_t entry = 0;
            for (const XmlNode* file = root->first_node("file"); file != nullptr;
                 file = file->next_sibling("file"), ++entry) {
                std::string name, path;
                LoadStr(name, "name", file);
                LoadStr(path, "path", file);
                // An empty key means "nothing showing": such a sequence
                // would never show, and hold up every one listed after it.
                if (name.empty()) {
                    name = UnnamedKey(entry);
                    Complaint(file, "sequence-unnamed", Severity::kWarning)
                        << listPath << ": file entry " << entry + 1 << " (" << path
                        << ") has no name: it runs as \"" << name << "\"";
                }
                std::vector<Event> events;
                LoadEventFile(path, events);
                paths.emplace(name, path);
                AddEvents(name, std::move(events));
            }
        }
    }
    currentKey_.clear();

    XmlFile layout;
    if (layout.Load(layoutPath)) {
        if (const XmlNode* root = layout.Root("layout"); root != nullptr) {
            dialogBox.Load(root->first_node("dialogbox"));
            // The story's own box follows the player's text speed and marks
            // a whole line; the conversation's context box is shown at once.
            dialogBox.letterByLetter = true;
            dialogBox.marker = true;
            speaker.Load(root->first_node("character"));
            if (!conversationPath.empty() || !sentencePath.empty()) {
                conversation.Load(conversationPath, sentencePath);
            }
            replyMenu.Load(root->first_node("reply"));
        }
    }
    people_.LoadPeopleIndex(peoplePath);
    for (const Entry& entry : sequences_) {
        const std::string& path = paths[entry.first];
        CheckSequence(entry.first, entry.second, path);
        gDiagnostics.Done(path);
    }

    stats_ = SteamUserStats();
    if (stats_ != nullptr) stats_->RequestCurrentStats();
}

void EventManager::CheckSequence(const std::string& name, const EventSequence& sequence,
                                 const std::string& path) const {
    if (const std::vector<uint32_t> cycle = UnattendedCycle(sequence); !cycle.empty()) {
        Complaint complaint(path, "event-shape");
        complaint << "Event " << cycle.front() << " of sequence \"" << name << "\" leads";
        for (size_t i = 1; i < cycle.size(); ++i) complaint << " to " << cycle[i];
        complaint << " back to itself through events without triggers that wait for no one: "
                     "the story would stop there";
    }
    for (size_t i = 0; i < sequence.events.size(); ++i) {
        const Event& event = sequence.events[i];
        if (event.idText != std::to_string(i)) {
            Complaint(path, "event-shape")
                << "Event \"" << event.idText << "\" of sequence \"" << name
                << "\" stands at place " << i << ": it is known by its place";
        }
        for (const uint32_t next : event.next) {
            if (next >= sequence.events.size()) {
                Complaint(path, "event-shape")
                    << "Event " << i << " of sequence \"" << name << "\" leads to event " << next
                    << ", which the sequence does not have";
            }
        }
        if (event.type == EventType::kReply) {
            if (event.replies.empty()) {
                Complaint(path, "event-shape")
                    << "Reply event " << i << " of sequence \"" << name
                    << "\" has no replies: it is confirmed like a dialog";
            } else if (event.next.size() < event.replies.size()) {
                Complaint(path, "event-shape")
                    << "Reply event " << i << " of sequence \"" << name << "\" has "
                    << event.replies.size() << " replies but " << event.next.size()
                    << " \"next\": a reply without one ends the sequence's events";
            }
        }
        if (event.type == EventType::kTalk && event.talk.branch != -1 && event.next.size() < 2) {
            Complaint(path, "event-shape") << "Talk event " << i << " of sequence \"" << name
                                           << "\" branches but has fewer than two \"next\"";
        }
        if (event.type == EventType::kTalk &&
            event.talk.answers.size() != conversation.thresholds.size()) {
            Complaint(path, "event-shape")
                << "Talk event " << i << " of sequence \"" << name << "\" has "
                << event.talk.answers.size() << " answers for " << conversation.thresholds.size()
                << " thresholds: a score without an answer shows none";
        }
    }
}

EventSequence* EventManager::Sequence(const std::string& name) {
    for (Entry& entry : sequences_) {
        if (entry.first == name) return &entry.second;
    }
    return nullptr;
}

// The event in progress, or null. Finish moves current on to a follower but clears active, so that
// follower is not taken as shown before its triggers have held.
EventSequence* EventManager::Current() {
    if (currentKey_.empty()) return nullptr;
    EventSequence* sequence = Sequence(currentKey_);
    if (sequence == nullptr || !sequence->active || sequence->current >= sequence->events.size()) {
        return nullptr;
    }
    return sequence;
}

const EventSequence* EventManager::Current() const {
    // The cast is sound because the other overload only looks things up and changes no member.
    return const_cast<EventManager*>(this)->Current();
}

const Event* EventManager::ShownEvent() const {
    const EventSequence* sequence = Current();
    return sequence == nullptr ? nullptr : &sequence->events[sequence->current];
}

void EventManager::Update(UpdateContext& context) {
    // An event that finishes here is followed in the same frame by the next
    // one (or by nothing, and the game's HUD): no frame shows neither.
    for (int32_t finished = 0;; ++finished) {
        EventSequence* sequence = Current();
        if (sequence == nullptr) {
            for (Entry& entry : sequences_) TestCandidates(entry.first, entry.second, context);
            Select(context);
            sequence = Current();
            if (sequence == nullptr) return;
        }
        if (finished >= kEventsPerFrame) {
            Complaint(std::string(), "event-loop")
                << "Sequence \"" << currentKey_ << "\" finished " << finished
                << " events in one frame: its silent events lead to each other; it stops here";
            sequence->active = false;
            sequence->candidates.clear();
            currentKey_.clear();
            return;
        }
        const EventKind& kind = EventKind::Of(sequence->events[sequence->current].type);
        if (!kind.advance(*this)) return;
        if (Finish(-1, context.journal, context.commands)) EndSequence();
    }
}

void EventManager::TestCandidates(const std::string& name, EventSequence& sequence,
                                  UpdateContext& context) {
    if (!sequence.waitsFor.empty()) {
        if (context.addressed != sequence.waitsFor) return;
        sequence.waitsFor.clear();
        resumed_ = name;
    }
    TriggerContext triggers{people_,          variables_,        context.inventory,
                            context.location, context.addressed, context.area};
    for (uint32_t place : sequence.candidates) {
        if (place >= sequence.events.size()) continue;
        if (TriggersHold(sequence.events[place].triggers, triggers)) {
            sequence.active = true;
            sequence.current = place;
            return;
        }
    }
}

bool EventManager::WouldAnswer(const std::string& name, const InventoryAccess* inventory,
                               const std::string& location, int area) {
    if (ShownEvent() != nullptr || name.empty()) return false;
    TriggerContext triggers{people_, variables_, inventory, location, name, area};
    for (Entry& entry : sequences_) {
        // A question walked away from waits for its own person alone.
        const std::string& left = entry.second.waitsFor;
        if (!left.empty() && left != name) continue;
        for (const uint32_t place : entry.second.candidates) {
            if (place >= entry.second.events.size()) continue;
            const std::vector<Trigger>& wanted = entry.second.events[place].triggers;
            // Only an event that waits for this person is what talking
            // starts; one that holds anyway starts without a word.
            const bool waits =
                !left.empty() || std::any_of(wanted.begin(), wanted.end(), [&](const Trigger& t) {
                    return t.type == TriggerType::kAddressed && t.val == name;
                });
            if (waits && TriggersHold(wanted, triggers)) return true;
        }
    }
    return false;
}

void EventManager::Select(const UpdateContext& context) {
    currentKey_.clear();
    Entry* chosen = nullptr;
    for (Entry& entry : sequences_) {
        const EventSequence& sequence = entry.second;
        if (!sequence.active || sequence.current >= sequence.events.size()) continue;
        // What the player walked away from and came back to comes before
        // whatever else speaking to that person starts.
        if (chosen == nullptr || entry.first == resumed_) chosen = &entry;
        if (entry.first == resumed_) break;
    }
    resumed_.clear();
    if (chosen == nullptr) return;
    currentKey_ = chosen->first;
    const Event& event = chosen->second.events[chosen->second.current];
    // A new event's line appears anew, whatever the one before said.
    dialogBox.Restart();
    // Only a question or a talk can be walked away from, and only from
    // someone who stays to be asked again: there, willing to talk.
    const Sprite* sprite =
        context.level != nullptr ? context.level->FindSprite(event.title) : nullptr;
    mayLeave_ =
        (event.type == EventType::kReply || event.type == EventType::kTalk) &&
        !event.title.empty() &&
        (context.level == nullptr || (sprite != nullptr && sprite->visible && sprite->talks)) &&
        people_.State(event.title) == kStand && people_.Type(event.title) != kHostile;
    EventKind::Of(event.type).start(*this, event, context);
}

void EventManager::PlaceTextEntry(const std::string& question, const std::string& offered) {
    // The field has no layout of its own; left in the screen's corner in
    // black it could not be read over a night sky. It goes on the dialog
    // box, under the question, in the box's own font and colour, and starts
    // empty for every question.
    // Drawn whole with a line free for the answer, as the text kind does.
    const int32_t size = dialogBox.SizeFor(question, 1);
    const int32_t lines = std::max<int32_t>(
        1, static_cast<int32_t>(
               gTextCache.Wrap(dialogBox.DrawnFont(size), dialogBox.WrapWidth(), question).size()));
    const int32_t lineHeight = dialogBox.DrawnLineHeight(size);
    textEntry.text.clear();
    textEntry.offered = offered;
    textEntry.x = static_cast<int16_t>(dialogBox.x + dialogBox.offsetX);
    textEntry.y =
        static_cast<int16_t>(dialogBox.y + dialogBox.offsetY + lines * lineHeight + lineHeight / 2);
    textEntry.font = dialogBox.DrawnFont(size);
    textEntry.color = dialogBox.color;
}

void EventManager::HandleEvent(const SDL_Event& event, JournalAccess* journal,
                               std::vector<GameCommand>& commands) {
    EventSequence* sequence = Current();
    if (sequence == nullptr) return;
    const Event& shown = sequence->events[sequence->current];
    // -2: the event goes on.
    const int32_t choice = EventKind::Of(shown.type).handle(*this, event, shown);
    if (choice == -2) return;
    if (choice == EventKind::kLeft) {
        Leave();
        return;
    }
    Remember(shown, choice);
    if (Finish(choice, journal, commands)) EndSequence();
}

BacklogLine EventManager::LineOf(const Event& shown, const std::string& text) const {
    BacklogLine line;
    line.text = text;
    // One the people table lacks is shown under the event's title.
    line.speaker = shown.title;
    if (const Person* person = people_.Find(shown.title); person != nullptr) {
        if (!person->name.empty()) line.speaker = person->name;
        line.portrait = SpeakerDisplay::Portrait(*person, shown.mood);
    }
    return line;
}

void EventManager::Remember(const Event& shown, int32_t choice) {
    const auto player = [](const std::string& text) { return BacklogLine{"", "", text, true}; };
    switch (shown.type) {
        case EventType::kDialog:
        case EventType::kAnimation:
            backlog.Add(LineOf(shown, shown.dialog));
            break;
        case EventType::kReply:
            backlog.Add(LineOf(shown, shown.dialog));
            if (choice >= 0 && static_cast<size_t>(choice) < shown.replies.size()) {
                backlog.Add(player(shown.replies[choice]));
            }
            break;
        case EventType::kText:
            backlog.Add(LineOf(shown, shown.dialog));
            backlog.Add(player(textEntry.text));
            break;
        case EventType::kTalk:
            // The question and the sentence went in as it was sent.
            if (answerIndex_ < shown.talk.answers.size()) {
                backlog.Add(LineOf(shown, shown.talk.answers[answerIndex_]));
            }
            break;
        default:
            break;
    }
}

int32_t EventManager::HandleTalk(const SDL_Event& event, const Event& shown) {
    if (answerShown_) {
        // The answer waits for the player: the hidden conversation screen
        // takes no input, only the dialog box does.
        if (!dialogBox.HandleEvent(event)) return -2;
        answerShown_ = false;
        if (shown.talk.branch == -1) return 0;
        return people_[shown.title].opinion.number >= shown.talk.branch ? 1 : 0;
    }
    // Sending the reply empties the composer.
    const std::string sentence = conversation.composer.sentence;
    const TalkResult result = conversation.HandleEvent(event);
    if (result.left && mayLeave_) return EventKind::kLeft;
    if (!result.submitted) return -2;
    backlog.Add(LineOf(shown, shown.dialog));
    backlog.Add(BacklogLine{"", "", sentence, true});
    // The reply counts at once: the opinion moves and is announced while the
    // answer shows.
    answerShown_ = true;
    answerIndex_ = conversation.AnswerIndex(result.score);
    Person& person = people_[shown.title];
    person.ChangeOpinion(result.score);
    speaker.Notify(result.score);
    conversation.meter.MoveTo(person.opinion.number);
    // A warm answer followed by a refusal reads as a riddle; the person
    // says it was liked, only not enough.
    const bool shortOfGoal = shown.talk.branch != -1 && person.opinion.number < shown.talk.branch;
    answerNote_ = result.score > 0 && shortOfGoal ? person.pleased : std::string();
    return -2;
}

// Closes the current event and sets where the sequence may go next. The return value says whether
// an effect ended the sequence; removal is left to the caller because this method still works on
// the sequence after the effects have run.
bool EventManager::Finish(int32_t choice, JournalAccess* journal,
                          std::vector<GameCommand>& commands) {
    EventSequence* sequence = Sequence(currentKey_);
    if (sequence == nullptr || sequence->current >= sequence->events.size()) return false;
    sequence->active = false;
    Event& event = sequence->events[sequence->current];
    event.done = true;
    EffectContext effects{people_, variables_, journal, stats_, commands};
    // Effects come before any follower is tested, so a variable set here can already satisfy the
    // next event's triggers.
    const bool ended = ApplyEffects(event, effects);
    if (choice < 0) {
        // Without a pick all followers become candidates and their triggers decide. An event with
        // no followers leaves the list empty, and the sequence then starts nothing more.
        sequence->candidates = event.next;
        if (!event.next.empty()) sequence->current = event.next.front();
    } else if (static_cast<size_t>(choice) < event.next.size()) {
        // A pick leaves one candidate: next 3, 5, 8 with choice 1 gives place 5, which still has
        // to pass its own triggers.
        sequence->current = event.next[choice];
        sequence->candidates = {sequence->current};
    } else {
        // Reported at load: a choice with nowhere to go ends the sequence's
        // candidates.
        sequence->candidates.clear();
    }
    return ended;
}

void EventManager::Leave() {
    EventSequence* sequence = Current();
    if (sequence == nullptr) return;
    // Nothing of the event happened: no effects, no backlog line, and the
    // same event waits as the only one that may come next.
    sequence->active = false;
    sequence->candidates = {sequence->current};
    sequence->waitsFor = sequence->events[sequence->current].title;
    currentKey_.clear();
    answerShown_ = false;
}

void EventManager::EndSequence() {
    sequences_.erase(
        std::remove_if(sequences_.begin(), sequences_.end(),
                       [this](const Entry& entry) { return entry.first == currentKey_; }),
        sequences_.end());
    // The name is kept so that a save can remove the sequence again after loading. The key is
    // cleared last, since the removal and this line both read it.
    ended_.push_back(currentKey_);
    currentKey_.clear();
}

void EventManager::Draw() {
    const EventSequence* sequence = Current();
    if (sequence == nullptr) return;
    const Event& event = sequence->events[sequence->current];
    EventKind::Of(event.type).draw(*this, event, people_[event.title]);
}

void EventManager::ChangeHealth(int32_t kind, const std::string& name) {
    Person* person = people_.Find(name);
    if (person == nullptr) return;
    const int32_t max = person->StatNumber(kHealth, kFull);
    int32_t change = -max;
    if (kind == 1) {
        change = max;
    } else if (kind == 0) {
        switch (difficulty_) {
            case 0:
                change = max;
                break;
            case 1:
                change = max / 2;
                break;
            case 2:
                change = max / 4;
                break;
            default:
                change = 0;
                break;
        }
    }
    person->ChangeStat(kHealth, kCurrent, change);
}

void EventManager::Save(XmlWriter& writer, XmlNode* saveElement) const {
    for (const std::string& name : ended_) writer.Add(saveElement, "end", name);
    for (const Entry& entry : sequences_) {
        const EventSequence& sequence = entry.second;
        XmlNode* set = writer.Add(saveElement, "set");
        writer.Attr(set, "name", entry.first);
        writer.Attr(set, "current", sequence.current);
        // No candidates would read back as a fresh start: the intro would
        // play again and hand out its items twice.
        if (sequence.candidates.empty()) writer.Attr(set, "exhausted", "true");
        if (!sequence.waitsFor.empty()) writer.Attr(set, "waits_for", sequence.waitsFor);
        for (uint32_t place : sequence.candidates) {
            writer.Add(set, "next", NumberToString(place));
        }
        // By place, as they are read back: an event's id is only a label,
        // and need not be its place.
        for (size_t place = 0; place < sequence.events.size(); ++place) {
            if (sequence.events[place].done) writer.Add(set, "event", NumberToString(place));
        }
    }
    for (const std::string& name : variables_.Names()) writer.Add(saveElement, "var", name);
    people_.Save(writer, saveElement);
}

void EventManager::LoadSave(const XmlNode* saveElement) {
    if (saveElement == nullptr) return;
    for (const XmlNode* end = saveElement->first_node("end"); end != nullptr;
         end = end->next_sibling("end")) {
        const std::string name = NodeText(end);
        ended_.push_back(name);
        sequences_.erase(
            std::remove_if(sequences_.begin(), sequences_.end(),
                           [&name](const Entry& entry) { return entry.first == name; }),
            sequences_.end());
    }
    for (const XmlNode* set = saveElement->first_node("set"); set != nullptr;
         set = set->next_sibling("set")) {
        const XmlAttr* name = FindAttr("name", set, false);
        if (name == nullptr) continue;
        EventSequence* sequence = Sequence(std::string(name->value(), name->value_size()));
        if (sequence == nullptr) continue;
        sequence->current = Read<uint32_t>(set, "current", sequence->current, false);
        sequence->candidates.clear();
        for (const XmlNode* next = set->first_node("next"); next != nullptr;
             next = next->next_sibling("next")) {
            sequence->candidates.push_back(StringToNumber<uint32_t>(NodeText(next)));
        }
        // Saves from before the mark keep their old reading: no candidates
        // means the sequence starts over.
        if (sequence->candidates.empty() && !Read<bool>(set, "exhausted", false, false)) {
            sequence->candidates.push_back(0);
        }
        for (const XmlNode* done = set->first_node("event"); done != nullptr;
             done = done->next_sibling("event")) {
            const uint32_t place = StringToNumber<uint32_t>(NodeText(done));
            if (place < sequence->events.size()) sequence->events[place].done = true;
        }
        sequence->waitsFor = Read<std::string>(set, "waits_for", "", false);
        sequence->active = false;
    }
    for (const XmlNode* var = saveElement->first_node("var"); var != nullptr;
         var = var->next_sibling("var")) {
        variables_.Set(NodeText(var));
    }
    people_.LoadSave(saveElement);
}
