// The player's things in the default pack, read through the game's own
// loaders: every item the story gives exists and finds a place, every item
// fits some slot, and the map leads to every level and only to levels.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/XmlReaders.h"
#include "game/ContentIndex.h"
#include "game/LevelCatalogue.h"
#include "screens/Inventory.h"
#include "screens/MapScreen.h"
#include "story/Journal.h"
#include "support/FreshServices.h"
#include "support/TestFiles.h"

namespace {

// Loads the index of the default pack before each test, and the tests take the paths of all lists
// and layouts from it. If the index does not load, the fatal failure in SetUp keeps the test body
// from running.
class ItemContentTest : public ServicesTest {
protected:
    void SetUp() override { ASSERT_TRUE(content_.Load("res/default.xml")); }

    // The "subject" and "val" of every effect of this type in the event
    // files of the list.
    std::vector<std::pair<std::string, std::string>> Effects(const std::string& type) const {
        // The walk goes from the event list to its files, their events and the effects directly
        // inside them. Results keep that order, and repeated effects are kept as well, which both
        // the inventory and the journal tests make use of.
        std::vector<std::pair<std::string, std::string>> out;
        XmlFile list(content_.eventList);
        const XmlNode* root = list.Root("event_list");
        if (root == nullptr) return out;
        for (const XmlNode* file = root->first_node("file"); file != nullptr;
             file = file->next_sibling("file")) {
            XmlFile events(Read<std::string>(file, "path", "", false));
            const XmlNode* top = events.Root("events");
            // An event file without an events root adds nothing and is not reported here.
            if (top == nullptr) continue;
            for (const XmlNode* event = top->first_node("event"); event != nullptr;
                 event = event->next_sibling("event")) {
                for (const XmlNode* effect = event->first_node("effect"); effect != nullptr;
                     effect = effect->next_sibling("effect")) {
                    if (Read<std::string>(effect, "type", "", false) == type) {
                        out.emplace_back(Read<std::string>(effect, "subject", "", false),
                                         Read<std::string>(effect, "val", "", false));
                    }
                }
            }
        }
        return out;
    }

    ContentIndex content_;
};

TEST_F(ItemContentTest, EveryItemLoadsAndFitsASlot) {
    Inventory inventory;
    CaptureStderr err;
    // The slots come from the layout, so it is loaded before any item is compared with them.
    inventory.Load(content_.inventoryLayout);
    XmlFile list(content_.itemList);
    const XmlNode* root = list.Root("items");
    ASSERT_NE(root, nullptr);
    std::set<std::string> types;
    int items = 0;
    for (const XmlNode* node = root->first_node("item"); node != nullptr;
         node = node->next_sibling("item"), ++items) {
        Item item;
        item.Load(node, content_.itemList);
        types.insert(item.type);
        bool worn = false;
        // One matching slot is enough, and the flag stays set once a match is found.
        for (const ItemSlot& slot : inventory.equipment.slots) worn |= slot.slotType == item.type;
        EXPECT_TRUE(worn) << item.name << " has no worn slot of type " << item.type;
    }
    // These minimums keep the test from passing on a list that is nearly empty.
    EXPECT_GE(items, 10);
    EXPECT_GE(types.size(), 3u);
    EXPECT_EQ(err.Text(), "");
    // Two worn slots share a type, so wearing a second one swaps.
    std::set<std::string> seen;
    bool shared = false;
    // insert() reports false in second when the type is already in the set. For slot types a, b, a
    // the third insert fails and sets the flag.
    for (const ItemSlot& slot : inventory.equipment.slots)
        shared |= !seen.insert(slot.slotType).second;
    EXPECT_TRUE(shared);
}

TEST_F(ItemContentTest, EveryGivenItemArrives) {
    Inventory inventory;
    CaptureStderr err;
    inventory.Load(content_.inventoryLayout);
    const auto given = Effects("item");
    EXPECT_FALSE(given.empty());
    // The item's id is in the effect's val, and the subject is not needed. All items go into the
    // same inventory and none is taken out, so the storage must have room for everything the story
    // gives, repeats included.
    for (const auto& [unused, id] : given) {
        const std::optional<Item> item = FindItem(content_.itemList, id);
        // This has to stop the test, because the item is dereferenced on the next line.
        ASSERT_TRUE(item) << "the story gives \"" << id << "\", which the item list lacks";
        EXPECT_TRUE(inventory.AddItem(*item)) << id << " finds no storage slot";
    }
    EXPECT_EQ(err.Text(), "");
}

TEST_F(ItemContentTest, TheStoryWritesSeveralEntriesOfAQuestAndSeveralQuests) {
    Journal journal;
    // Here the subject is the quest's title and val is the text of the entry. Entries with equal
    // titles gather under one quest, which the check for two entries relies on.
    for (const auto& [title, text] : Effects("aim")) journal.AddEntry(title, text);
    EXPECT_GE(journal.Quests().size(), 2u);
    bool twoEntries = false;
    for (const Quest& quest : journal.Quests()) twoEntries |= quest.entries.size() >= 2;
    EXPECT_TRUE(twoEntries);
}

TEST_F(ItemContentTest, TheMapLeadsToEveryLevel) {
    LevelCatalogue levels;
    ASSERT_TRUE(LoadLevelCatalogue(content_.levelList, levels));
    MapScreen map;
    CaptureStderr err;
    map.Load(content_.mapLayout);
    EXPECT_EQ(err.Text(), "");
    std::set<std::string> places;
    for (const MapLocation& location : map.locations) {
        // This loop finds places that are no level, and the one after it finds levels that have no
        // place. Both are needed for the two sets to match.
        EXPECT_EQ(levels.count(location.id), 1u) << location.id << " is no level";
        places.insert(location.id);
    }
    for (const auto& [id, files] : levels)
        EXPECT_EQ(places.count(id), 1u) << id << " is not on the map";
    // Each location needs a button of its own, or it could not be chosen on the map.
    EXPECT_EQ(map.places.buttons.size(), map.locations.size());
}

}  // namespace
