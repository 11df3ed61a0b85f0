#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/XmlFile.h"
#include "screens/Item.h"
#include "screens/TextStyle.h"
#include "ui/ButtonMenu.h"

class XmlWriter;

// One place for an item; it takes only items of its own type.
struct ItemSlot {
    std::string slotType;
    bool empty = true;
    Item item;
};

// A row or grid of item slots, one button each: the equipment the player
// wears or the storage the player carries.
class SlotGroup {
public:
    // Reads the "button" children, each with its slot's "slot" type; the
    // old slots go, and every new slot starts empty.
    void Load(const XmlNode* element);
    // Puts the item into the first empty slot of its type; false when there
    // is none.
    bool Put(const Item& item);
    // The slot index clicked by this event, or -1.
    int32_t HandleEvent(const SDL_Event& event);
    // Draws the slots with their items, and the name and description of the
    // item under the pointer, which becomes `hoveredIndex`.
    void Draw(const TextStyle& nameStyle, const TextStyle& descStyle);

    // Appends `name` ("equip" or "storage") with one "item" per slot, empty
    // slots included, so each item comes back to the same place.
    void Write(XmlWriter& writer, XmlNode* parent, const char* name) const;
    // Reads the "item" children back into slots 0, 1, 2... An empty "item"
    // leaves its slot empty. Items that no longer fit their slot (the layout
    // changed since the save) are returned rather than dropped.
    std::vector<Item> Read(const XmlNode* element);

    // Source slot i was chosen: its item changes places with the first
    // empty slot of the same type in `target`, else with the last slot of
    // that type there. Nothing happens when `target` has no such slot.
    static void MoveInto(SlotGroup& target, SlotGroup& source, size_t i);
    // The same move between bare lists of slots.
    static void MoveInto(std::vector<ItemSlot>& target, std::vector<ItemSlot>& source, size_t i);

    // The first slot holding an item of this name, or -1.
    int32_t Find(const std::string& itemName) const;
    size_t Count(const std::string& itemName) const;

    ButtonMenu buttons;
    std::vector<ItemSlot> slots;
    // Half the size of a slot, where item pictures are centred.
    int16_t halfWidth = 0;
    int16_t halfHeight = 0;
    // The occupied slot under the pointer during the last draw, or -1.
    int32_t hoveredIndex = -1;
};
