#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/XmlFile.h"

class XmlWriter;

// How much one stat of the wearer changes while the item is equipped.
struct StatBonus {
    int stat = 0;  // a StatIndex: health, attack, defense or speed
    int16_t value = 0;
    // The "val" text as the author wrote it, written back unchanged by saves.
    std::string valueText;
};

// Something the player carries: it fits only slots of its own type.
struct Item {
    std::string name;
    std::string img;
    std::string type;
    std::string desc;
    // What shows on the wearer while equipped ("helmet"), empty for
    // nothing: a sheet beside the player's look drawn over its frames.
    std::string worn;
    std::vector<StatBonus> bonuses;

    // A slot's placeholder: no item at all.
    bool Empty() const { return name.empty() && type.empty(); }

    // Reads an "item" element of the item list or of a saved game. Missing
    // attributes stay empty and a bonus of an unknown stat is left out, each
    // reported on stderr naming `source`.
    void Load(const XmlNode* element, const std::string& source);
    // Appends the "item" element a saved game keeps, empty or not.
    void Save(XmlWriter& writer, XmlNode* parent) const;
};

// The stat a bonus "type" word names, or -1.
int StatFromWord(const std::string& word);
const char* StatWord(int stat);

// The first item of the item list whose "id" is exactly `id`; nothing when
// the list has none (or does not load).
std::optional<Item> FindItem(const std::string& listPath, const std::string& id);
