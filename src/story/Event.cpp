/*
 * Turns XML story files into Event records, in document order. LoadEventFile opens a file and
 * appends one Event per "event" child; Event::Load fills it, mapping the "type" text to an enum
 * first, since that decides which of the reply, talk, animation or popup parts is read. Triggers,
 * following events and effects are read for all types. Order matters throughout: the name tables
 * line up with the enums, and the story later finds events, replies and answers by index.
 */
#include "story/Event.h"

#include "engine/Complaint.h"
#include "engine/XmlReaders.h"

namespace {

// The popup's present values serve as the defaults, so the caller resets it first; otherwise a
// missing attribute would keep an earlier load's value.
void LoadPopup(const XmlNode* node, PopupStyle& popup) {
    if (!NodeValid(node)) return;
    LoadXY(popup.x, popup.y, node);
    popup.speed = Read<int16_t>(node, "speed", popup.speed);
    popup.delay = Read<uint16_t>(node, "delay", popup.delay);
    popup.font = Read<uint16_t>(node, "font", popup.font);
    LoadColor(popup.color, node);
}

// Frames are appended to those already there, so the caller hands in a fresh animation.
void LoadAnimation(const XmlNode* node, EventAnimation& animation) {
    if (!NodeValid(node)) return;
    LoadXY(animation.x, animation.y, node);
    animation.delay = Read<uint16_t>(node, "delay", animation.delay);
    for (const XmlNode* img = node->first_node("img"); img != nullptr;
         img = img->next_sibling("img")) {
        animation.frames.push_back(NodeText(img));
    }
}

// Resets the talk before the null check, so an event without a "talk" element ends up with an
// empty talk and branch -1.
void LoadTalk(const XmlNode* node, TalkData& talk) {
    talk = TalkData{};
    if (node == nullptr) return;
    const XmlNode* best = node->first_node("best");
    if (NodeValid(best)) talk.best.Load(best);
    const XmlNode* worst = node->first_node("worst");
    if (NodeValid(worst)) talk.worst.Load(worst);
    talk.branch = Read<int16_t>(node, "branch", talk.branch);
    talk.context = Read<std::string>(node, "context", talk.context);
    if (const XmlNode* replies = node->first_node("replies"); replies != nullptr) {
        // The answers' order counts: the conversation turns a score into an index into this list.
        for (const XmlNode* reply = replies->first_node("reply"); reply != nullptr;
             reply = reply->next_sibling("reply")) {
            talk.answers.push_back(Read<std::string>(reply, "text", "", false));
        }
    }
}

}  // namespace

const std::vector<std::string>& EventTypeNames() {
    // In the order of EventType.
    static const std::vector<std::string> kNames = {"",    "reply",     "talk",  "text",
                                                    "pop", "animation", "silent"};
    return kNames;
}

// The place in the name table is the enum value: "pop" stands at 4, which is kPopup. The match is
// exact, so "Pop" falls through to a dialog.
EventType EventTypeFromText(const std::string& text) {
    const std::vector<std::string>& names = EventTypeNames();
    for (size_t i = 1; i < names.size(); ++i) {
        if (text == names[i]) return static_cast<EventType>(i);
    }
    return EventType::kDialog;
}

const std::vector<std::string>& EffectTypeNames() {
    // In the order of EffectType.
    static const std::vector<std::string> kNames = {
        "",     "aim",   "opinion", "status", "state", "achievement", "end",
        "move", "level", "health",  "item",   "save",  "mode",        "quit"};
    return kNames;
}

// Works as EventTypeFromText does: "health" stands at 9, kHealth. A misspelt type is not reported
// here; it becomes a variable effect.
EffectType EffectTypeFromText(const std::string& text) {
    const std::vector<std::string>& names = EffectTypeNames();
    for (size_t i = 1; i < names.size(); ++i) {
        if (text == names[i]) return static_cast<EffectType>(i);
    }
    return EffectType::kVariable;
}

void Event::Load(const XmlNode* node) {
    if (!NodeValid(node)) return;
    done = false;
    // The text is kept beside the number because the sequence check compares it with the place as
    // text: "03" at place 3 is reported.
    idText = Read<std::string>(node, "id", idText);
    id = StringToNumber<uint32_t>(idText);
    title = Read<std::string>(node, "title", title);
    dialog = Read<std::string>(node, "dialog", dialog);
    // Presence alone counts: alt="false" also sets it.
    alt = node->first_attribute("alt") != nullptr;
    mood = LineMood::kByOpinion;
    if (const XmlAttr* moodAttr = FindAttr("mood", node, false);
        moodAttr != nullptr && !LineMoodFromName(moodAttr->value(), mood)) {
        Complaint(node, "event-mood-unknown", Severity::kWarning)
            << "event " << idText << ": unknown mood \"" << moodAttr->value()
            << "\" (friendly, middling or hostile); the opinion picks the portrait";
    }
    type = EventTypeFromText(Read<std::string>(node, "type", ""));

    // Parts that belong to other types are neither read nor cleared.
    switch (type) {
        case EventType::kReply:
            replies.clear();
            for (const XmlNode* reply = node->first_node("reply"); reply != nullptr;
                 reply = reply->next_sibling("reply")) {
                // A reply without text still takes its slot, because the reply picked at index 1
                // leads to next[1].
                replies.push_back(Read<std::string>(reply, "text", ""));
            }
            break;
        case EventType::kTalk:
            LoadTalk(node->first_node("talk"), talk);
            break;
        case EventType::kAnimation:
            animation = EventAnimation{};
            LoadAnimation(node->first_node("animation"), animation);
            break;
        case EventType::kPopup:
            popup = PopupStyle{};
            LoadPopup(node->first_node("popup"), popup);
            break;
        default:
            break;
    }

    triggers.clear();
    for (const XmlNode* child = node->first_node("trigger"); child != nullptr;
         child = child->next_sibling("trigger")) {
        triggers.emplace_back().Load(child);
    }
    next.clear();
    for (const XmlNode* child = node->first_node("next"); child != nullptr;
         child = child->next_sibling("next")) {
        // A "next" without an id adds no entry, so the ones after it move up a place, and with
        // them the replies they pair with.
        if (const XmlAttr* idAttr = FindAttr("id", child, false); idAttr != nullptr) {
            next.push_back(StringToNumber<uint32_t>(idAttr->value()));
        }
    }
    effects.clear();
    for (const XmlNode* child = node->first_node("effect"); child != nullptr;
         child = child->next_sibling("effect")) {
        Effect& effect = effects.emplace_back();
        effect.type = EffectTypeFromText(Read<std::string>(child, "type", ""));
        effect.subject = Read<std::string>(child, "subject", "");
        effect.val = Read<std::string>(child, "val", "");
    }
}

size_t LoadEventFile(const std::string& path, std::vector<Event>& events) {
    XmlFile file;
    if (!file.Load(path)) return 0;
    const XmlNode* root = file.Root("events");
    if (root == nullptr) return 0;
    size_t added = 0;
    for (const XmlNode* node = root->first_node("event"); node != nullptr;
         node = node->next_sibling("event")) {
        // Ids are not shifted when files share a sequence: after a file of three events, the next
        // file's first event is place 3, and its "next" ids must count from there.
        events.emplace_back().Load(node);
        ++added;
    }
    return added;
}
