#include <string>
#include <vector>

#include "engine/ImageCache.h"
#include "game/WornSheets.h"
#include "support/FreshServices.h"
#include "support/TestFiles.h"
#include "world/Sprite.h"

namespace {

TEST(WornSheetsTest, TheSheetLiesBesideTheLooks) {
    const struct {
        const char* look;
        const char* path;
    } cases[] = {
        {"res/gfx/common/player/p1_n.png", "res/gfx/common/player/p1_n_helmet.png"},
        {"mods/mine/look.v2/me", "mods/mine/look.v2/me_helmet.png"},
        {"me.bmp", "me_helmet.bmp"},
    };
    for (const auto& c : cases) EXPECT_EQ(WornSheets::PathOf(c.look, "helmet"), c.path);
}

// Worn, an item with a sheet for the look is drawn over the figure; one
// without is said once a game and left undrawn (never the default picture);
// taken off, neither shows.
class WornSheetsDressTest : public ServicesTest {};

TEST_F(WornSheetsDressTest, WhatIsWornAndHasASheetIsDrawn) {
    TempDir dir;
    const std::string look = dir.WriteImage("p1_n.bmp", 8, 8);
    dir.WriteImage("p1_n_helmet.bmp", 8, 8);
    Item helmet;
    helmet.name = "Watch helmet";
    helmet.worn = "helmet";
    Item cape = helmet;
    cape.name = "Oilskin cape";
    cape.worn = "cape";
    std::vector<ItemSlot> equipment{
        {"head", false, helmet}, {"body", false, cape}, {"hand", true, Item{}}};
    Sprite player;
    WornSheets sheets;
    CaptureStderr err;
    sheets.Dress(player, equipment, look);
    sheets.Dress(player, equipment, look);
    EXPECT_EQ(player.worn, std::vector<std::string>{"player_helmet"});
    EXPECT_TRUE(gImageCache.Has(ImageCache::kCommonSlot, "player_helmet"));
    EXPECT_FALSE(gImageCache.Has(ImageCache::kCommonSlot, "player_cape"));
    const std::string said = err.Text();
    EXPECT_NE(said.find("p1_n_cape.bmp: no picture of \"Oilskin cape\""), std::string::npos)
        << said;
    EXPECT_EQ(said.find("Oilskin", said.find("Oilskin") + 1), std::string::npos) << "said once";

    equipment[0] = ItemSlot{"head", true, Item{}};
    sheets.Dress(player, equipment, look);
    EXPECT_TRUE(player.worn.empty());
}

// A save from before items were drawn: the helmet takes its word from the
// list by its name; what the list draws nothing of stays as it was.
TEST(WornSheetsTest, AnOlderSavesItemsTakeTheirWordFromTheList) {
    TempDir dir;
    const std::string list =
        dir.Write("items.xml",
                  "<items><item id=\"watch_helmet\" name=\"Watch helmet\" worn=\"helmet\"/>"
                  "<item id=\"wool_coat\" name=\"Wool coat\"/></items>");
    Item helmet, coat;
    helmet.name = "Watch helmet";
    coat.name = "Wool coat";
    std::vector<ItemSlot> slots{
        {"head", false, helmet}, {"body", false, coat}, {"hand", true, Item{}}};
    WornSheets::Recall(slots, list);
    EXPECT_EQ(slots[0].item.worn, "helmet");
    EXPECT_EQ(slots[1].item.worn, "");
    EXPECT_TRUE(slots[2].item.Empty());
}

}  // namespace
