#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <string>

#include "engine/XmlFile.h"
#include "screens/Item.h"
#include "screens/SlotGroup.h"
#include "screens/StatDisplay.h"
#include "screens/TextStyle.h"
#include "story/InventoryAccess.h"
#include "story/Stat.h"
#include "ui/Button.h"
#include "ui/LabelList.h"

class Person;
class XmlWriter;

// The player's things: equipment slots, whose items count towards the
// player's stats, and storage slots, whose items do not. As a screen it
// moves items between the two with the mouse or the keyboard and previews
// what wearing the item under the pointer would do to the stats.
class Inventory : public InventoryAccess {
public:
    using Stats = std::array<Stat, 4>;
    // The health maximum before equipment; the player is built around it.
    static constexpr int32_t kBaseHealth = 100;

    // Reads the layout: root "inventory". Slots start empty.
    void Load(const std::string& path);
    // Into the first empty storage slot of the item's type; false, said on
    // stderr, when there is none or the item is empty.
    bool AddItem(const Item& item);
    // True when the player closes the screen with its button. A moved item
    // recomputes the player's stats.
    bool HandleEvent(const SDL_Event& event, Person& player);
    void Draw(const Person& player);
    // The screen opens: the slot under the pointer is lit and nothing is
    // chosen from the keyboard.
    void Open();

    // Recomputes stats from the equipment: the health maximum from its base,
    // attack, defense and speed from their full values, then every bonus of
    // every equipped item. The maximum stays at least 1; after the player
    // moved an item, every current value does too.
    void ApplyEquipment(Stats& stats, bool afterMove) const;
    // What the player's stats would be after a click on stored slot i: its
    // item worn where the click puts it (the first empty slot of its type,
    // else in place of the last item of that type), or nothing changed
    // when no slot takes it.
    Stats Preview(const Stats& stats, size_t i) const;

    // The "equip" and "storage" elements of a saved game.
    void Save(XmlWriter& writer, XmlNode* saveElement) const;
    void LoadSave(const XmlNode* saveElement);

    bool Equipped(const std::string& itemName) const override;
    bool Stored(const std::string& itemName) const override;
    size_t Count(const std::string& itemName) const;

    std::string background;
    // The words written over the background: its title and headings.
    LabelList headings;
    int16_t backgroundX = 0;
    int16_t backgroundY = 0;
    Button closeButton;
    SlotGroup equipment;
    SlotGroup storage;
    std::array<StatDisplay, 4> stats;
    TextStyle descriptionStyle;
    TextStyle nameStyle;

private:
    // Keyboard selection over all slots, storage first then equipment; -1
    // for none.
    void Select(int32_t step);
    void MoveFrom(bool fromStorage, size_t i, Person& player);
    // ApplyEquipment with these worn slots.
    static void ApplyWorn(const std::vector<ItemSlot>& worn, Stats& stats, bool afterMove);
    size_t SlotCount() const { return storage.slots.size() + equipment.slots.size(); }
    Button* SlotButton(int32_t index);

    int32_t selected_ = -1;
    // The item the player last moved: its slot under the pointer is empty
    // now, and the panel would go blank just as the player chose it.
    Item chosen_;
};

// A bonus changes a stat the way a fight does: health through its maximum,
// with the current value kept within it; the others through their current
// value.
void ApplyBonus(Inventory::Stats& stats, int stat, int32_t delta);
