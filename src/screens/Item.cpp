/*
 * Turns "item" elements into Item values and back, and looks items up in the item list by id.
 * FindItem walks the list and has Load read the first match; Load also accepts the elements that
 * Save writes into a saved game. The id serves only the lookup and the wording of complaints: it
 * is not kept in the Item, so a save does not hold it. Bonuses pass through StatFromWord on
 * reading and StatWord on writing.
 */
#include "screens/Item.h"

#include <array>

#include "engine/Complaint.h"
#include "engine/XmlReaders.h"
#include "engine/XmlWriter.h"
#include "world/PeopleAccess.h"

namespace {

// A word's position is the stat index that bonuses carry and Inventory uses to index its stats, so
// the order cannot change alone.
constexpr std::array<const char*, 4> kStatWords = {"health", "attack", "defense", "speed"};

}  // namespace

// The match is exact, case included: "speed" gives 3, "Speed" gives -1.
int StatFromWord(const std::string& word) {
    for (size_t i = 0; i < kStatWords.size(); ++i) {
        if (word == kStatWords[i]) return static_cast<int>(i);
    }
    return -1;
}

const char* StatWord(int stat) {
    // An index outside the table gives an empty word, which StatFromWord would turn back into -1.
    if (stat < 0 || stat >= static_cast<int>(kStatWords.size())) return "";
    return kStatWords[stat];
}

void Item::Load(const XmlNode* element, const std::string& source) {
    *this = Item{};
    // The reset comes before this test, so a null element leaves an empty item, not the earlier
    // contents.
    if (element == nullptr) return;
    const std::string id = Read<std::string>(element, "id", "", false);
    const std::string what = id.empty() ? "an item" : "item \"" + id + "\"";
    for (auto [field, attr] : {std::pair{&name, "name"}, std::pair{&type, "type"},
                               std::pair{&img, "img"}, std::pair{&desc, "desc"}}) {
        const XmlAttr* found = FindAttr(attr, element, false);
        if (found == nullptr) {
            Complaint(element, "item-incomplete")
                << source << ": " << what << " has no \"" << attr << "\"";
            // One missing attribute does not stop the rest from being read.
            continue;
        }
        field->assign(found->value(), found->value_size());
    }
    // Kept out of the loop above because an item without it is complete and deserves no complaint.
    worn = Read<std::string>(element, "worn", "", false);
    for (const XmlNode* node = element->first_node("bonus"); node != nullptr;
         node = node->next_sibling("bonus")) {
        const std::string word = Read<std::string>(node, "type", "", false);
        StatBonus bonus;
        bonus.stat = StatFromWord(word);
        if (bonus.stat < 0) {
            // Guessing a stat would quietly change another one and be saved
            // under its name.
            Complaint(node, "bonus-type")
                << source << ": " << what << " has a bonus of unknown type \"" << word
                << "\"; it is left out";
            continue;
        }
        // Kept as written, so a save gives back the author's "+3"; a number
        // beyond the type's range is said, not quietly taken as 0.
        if (const XmlAttr* val = FindAttr("val", node, false)) {
            bonus.valueText.assign(val->value(), val->value_size());
            bonus.value = ReadNumber<int16_t>(val, node, "val");
        }
        // A bonus without "val" is kept as well, with value 0 and an empty text.
        bonuses.push_back(bonus);
    }
}

void Item::Save(XmlWriter& writer, XmlNode* parent) const {
    XmlNode* node = writer.Add(parent, "item");
    writer.Attr(node, "name", name);
    writer.Attr(node, "type", type);
    writer.Attr(node, "img", img);
    writer.Attr(node, "desc", desc);
    // Left out when empty, which Load reads back as the same empty text.
    if (!worn.empty()) writer.Attr(node, "worn", worn);
    for (const StatBonus& bonus : bonuses) {
        XmlNode* child = writer.Add(node, "bonus");
        writer.Attr(child, "type", StatWord(bonus.stat));
        writer.Attr(child, "val", bonus.valueText);
    }
}

std::optional<Item> FindItem(const std::string& listPath, const std::string& id) {
    XmlFile file;
    if (!file.Load(listPath)) return std::nullopt;
    const XmlNode* root = file.Root("items");
    if (root == nullptr) return std::nullopt;
    for (const XmlNode* node = root->first_node("item"); node != nullptr;
         node = node->next_sibling("item")) {
        // Tested before the comparison, since a missing id reads as an empty text and would match
        // a search for one.
        if (FindAttr("id", node, false) == nullptr) {
            Complaint(node, "item-without-id")
                << listPath << ": an item has no \"id\": the story can never give it";
            continue;
        }
        if (Read<std::string>(node, "id", "", false) != id) continue;
        Item item;
        item.Load(node, listPath);
        // The first match wins: a later item with the same id is never reached.
        return item;
    }
    return std::nullopt;
}
