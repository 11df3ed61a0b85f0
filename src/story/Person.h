#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/XmlFile.h"
#include "story/ReplyChoice.h"
#include "story/Stat.h"
#include "world/PeopleAccess.h"

class XmlWriter;

// Everything the story and the fights know about one character, the player
// included: how it regards the player, how it behaves when fighting starts,
// its stats, portraits and conversation personality.
class Person {
public:
    // A person nobody has described yet: neutral, standing, every stat 5,
    // opinion in the middle of the current scale, no name.
    Person();

    // Fills the person from one element of a people file; attributes that
    // are missing are reported and leave their field as it was, except
    // "type", whose absence makes the person neutral again. The file never
    // sets the state.
    void Load(const XmlNode* element);

    // Opinion changes are clamped into the scale; a value read from a file is
    // not, until the first change.
    void SetOpinion(int32_t value);
    void ChangeOpinion(int32_t delta);
    // `stat` picks health, attack, defense or speed, `which` the current or
    // the full value. After any change to health its current value is kept
    // within 0..full. Numbers out of range are ignored.
    void SetStat(int stat, int which, int32_t value);
    void ChangeStat(int stat, int which, int32_t delta);
    int32_t StatNumber(int stat, int which) const;

    // The person's "object" element of a saved game, appended to `parent`.
    XmlNode* Save(XmlWriter& writer, XmlNode* parent) const;
    // Reads an "object" element back: name, opinion, type, state and stats.
    // Portraits, hints, likes and hates come from the people files.
    void LoadSave(const XmlNode* element);

    int32_t type = kNeutral;
    int32_t state = kStand;
    StatValue opinion;
    std::array<Stat, 4> stats;
    std::string name;
    std::string img;    // portrait for a middling opinion
    std::string img_f;  // friendly
    std::string img_e;  // hostile
    std::vector<std::string> hints;
    // Said after the answer to a reply that pleased but did not win the
    // talk; none when empty.
    std::string pleased;
    ReplyChoice likes;
    ReplyChoice hates;

private:
    StatValue* Value(int stat, int which);
    void ClampHealth();
    void ReadHealthWithinFull(const XmlNode* health);
};
