#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/XmlFile.h"
#include "story/LineMood.h"
#include "story/ReplyChoice.h"
#include "story/Trigger.h"

// How an event shows and what finishes it, from its "type" text: "reply",
// "talk", "text", "pop", "animation", "silent"; any other text, or none, is
// a line of dialog.
enum class EventType : int32_t {
    kDialog = 0,     // dialog box and portrait; confirmed by the player
    kReply = 1,      // dialog box, portrait and the reply menu; a reply is picked
    kTalk = 2,       // the conversation screen, then the answer; confirmed
    kText = 3,       // dialog box, portrait and a line of text entry
    kPopup = 4,      // a floating text that goes when its time is up
    kAnimation = 5,  // a looping animation with the dialog box; confirmed
    kSilent = 6,     // nothing shown; finishes in the next update
};

EventType EventTypeFromText(const std::string& text);
// Every "type" text an event may have, "" (a dialog) first.
const std::vector<std::string>& EventTypeNames();

// What an effect changes, from its "type" text: "aim", "opinion", "status",
// "state", "achievement", "end", "move", "level", "health", "item", "save",
// "mode", "quit"; any other text, or none, sets or clears a story variable.
enum class EffectType : int32_t {
    kVariable = 0,
    kObjective = 1,
    kOpinion = 2,
    kPersonType = 3,
    kPersonState = 4,
    kAchievement = 5,
    kEnd = 6,
    kMove = 7,
    kLevel = 8,
    kHealth = 9,
    kItem = 10,
    kSave = 11,
    kMode = 12,
    kQuit = 13,
};

EffectType EffectTypeFromText(const std::string& text);
// Every "type" text an effect may have, "" (a variable) first.
const std::vector<std::string>& EffectTypeNames();

// A conversation: the best and worst replies, the opinion from which the
// story takes its second branch (-1: no branch), the line that sets the
// scene, and the answers the person may give.
struct TalkData {
    ReplyChoice best;
    ReplyChoice worst;
    int16_t branch = -1;
    std::string context;
    std::vector<std::string> answers;
};

// A floating text: where it starts, how far it moves down each frame
// (negative: up), how long it stays, its font and colour.
struct PopupStyle {
    uint16_t delay = 0;
    int16_t x = 0;
    int16_t y = 0;
    int16_t speed = 0;
    Color color{};
    uint16_t font = 0;
};

// A looping animation: where it is drawn, its frames by image name and how
// long each frame stays, in milliseconds.
struct EventAnimation {
    int16_t x = 0;
    int16_t y = 0;
    uint16_t delay = 0;
    std::vector<std::string> frames;
};

struct Effect {
    EffectType type = EffectType::kVariable;
    std::string subject;
    std::string val;
};

// One step of the story. Events are addressed by their place in their
// sequence, so an event's "id" should equal that place.
struct Event {
    // Fills the event from one "event" element. Missing attributes are
    // reported and keep their defaults; a missing element changes nothing.
    void Load(const XmlNode* node);

    uint32_t id = 0;
    std::string idText;
    std::string title;  // who speaks: the portrait, the partner, a pop-up's sprite;
                        // none for narration, shown without a name or portrait
    std::string dialog;
    LineMood mood = LineMood::kByOpinion;
    bool done = false;
    bool alt = false;  // the other placement, or a pop-up over the sprite
    EventType type = EventType::kDialog;
    std::vector<std::string> replies;
    TalkData talk;
    PopupStyle popup;
    EventAnimation animation;
    std::vector<Trigger> triggers;
    std::vector<Effect> effects;
    std::vector<uint32_t> next;  // places of the events that may follow, first preferred
};

// Appends one event per "event" child of the file's "events" root, in
// document order, so several files can feed one sequence. A file that does
// not open or has no such root adds nothing. Returns how many were added.
size_t LoadEventFile(const std::string& path, std::vector<Event>& events);
