/*
 * Keeps two parallel lists, buttons and slots, in which one index means the same place: a click on
 * button i speaks of slot i, and drawing puts slot i's item over button i. Loading the layout
 * builds both lists, and a saved game is read in after that, since items are matched to slots by
 * position and type. A slot's item counts only while its empty flag is false.
 */
#include "screens/SlotGroup.h"

#include <iostream>

#include "engine/ImageCache.h"
#include "engine/Translation.h"
#include "engine/XmlReaders.h"
#include "engine/XmlWriter.h"

// Everything is reset before the element is checked, so a missing element leaves a group with no
// slots rather than the old ones.
void SlotGroup::Load(const XmlNode* element) {
    buttons = ButtonMenu{};
    slots.clear();
    halfWidth = 0;
    halfHeight = 0;
    hoveredIndex = -1;
    if (!NodeValid(element)) return;
    for (const XmlNode* node = element->first_node("button"); node != nullptr;
         node = node->next_sibling("button")) {
        buttons.buttons.emplace_back().Load(node);
        // Button and slot are appended in the same pass, which keeps their indexes equal. The
        // leading :: is needed because the member Read hides the free function here.
        slots.emplace_back().slotType = ::Read<std::string>(node, "slot", "", false);
    }
    // Every slot of a group is as large as the first; a group without
    // slots has nothing to centre.
    if (!buttons.buttons.empty()) {
        halfWidth = static_cast<int16_t>(buttons.buttons.front().w / 2);
        halfHeight = static_cast<int16_t>(buttons.buttons.front().h / 2);
    }
}

bool SlotGroup::Put(const Item& item) {
    for (ItemSlot& slot : slots) {
        if (slot.empty && slot.slotType == item.type) {
            slot.item = item;
            slot.empty = false;
            return true;
        }
    }
    return false;
}

int32_t SlotGroup::HandleEvent(const SDL_Event& event) {
    const int32_t index = buttons.HandleEvent(event);
    // The index is checked against the slots, so callers can use any result other than -1 to index
    // them directly.
    if (index < 0 || static_cast<size_t>(index) >= slots.size()) return -1;
    return index;
}

void SlotGroup::Draw(const TextStyle& nameStyle, const TextStyle& descStyle) {
    // Forgotten at each draw, so the index falls back to -1 once the pointer leaves an occupied
    // slot.
    hoveredIndex = -1;
    buttons.Draw();
    for (size_t i = 0; i < slots.size() && i < buttons.buttons.size(); ++i) {
        const ItemSlot& slot = slots[i];
        const Button& button = buttons.buttons[i];
        // An empty slot shows the slot itself, not the missing picture.
        if (slot.empty) continue;
        const Texture& picture = gImageCache.GetImage(slot.item.img);
        // Centres the picture on the slot: with a button at x 100, a half width of 32 and a
        // picture 40 wide, it starts at 100 + 32 - 20 = 112.
        picture.Draw(static_cast<float>(button.x + halfWidth) - picture.w / 2,
                     static_cast<float>(button.y + halfHeight) - picture.h / 2);
        if (button.hover) {
            nameStyle.Draw(Tr(slot.item.name));
            descStyle.Draw(Tr(slot.item.desc));
            hoveredIndex = static_cast<int32_t>(i);
        }
    }
}

void SlotGroup::Write(XmlWriter& writer, XmlNode* parent, const char* name) const {
    XmlNode* group = writer.Add(parent, name);
    for (const ItemSlot& slot : slots) {
        if (slot.empty) {
            // A blank item holds the place, because Read knows a slot only by the position of its
            // element.
            Item{}.Save(writer, group);
        } else {
            slot.item.Save(writer, group);
        }
    }
}

std::vector<Item> SlotGroup::Read(const XmlNode* element) {
    std::vector<Item> displaced;
    if (element == nullptr) return displaced;
    size_t i = 0;
    // The index advances in the loop header, so it moves on even when a blank item is skipped.
    // With sword, blank, ring, the ring is still tried against slot 2.
    for (const XmlNode* node = element->first_node("item"); node != nullptr;
         node = node->next_sibling("item"), ++i) {
        Item item;
        item.Load(node, "saved game");
        // The slot is left as it was, not cleared, so the slots must be empty before reading.
        if (item.Empty()) continue;
        if (i < slots.size() && slots[i].slotType == item.type) {
            slots[i].item = item;
            slots[i].empty = false;
        } else {
            displaced.push_back(item);
        }
    }
    return displaced;
}

void SlotGroup::MoveInto(SlotGroup& target, SlotGroup& source, size_t i) {
    MoveInto(target.slots, source.slots, i);
}

void SlotGroup::MoveInto(std::vector<ItemSlot>& target, std::vector<ItemSlot>& source, size_t i) {
    if (i >= source.size()) return;
    ItemSlot& from = source[i];
    ItemSlot* to = nullptr;
    // Remembers the latest slot of the type and stops at the first empty one. If slots 0 and 2
    // match and both are full, slot 2 is taken; if slot 0 is empty, the search ends there.
    for (ItemSlot& slot : target) {
        if (slot.slotType != from.slotType) continue;
        to = &slot;
        if (slot.empty) break;
    }
    if (to == nullptr) return;
    // Item and flag are swapped together, so a full target hands its old item back to the source
    // slot and an empty one leaves the source empty.
    std::swap(to->item, from.item);
    std::swap(to->empty, from.empty);
}

int32_t SlotGroup::Find(const std::string& itemName) const {
    for (size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i].empty && slots[i].item.name == itemName) return static_cast<int32_t>(i);
    }
    return -1;
}

size_t SlotGroup::Count(const std::string& itemName) const {
    size_t count = 0;
    for (const ItemSlot& slot : slots) {
        if (!slot.empty && slot.item.name == itemName) ++count;
    }
    return count;
}
