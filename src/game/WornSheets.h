#pragma once

#include <map>
#include <string>
#include <vector>

#include "screens/SlotGroup.h"

class Sprite;

// What the player wears, drawn on the figure: an item whose "worn" word is
// "helmet" shows as the sheet beside the look's own, "p1_n.png" giving
// "p1_n_helmet.png", laid out frame for frame as the look's. Each sheet is
// looked for once a game; one that is not there is said once and the item
// goes undrawn rather than shown as the default picture.
class WornSheets {
public:
    // Sets the player's worn pictures from the equipment, for the look whose
    // sheet is `lookSheet`.
    void Dress(Sprite& player, const std::vector<ItemSlot>& equipment,
               const std::string& lookSheet);
    // Items of a save from before items were drawn come back without their
    // "worn" word: each takes it from the item of the same name in the list.
    static void Recall(std::vector<ItemSlot>& slots, const std::string& itemList);
    // The sheet of `worn` beside `lookSheet`.
    static std::string PathOf(const std::string& lookSheet, const std::string& worn);

private:
    // Image name to whether its sheet is there.
    std::map<std::string, bool> found_;
};
