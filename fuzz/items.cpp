// An item list: every item it holds found by its id, given to the player,
// equipped and counted in the stats; then the item list of a whole game.
#include "engine/XmlReaders.h"
#include "screens/Inventory.h"
#include "screens/Item.h"
#include "story/Person.h"
#include "support/Drive.h"
#include "support/FuzzCase.h"
#include "support/PlayThrough.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzCase input(data, size, "items.xml");
    Inventory inventory;
    inventory.Load("res/layout/inventory.xml");
    XmlFile file;
    file.LoadText(input.Text());
    const XmlNode* root = file.Root("items", false);
    int given = 0;
    for (const XmlNode* node = root != nullptr ? root->first_node("item") : nullptr;
         node != nullptr && given < 12; node = node->next_sibling("item"), ++given) {
        if (auto item = FindItem(input.Path(), Read<std::string>(node, "id", "", false))) {
            inventory.AddItem(*item);
        }
    }
    Person player;
    inventory.Open();
    inventory.Draw(player);
    // Each stored item onto the player and the stats it makes.
    for (int i = 0; i < 4; ++i) {
        for (const SDL_Event& e : drive::Presses({SDLK_RETURN, SDLK_RIGHT})) {
            inventory.HandleEvent(e, player);
        }
        inventory.Draw(player);
    }
    Inventory::Stats stats{};
    inventory.ApplyEquipment(stats, true);
    inventory.Preview(stats, 0);
    // Then the items of a whole game, whose story hands them out as it plays.
    PlayThrough(CopyReplacing("res/default.xml", "res/items/items.xml", input.Path(), "index.xml"));
    return 0;
}
