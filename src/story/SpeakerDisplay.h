#pragma once

#include <cstdint>
#include <string>

#include "engine/Color.h"
#include "engine/XmlFile.h"
#include "story/LineMood.h"

class Person;

// Who is speaking, beside the dialog box: a portrait that follows the
// person's opinion of the player, the person's name, and for a moment after
// a conversation a notice of how the opinion moved.
class SpeakerDisplay {
public:
    // The portrait for an opinion: hostile below 34, friendly above 74,
    // middling between. The bounds are fixed, whatever the opinion scale.
    // A line's own mood, when it has one, picks instead.
    static const std::string& Portrait(const Person& person, LineMood mood = LineMood::kByOpinion);
    static constexpr int32_t kHostileBelow = 34;
    static constexpr int32_t kFriendlyAbove = 74;

    // Reads the optional "image", "name" and "notify" children.
    void Load(const XmlNode* element);
    // Asks for a notice of an opinion change; its time starts at the next
    // Draw.
    void Notify(int32_t change);
    void Draw(const Person& person, bool useAlt, LineMood mood = LineMood::kByOpinion);

    int16_t imageX = 0, imageY = 0, altImageX = 0, altImageY = 0;
    int16_t nameX = 0, nameY = 0, altNameX = 0, altNameY = 0;
    int16_t notifyX = 0, notifyY = 0, altNotifyX = 0, altNotifyY = 0;
    uint16_t notifyDelay = 1000;
    uint16_t nameFont = 0;
    uint16_t notifyFont = 0;
    Color nameColor{255, 255, 255, 0};
    int32_t notifyValue = 0;
    bool notifyStart = false;
    uint32_t notifyTicks = 0;
    // A notice was asked for at least once: until then nothing is announced.
    bool notified = false;
};
