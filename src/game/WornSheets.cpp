/*
 * Works out which extra pictures are drawn over the player for the items worn. Recall fills in the
 * worn names that carried items lack, from the item list; Dress then turns the equipped items'
 * worn names into image names, has the pictures loaded and hands the names to the sprite. Recall
 * has to come before Dress for the filled-in names to show, as Dress passes over items without
 * one.
 */
#include "game/WornSheets.h"

#include <algorithm>
#include <filesystem>

#include "engine/Complaint.h"
#include "engine/ImageCache.h"
#include "engine/PlayerContent.h"
#include "engine/XmlReaders.h"
#include "world/Sprite.h"

std::string WornSheets::PathOf(const std::string& lookSheet, const std::string& worn) {
    const size_t dot = lookSheet.rfind('.');
    const size_t slash = lookSheet.find_last_of('/');
    // A dot counts only after the last slash, so one in a folder name is not taken for an
    // extension: "a.b/hero" with "coat" gives "a.b/hero_coat.png", and "hero.bmp" gives
    // "hero_coat.bmp".
    const bool extension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    const std::string stem = extension ? lookSheet.substr(0, dot) : lookSheet;
    return stem + "_" + worn + (extension ? lookSheet.substr(dot) : std::string(".png"));
}

void WornSheets::Recall(std::vector<ItemSlot>& slots, const std::string& itemList) {
    const bool missing = std::any_of(slots.begin(), slots.end(), [](const ItemSlot& slot) {
        return !slot.empty && slot.item.worn.empty();
    });
    // The list is read only when some filled slot has an item without a worn name.
    if (!missing) return;
    // The list's own faults were said when the story gave its items.
    Diagnostics::Quiet quiet;
    XmlFile file;
    if (!file.Load(itemList)) return;
    const XmlNode* root = file.Root("items");
    if (root == nullptr) return;
    for (const XmlNode* node = root->first_node("item"); node != nullptr;
         node = node->next_sibling("item")) {
        const std::string worn = Read<std::string>(node, "worn", "", false);
        if (worn.empty()) continue;
        const std::string name = Read<std::string>(node, "name", "", false);
        for (ItemSlot& slot : slots) {
            // A worn name already set is kept. When the list has an item twice, the first entry
            // with a worn name wins, since the slot no longer counts as lacking one.
            if (!slot.empty && slot.item.worn.empty() && slot.item.name == name) {
                slot.item.worn = worn;
            }
        }
    }
}

void WornSheets::Dress(Sprite& player, const std::vector<ItemSlot>& equipment,
                       const std::string& lookSheet) {
    std::vector<std::string> worn;
    for (const ItemSlot& slot : equipment) {
        if (slot.empty || slot.item.worn.empty()) continue;
        const std::string name = "player_" + slot.item.worn;
        auto known = found_.find(name);
        if (known == found_.end()) {
            // Read afresh once a game: the last game's may have been another look's.
            const std::string path = PathOf(lookSheet, slot.item.worn);
            std::error_code error;
            const bool there = std::filesystem::is_regular_file(ContentFile(path), error);
            if (there) {
                gImageCache.ReloadImageLater(ImageCache::kCommonSlot, name, path);
            } else {
                Complaint(path, "worn-missing", Severity::kWarning)
                    << path << ": no picture of \"" << slot.item.name << "\" for the look "
                    << lookSheet << "; it is worn but not drawn";
            }
            // A missing picture is remembered as well, so the disk is asked and the complaint made
            // once for each name, however often Dress runs.
            known = found_.emplace(name, there).first;
        }
        if (known->second) worn.push_back(name);
    }
    // The names stand in the order of the equipment slots, so the same items in other slots count
    // as a change.
    if (player.worn != worn) player.worn = std::move(worn);
}
