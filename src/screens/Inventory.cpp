/*
 * Moves items between storage and equipment, derives the player's stats from what is worn, and
 * draws, saves and restores both groups of slots. A click or a keyboard activation ends in
 * MoveFrom, which moves the item and then has ApplyWorn rebuild the stats from their bases instead
 * of adding or subtracting the one item's bonuses. Preview runs the same move and the same rebuild
 * on copies. The keyboard numbers all slots in one row, storage first and equipment after it.
 * LoadSave fills the slots but leaves the stats alone, so ApplyEquipment has to follow it for the
 * worn items to count.
 */
#include "screens/Inventory.h"

#include <cstdlib>
#include <limits>

#include "engine/Complaint.h"
#include "engine/ImageCache.h"
#include "engine/InputEvent.h"
#include "engine/KeyBindings.h"
#include "engine/Translation.h"
#include "engine/XmlReaders.h"
#include "engine/XmlWriter.h"
#include "story/Person.h"
#include "ui/PadPointer.h"

namespace {

// Sums are made in 64 bits and cut to the 32-bit range here: 2147483647 plus 5 stays 2147483647
// instead of overflowing.
int32_t Saturate(int64_t value) {
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

// Corrects only the current health, so the maximum has to be final before the call.
void ClampHealth(Inventory::Stats& stats) {
    StatValue& cur = stats[kHealth].cur;
    const int32_t full = stats[kHealth].val.number;
    if (cur.number < 0) cur.Set(0);
    if (cur.number > full) cur.Set(full);
}

// The figure a stat line shows: the health maximum, the others' current
// value.
const StatValue& Shown(const Inventory::Stats& stats, int stat) {
    return stat == kHealth ? stats[kHealth].val : stats[stat].cur;
}

}  // namespace

namespace {

// A bonus without the clamp: equipment adds every bonus first and keeps
// the current health within the maximum once, at the end, so a maximum
// above the base keeps what is above it.
void AddBonus(Inventory::Stats& stats, int stat, int32_t delta) {
    // An index outside the array, such as the -1 StatFromWord gives for an unknown word, changes
    // nothing.
    if (stat < 0 || stat >= static_cast<int>(stats.size())) return;
    StatValue& value = stat == kHealth ? stats[kHealth].val : stats[stat].cur;
    value.Set(Saturate(static_cast<int64_t>(value.number) + delta));
}

}  // namespace

void ApplyBonus(Inventory::Stats& stats, int stat, int32_t delta) {
    AddBonus(stats, stat, delta);
    // With 90 of 100 health, a bonus of -20 leaves 80 of 80; a bonus of +20 leaves 90 of 120,
    // since raising the maximum heals nothing.
    if (stat == kHealth) ClampHealth(stats);
}

void Inventory::Load(const std::string& path) {
    XmlFile file;
    if (!file.Load(path)) return;
    const XmlNode* root = file.Root("inventory");
    if (root == nullptr) return;
    if (const XmlNode* bg = RequireChild(root, "bg")) {
        LoadStr(background, "img", bg);
        LoadXY(backgroundX, backgroundY, bg);
        headings.LoadEach(bg, "heading");
    }
    descriptionStyle.Load(root->first_node("description"));
    nameStyle.Load(root->first_node("name"));
    closeButton.Load(root->first_node("close"));
    equipment.Load(root->first_node("equip"));
    storage.Load(root->first_node("storage"));
    if (const XmlNode* node = RequireChild(root, "stats")) {
        // The position of each word is the stat's index: Draw feeds display i with the player's
        // stat i, so the order here must match.
        static constexpr const char* kNames[] = {"health", "attack", "defense", "speed"};
        for (size_t i = 0; i < stats.size(); ++i) stats[i].Load(node->first_node(kNames[i]));
    }
    // The old index may not fit the slots of the new layout.
    selected_ = -1;
}

bool Inventory::AddItem(const Item& item) {
    if (item.Empty()) {
        Complaint(std::string(), "empty-item") << "An empty item can't be put into the inventory";
        return false;
    }
    // Only storage is tried, so the stats need no recomputation.
    if (storage.Put(item)) return true;
    Complaint(std::string(), "storage-full")
        << "No empty storage slot of type \"" << item.type << "\" for \"" << item.name
        << "\": the item is not taken";
    return false;
}

void Inventory::ApplyEquipment(Stats& block, bool afterMove) const {
    ApplyWorn(equipment.slots, block, afterMove);
}

// Starts from the bases each time, so repeating it with the same items gives the same stats.
// Current health is kept and clamped only at the end: with 115 health and a worn +20, the maximum
// goes to 100 and then to 120, and 115 survives; a clamp in between would have cut it to 100.
void Inventory::ApplyWorn(const std::vector<ItemSlot>& worn, Stats& block, bool afterMove) {
    block[kHealth].val.Set(kBaseHealth);
    // Whatever ApplyBonus did to these three current values is dropped here.
    for (int stat : {kAttack, kDefense, kSpeed}) block[stat].cur.Set(block[stat].val.number);
    for (const ItemSlot& slot : worn) {
        if (slot.empty) continue;
        for (const StatBonus& bonus : slot.item.bonuses) AddBonus(block, bonus.stat, bonus.value);
    }
    // A maximum below 1 would leave no health to have at all.
    if (block[kHealth].val.number < 1) block[kHealth].val.Set(1);
    // Comes after the maximum is raised to at least 1: a maximum of -5 would pull the current
    // health down to -5.
    ClampHealth(block);
    if (!afterMove) return;
    // Keeps a move from bringing a stat to nothing: defense 3 with a worn -5 gives -2 and becomes
    // 1. Health can be raised to 1 as well, because its maximum is at least 1 by now.
    for (Stat& stat : block) {
        if (stat.cur.number <= 0) stat.cur.Set(1);
    }
}

Inventory::Stats Inventory::Preview(const Stats& block, size_t i) const {
    // The click's own move, made on copies: the preview is what it will do.
    Stats preview = block;
    std::vector<ItemSlot> worn = equipment.slots;
    if (i < storage.slots.size()) {
        // Storage is copied too, because the move changes both sides.
        std::vector<ItemSlot> stored = storage.slots;
        SlotGroup::MoveInto(worn, stored, i);
    }
    // Uses afterMove as MoveFrom does, so the preview shows the same floor of 1.
    ApplyWorn(worn, preview, true);
    return preview;
}

Button* Inventory::SlotButton(int32_t index) {
    if (index < 0) return nullptr;
    const size_t i = static_cast<size_t>(index);
    if (i < storage.buttons.buttons.size()) return &storage.buttons.buttons[i];
    // Wraps to a huge number when i lies among the storage slots, so the next test checks i before
    // j counts. With 12 storage slots, index 13 is equipment button 1.
    const size_t j = i - storage.slots.size();
    if (i >= storage.slots.size() && j < equipment.buttons.buttons.size()) {
        return &equipment.buttons.buttons[j];
    }
    return nullptr;
}

void Inventory::Open() {
    selected_ = -1;
    // Otherwise the panel would still describe the item moved on the last visit.
    chosen_ = Item{};
    storage.buttons.SyncHover();
    equipment.buttons.SyncHover();
    closeButton.SyncHover();
}

void Inventory::Select(int32_t direction) {
    // The nearest slot that way, as a pad's focus moves on any screen: the
    // grid is walked by rows and columns.
    std::vector<PadPointer::Target> slots;
    for (int32_t k = 0; k < static_cast<int32_t>(SlotCount()); ++k) {
        const Button* slot = SlotButton(k);
        // A slot without a button still gets an entry, an empty rectangle, so that positions in
        // this list stay equal to slot indexes.
        slots.push_back({slot != nullptr ? Rect{slot->x, slot->y, slot->w, slot->h} : Rect{}});
    }
    const int dx = direction == KeyBindings::kRight ? 1 : direction == KeyBindings::kLeft ? -1 : 0;
    const int dy = direction == KeyBindings::kDown ? 1 : direction == KeyBindings::kUp ? -1 : 0;
    // With nothing selected yet, the first press picks slot 0 whatever its direction.
    const int32_t best = SlotButton(selected_) == nullptr
                             ? (slots.empty() ? -1 : 0)
                             : PadPointer::Nearest(slots, selected_, dx, dy);
    // No slot lies that way: the selection and its light stay where they are.
    if (best < 0) return;
    // Both groups are cleared because the pointer may have lit a slot of its own, and just the
    // selected one should be lit.
    for (Button& button : storage.buttons.buttons) button.hover = false;
    for (Button& button : equipment.buttons.buttons) button.hover = false;
    selected_ = best;
    if (Button* button = SlotButton(selected_); button != nullptr) button->hover = true;
}

void Inventory::MoveFrom(bool fromStorage, size_t i, Person& player) {
    const std::vector<ItemSlot>& from = fromStorage ? storage.slots : equipment.slots;
    // Copied before the move, while the slot still holds the item. An empty slot leaves the
    // earlier choice in place.
    if (i < from.size() && !from[i].empty) chosen_ = from[i].item;
    if (fromStorage) {
        SlotGroup::MoveInto(equipment, storage, i);
    } else {
        SlotGroup::MoveInto(storage, equipment, i);
    }
    ApplyEquipment(player.stats, true);
}

bool Inventory::HandleEvent(const SDL_Event& event, Person& player) {
    if (closeButton.HandleEvent(event) == Button::kLeftClick) return true;
    const InputEvent in = InputEvent::Of(event);
    // The pointer takes over from the keyboard: without this, an activate press would still move
    // the item selected earlier.
    if (in.kind == InputEvent::kPointerMove) selected_ = -1;
    const int32_t stored = storage.HandleEvent(event);
    if (stored >= 0) MoveFrom(true, static_cast<size_t>(stored), player);
    const int32_t worn = equipment.HandleEvent(event);
    if (worn >= 0) MoveFrom(false, static_cast<size_t>(worn), player);
    if (in.AnyPress()) {
        constexpr std::pair<InputAction, int32_t> kDirections[] = {
            {InputAction::kMenuUp, KeyBindings::kUp},
            {InputAction::kMenuDown, KeyBindings::kDown},
            {InputAction::kMenuLeft, KeyBindings::kLeft},
            {InputAction::kMenuRight, KeyBindings::kRight}};
        for (const auto& [action, direction] : kDirections) {
            if (in.Has(action)) Select(direction);
        }
        // Runs after the directions, so it acts on the selection as this event left it. The
        // selection stays on the slot after the move.
        if (selected_ >= 0 && in.Has(InputAction::kActivate)) {
            const size_t index = static_cast<size_t>(selected_);
            if (index < storage.slots.size()) {
                MoveFrom(true, index, player);
            } else {
                MoveFrom(false, index - storage.slots.size(), player);
            }
        }
    }
    return false;
}

void Inventory::Draw(const Person& player) {
    gImageCache.GetImage(background).Draw(backgroundX, backgroundY);
    headings.Draw();
    closeButton.Draw();
    for (size_t i = 0; i < stats.size(); ++i) {
        stats[i].Draw(Shown(player.stats, static_cast<int>(i)).text);
    }
    // The item under the pointer in the last frame; a frame late, which no
    // one sees.
    if (storage.hoveredIndex >= 0) {
        const Stats preview = Preview(player.stats, static_cast<size_t>(storage.hoveredIndex));
        for (size_t i = 0; i < stats.size(); ++i) {
            const int stat = static_cast<int>(i);
            // Passes the figure as it is now and as it would be after the click.
            stats[i].DrawPreview(Shown(player.stats, stat).number, Shown(preview, stat).number);
        }
    }
    storage.Draw(nameStyle, descriptionStyle);
    equipment.Draw(nameStyle, descriptionStyle);
    // The slot groups draw with the same two styles, so the last moved item is described only
    // while no slot is hovered.
    if (storage.hoveredIndex < 0 && equipment.hoveredIndex < 0 && !chosen_.Empty()) {
        nameStyle.Draw(Tr(chosen_.name));
        descriptionStyle.Draw(Tr(chosen_.desc));
    }
}

void Inventory::Save(XmlWriter& writer, XmlNode* saveElement) const {
    equipment.Write(writer, saveElement, "equip");
    storage.Write(writer, saveElement, "storage");
}

void Inventory::LoadSave(const XmlNode* saveElement) {
    if (saveElement == nullptr) return;
    // Read hands back the items it could not place, and those are given a second chance below.
    std::vector<Item> displaced = equipment.Read(saveElement->first_node("equip"));
    const std::vector<Item> stored = storage.Read(saveElement->first_node("storage"));
    // Items from the equipment come first and so get the first pick of free storage slots. There
    // they no longer count towards the stats.
    displaced.insert(displaced.end(), stored.begin(), stored.end());
    // The layout changed since the save: rather than lose what the player
    // carried, put it wherever its type still has room.
    const std::string* save = XmlFile::PathOf(saveElement);
    for (const Item& item : displaced) {
        // An empty item is an empty slot, nothing to lose; one line naming
        // the save for each item lost, not the story's "not taken" as well.
        if (item.Empty() || storage.Put(item)) continue;
        Complaint complaint(saveElement, "saved-item-lost");
        if (save != nullptr) complaint << *save << ": ";
        complaint << "The saved item \"" << item.name << "\" has no slot left and is lost";
    }
}

bool Inventory::Equipped(const std::string& itemName) const {
    return equipment.Find(itemName) >= 0;
}

bool Inventory::Stored(const std::string& itemName) const { return storage.Find(itemName) >= 0; }

// Worn and stored items count together: one worn and two stored give 3.
size_t Inventory::Count(const std::string& itemName) const {
    return equipment.Count(itemName) + storage.Count(itemName);
}
