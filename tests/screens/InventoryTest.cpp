/*
 * Drives the inventory screen as a player would, with mouse and key events and drawn frames, and
 * checks the slots, the player's stats, the draws and the reported messages. The fixture loads one
 * small layout and gives the player 100 health and 10 attack; clicks and keys go through Send into
 * the inventory together with that player, so a move can change both. Some tests write straight
 * into the slots to set up a state, which bypasses the stat update a click brings. Further tests
 * cover saving and loading, including saves that don't fit the layout, and the lookup of items in
 * a list file.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/Diagnostics.h"
#include "engine/XmlWriter.h"
#include "screens/Inventory.h"
#include "story/Person.h"
#include "ui/UiTest.h"

namespace {

// Builds one 40 by 40 slot button. The tests click 5 pixels inside the corner, so (55, 105) means
// the slot at (50, 100). All three button images are "slot", which lets a test count the slots by
// the draws of one image.
std::string Slot(const std::string& type, int x, int y) {
    return "<button x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
           "\" img_b=\"slot\" img_s=\"slot\" img_h=\"slot\" w=\"40\" h=\"40\" slot=\"" + type +
           "\"/>";
}

// Two hand slots and a head slot worn; storage holds two hands, a head and a
// charm, which no worn slot takes.
const std::string kLayout =
    "<inventory><bg img=\"inv_bg\" x=\"0\" y=\"0\"/>"
    "<description x=\"10\" y=\"300\" font=\"0\" r=\"1\" g=\"1\" b=\"1\"/>"
    "<name x=\"10\" y=\"280\" font=\"0\" r=\"2\" g=\"2\" b=\"2\"/>"
    "<close x=\"500\" y=\"500\" img_b=\"slot\" img_s=\"slot\" img_h=\"slot\" w=\"40\" h=\"40\"/>"
    "<equip>" +
    Slot("hand", 0, 0) + Slot("hand", 50, 0) + Slot("head", 100, 0) + "</equip><storage>" +
    Slot("hand", 0, 100) + Slot("hand", 50, 100) + Slot("head", 100, 100) +
    Slot("charm", 150, 100) +
    "</storage><stats>"
    "<health><info x=\"300\" y=\"0\" font=\"0\" r=\"9\" g=\"9\" b=\"9\" text=\"Health\"/>"
    "<value x=\"360\" y=\"0\" font=\"0\" r=\"9\" g=\"9\" b=\"9\"/>"
    "<preview x=\"400\" y=\"0\" font=\"0\" r=\"10\" g=\"10\" b=\"10\" r_inc=\"0\" g_inc=\"200\" "
    "b_inc=\"0\" r_dec=\"200\" g_dec=\"0\" b_dec=\"0\"/></health>"
    "<attack><info x=\"300\" y=\"20\" font=\"0\" r=\"9\" g=\"9\" b=\"9\" text=\"Attack\"/>"
    "<value x=\"360\" y=\"20\" font=\"0\" r=\"9\" g=\"9\" b=\"9\"/>"
    "<preview x=\"400\" y=\"20\" font=\"0\" r=\"10\" g=\"10\" b=\"10\" r_inc=\"0\" g_inc=\"200\" "
    "b_inc=\"0\" r_dec=\"200\" g_dec=\"0\" b_dec=\"0\"/></attack>"
    "<defense/><speed/></stats></inventory>";

// Makes an item whose bonus texts are the plain numbers, so 3 becomes "3"; a test that needs
// another spelling sets valueText itself. The picture is "pic" for all of them, and the
// description is the name plus " described", so name and description can be told apart among the
// drawn texts.
Item MakeItem(const std::string& name, const std::string& type,
              std::vector<std::pair<int, int16_t>> bonuses = {}) {
    Item item;
    item.name = name;
    item.type = type;
    item.img = "pic";
    item.desc = name + " described";
    for (auto [stat, value] : bonuses) {
        item.bonuses.push_back(StatBonus{stat, value, std::to_string(value)});
    }
    return item;
}

class InventoryTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        LoadFont(0, 64);
        AddImage("slot", 40, 40);
        AddImage("pic", 20, 20);
        AddImage("inv_bg", 10, 10);
        // The layout file stays in dir_ under this name, and later tests load a second inventory
        // from it.
        inventory_.Load(dir_.Write("inventory.xml", kLayout));
        // For both stats cur and val start equal. Health 100 and attack 10 are the bases for the
        // sums expected in the tests below.
        player_.stats[kHealth].cur.Set(100);
        player_.stats[kHealth].val.Set(100);
        player_.stats[kAttack].cur.Set(10);
        player_.stats[kAttack].val.Set(10);
    }

    // Names in each slot of a group, "" for an empty one.
    static std::vector<std::string> Names(const SlotGroup& group) {
        // Goes by the empty flag, so a name left behind in an emptied slot doesn't show up.
        std::vector<std::string> out;
        for (const ItemSlot& slot : group.slots) out.push_back(slot.empty ? "" : slot.item.name);
        return out;
    }
    // Moves the pointer there first, then presses and releases, so hovering is up to date before
    // the button goes down. Afterwards the pointer stays on the slot, which matters to tests that
    // draw next.
    void Click(int x, int y) {
        Send(inventory_, events::Motion(x, y));
        Send(inventory_, events::Button(true, x, y));
        Send(inventory_, events::Button(false, x, y));
    }
    bool Send(Inventory& inventory, const SDL_Event& event) {
        // The tracked mouse state has to match the event before the inventory handles it, hence
        // this order.
        TrackMouse(event);
        return inventory.HandleEvent(event, player_);
    }
    // Draws twice, as two frames would: the preview follows the pointer one
    // frame late.
    void DrawFrames() {
        inventory_.Draw(player_);
        // Drops the first frame's draws, so checks after this call see the second frame alone.
        graphics.draws.clear();
        inventory_.Draw(player_);
    }

    TempDir dir_;
    Inventory inventory_;
    Person player_;
};

// Fills the slots by hand, makes one click and compares both groups in full, so an item that is
// lost, doubled or put in the wrong place shows. In the fourth case the hook lands in the clicked
// slot 1 although stored slot 0 is free as well; in the third, the worn hook skips slot 0, where
// the club lies, and goes to slot 1.
TEST_F(InventoryTest, MovesBetweenSlots) {
    struct Case {
        const char* what;
        std::vector<std::string> equipBefore, storageBefore;
        int clickX, clickY;
        std::vector<std::string> equipAfter, storageAfter;
    };
    const std::vector<Case> cases = {
        {"a stored item goes to the first empty worn slot of its type",
         {"", "", ""},
         {"club", "", "", ""},
         5,
         105,
         {"club", "", ""},
         {"", "", "", ""}},
        {"with both hand slots full it changes places with the last",
         {"club", "hook", ""},
         {"knuckles", "", "", ""},
         5,
         105,
         {"club", "knuckles", ""},
         {"hook", "", "", ""}},
        {"a worn item goes back to the first empty stored slot of its type",
         {"", "hook", ""},
         {"club", "", "", ""},
         55,
         5,
         {"", "", ""},
         {"club", "hook", "", ""}},
        {"clicking an empty stored slot pulls in the last worn item of its type when all are full",
         {"club", "hook", ""},
         {"", "", "", ""},
         55,
         105,
         {"club", "", ""},
         {"", "hook", "", ""}},
        {"an item whose type no worn slot has stays put",
         {"", "", ""},
         {"", "", "", "stone"},
         155,
         105,
         {"", "", ""},
         {"", "", "", "stone"}},
        {"a head item never lands in a hand slot",
         {"club", "hook", ""},
         {"", "", "hat", ""},
         105,
         105,
         {"club", "hook", "hat"},
         {"", "", "", ""}},
    };
    // Each case overwrites all seven slots, so nothing carries over from the one before. The items
    // get the type of the slot they are put in and have no bonuses.
    for (const Case& c : cases) {
        for (size_t i = 0; i < 3; ++i) {
            ItemSlot& slot = inventory_.equipment.slots[i];
            slot.empty = c.equipBefore[i].empty();
            slot.item = slot.empty ? Item{} : MakeItem(c.equipBefore[i], slot.slotType);
        }
        for (size_t i = 0; i < 4; ++i) {
            ItemSlot& slot = inventory_.storage.slots[i];
            slot.empty = c.storageBefore[i].empty();
            slot.item = slot.empty ? Item{} : MakeItem(c.storageBefore[i], slot.slotType);
        }
        Click(c.clickX, c.clickY);
        EXPECT_EQ(Names(inventory_.equipment), c.equipAfter) << c.what;
        EXPECT_EQ(Names(inventory_.storage), c.storageAfter) << c.what;
    }
}

// One inventory and one player run through the whole test, so each step builds on where the items
// lay after the last. The order of the clicks can't be changed without working out the slots
// again.
TEST_F(InventoryTest, EquipmentChangesTheStats) {
    // The layout has a single stored head slot, index 2 at (100, 100), so the coat must lie there
    // for the click that follows.
    ASSERT_TRUE(inventory_.AddItem(MakeItem("coat", "head", {{kHealth, 20}})));
    Click(105, 105);
    EXPECT_EQ(player_.stats[kHealth].val.number, 120);
    EXPECT_EQ(player_.stats[kHealth].val.text, "120");
    // 115 lies between the base of 100 and the raised 120, so taking the coat off has to cut it.
    player_.stats[kHealth].cur.Set(115);
    Click(105, 5);  // taken off again
    EXPECT_EQ(player_.stats[kHealth].val.number, 100);
    EXPECT_EQ(player_.stats[kHealth].cur.number, 100) << "current health stays within the maximum";

    // A fight lowered attack; any move puts it back to its full value
    // before the bonuses count.
    player_.stats[kAttack].cur.Set(3);
    ASSERT_TRUE(inventory_.AddItem(MakeItem("weight", "hand", {{kAttack, -50}})));
    // 10 - 50 would give -40, which is held at 1. The earlier 3 would end at 1 too; that attack
    // was put back to its full value shows only when the weight comes off and 10 returns.
    Click(5, 105);
    EXPECT_EQ(player_.stats[kAttack].cur.number, 1) << "never below 1 after a move";
    Click(5, 5);
    EXPECT_EQ(player_.stats[kAttack].cur.number, 10);

    // Health above the base is kept when anything else is worn: the current
    // value is held within the maximum only once every bonus counts.
    Click(105, 105);  // the coat again
    // Sets health to the full 120 that the coat allows. Holding it within the base of 100 before
    // the coat's 20 is added would lose those points when the ring is put on.
    player_.stats[kHealth].cur.Set(120);
    // The weight is back in stored slot 0, so the ring goes to slot 1, which is why the next click
    // is at x 55.
    ASSERT_TRUE(inventory_.AddItem(MakeItem("ring", "hand", {{kAttack, 1}})));
    Click(55, 105);
    EXPECT_EQ(player_.stats[kHealth].cur.number, 120);
    Click(105, 5);
    EXPECT_EQ(player_.stats[kHealth].cur.number, 100);
    Click(5, 5);

    // However large the loss, the health maximum stays at least 1.
    inventory_.storage.slots[2].item = MakeItem("curse", "head", {{kHealth, -500}});
    Click(105, 105);
    EXPECT_EQ(player_.stats[kHealth].val.number, 1);
    EXPECT_EQ(player_.stats[kHealth].cur.number, 1);
}

// The preview is the click's own result: the first empty slot of the type
// is filled, else the last worn item of that type is replaced, and an item
// no worn slot takes changes nothing.
TEST_F(InventoryTest, PreviewIsWhatTheClickDoes) {
    struct Case {
        const char* what;
        bool secondHandWorn;
        Item stored;
        int32_t attack;  // previewed, and after the click
    };
    const std::vector<Case> cases = {
        {"a hand slot free: added", false, MakeItem("c", "hand", {{kAttack, 6}}), 10 + 4 + 6},
        {"both hands worn: the last replaced", true, MakeItem("c", "hand", {{kAttack, 6}}),
         10 + 4 + 6},
        {"both worn, a worse one", true, MakeItem("c", "hand", {{kAttack, -50}}), 1},
        {"no worn slot of its type", true, MakeItem("c", "charm", {{kAttack, 9}}), 10 + 4 + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        inventory_.equipment.slots[0] =
            ItemSlot{"hand", false, MakeItem("a", "hand", {{kAttack, 4}})};
        inventory_.equipment.slots[1] =
            c.secondHandWorn ? ItemSlot{"hand", false, MakeItem("b", "hand", {{kAttack, 1}})}
                             : ItemSlot{"hand", true, Item{}};
        // The charm goes to stored slot 3, the only one of its type, and the hand items to slot 0;
        // the click below picks x 155 or 5 to match.
        const size_t index = c.stored.type == "charm" ? 3 : 0;
        inventory_.storage.slots[index] = ItemSlot{c.stored.type, false, c.stored};
        // The worn items were written straight into the slots, so the player's stats must be
        // brought in line before a preview is worked out from them.
        inventory_.ApplyEquipment(player_.stats, false);
        const Inventory::Stats preview = inventory_.Preview(player_.stats, index);
        EXPECT_EQ(preview[kAttack].cur.number, c.attack);
        Click(index == 3 ? 155 : 5, 105);
        // These three are compared by their current value. For health it is the maximum, val, that
        // the worn items raise or lower.
        for (int stat : {kAttack, kDefense, kSpeed}) {
            EXPECT_EQ(player_.stats[stat].cur.number, preview[stat].cur.number) << stat;
        }
        EXPECT_EQ(player_.stats[kHealth].val.number, preview[kHealth].val.number);
        // A replaced item ends up in storage, so the stored slots are emptied for the next case.
        // The hand slots are set anew at the top of the loop, and the worn head slot stays empty
        // throughout.
        for (ItemSlot& slot : inventory_.storage.slots)
            slot = ItemSlot{slot.slotType, true, Item{}};
    }
}

// The preview's figure is drawn beside the stat, coloured by its change.
TEST_F(InventoryTest, PreviewIsDrawnInItsColour) {
    const Color same{10, 10, 10, 0}, better{0, 200, 0, 0}, worse{200, 0, 0, 0};
    struct Case {
        Item stored;
        int16_t stat;
        int32_t previewed;
        Color color;
    };
    // From a base of 10 attack, +2 gives 12 and -20 is held at 1; a bonus of 0 leaves 10 and must
    // keep the neutral colour. The coloured health figure is the maximum, 100 + 20.
    const Case cases[] = {
        {MakeItem("c", "hand", {{kAttack, 2}}), kAttack, 12, better},
        {MakeItem("c", "hand", {{kAttack, -20}}), kAttack, 1, worse},
        {MakeItem("c", "hand", {{kAttack, 0}}), kAttack, 10, same},
        {MakeItem("c", "head", {{kHealth, 20}}), kHealth, 120, better},
    };
    for (const Case& c : cases) {
        const size_t index = c.stored.type == "head" ? 2 : 0;
        inventory_.storage.slots[index] = ItemSlot{c.stored.type, false, c.stored};
        // Points at the item without clicking, so it stays stored and the player's stats stay at
        // their base for the next case.
        Send(inventory_, events::Motion(index == 2 ? 105 : 5, 105));
        DrawFrames();
        const std::string text = std::to_string(c.previewed);
        bool found = false;
        // Looks for a cached text with the right figure and colour, then for a draw of its texture
        // at the preview's place. The current value can read the same, such as "10" at x 360, so
        // the text alone would not prove anything.
        for (const TextEntry& e : gTextCache.entries) {
            if (e.empty || e.text != text || !e.color.SameRgb(c.color)) continue;
            const auto draws = graphics.DrawsOf(e.texture.id);
            // The layout puts the health preview at y 0 and the attack preview at y 20, so the row
            // follows from the stat's index.
            for (const auto& d : draws) found = found || (d.x == 400 && d.y == c.stat * 20);
        }
        EXPECT_TRUE(found) << text;
        inventory_.storage.slots[index] = ItemSlot{c.stored.type, true, Item{}};
    }
}

TEST_F(InventoryTest, DrawsItemsAndNothingInEmptySlots) {
    // With a default image loaded, an empty slot that asked for a picture it doesn't have could
    // show up as a draw of it; the check below wants none.
    gImageCache.defaultImage.Load(SourcePath("res/gfx/default.png"));
    const uint32_t slot = ImageId("slot"), pic = ImageId("pic");
    inventory_.Draw(player_);
    EXPECT_EQ(graphics.DrawsOf(slot).size(), 8u) << "seven slots and the close button";
    EXPECT_TRUE(graphics.DrawsOf(pic).empty());
    EXPECT_TRUE(graphics.DrawsOf(gImageCache.defaultImage.id).empty());

    ASSERT_TRUE(inventory_.AddItem(MakeItem("hat", "head")));
    Send(inventory_, events::Motion(105, 105));
    graphics.draws.clear();
    inventory_.Draw(player_);
    // Centred on its 40 by 40 slot at (100, 100).
    ASSERT_EQ(graphics.DrawsOf(pic).size(), 1u);
    // The picture is 20 wide in a slot of 40, so it starts at 100 + (40 - 20) / 2 = 110, and the
    // same holds downwards.
    EXPECT_EQ(graphics.DrawsOf(pic)[0].x, 110);
    EXPECT_EQ(graphics.DrawsOf(pic)[0].y, 110);
    EXPECT_FALSE(TextDraws("hat").empty());
    EXPECT_FALSE(TextDraws("hat described").empty());
    EXPECT_EQ(inventory_.storage.hoveredIndex, 2);

    // A layout without slots loads, draws and takes clicks.
    Inventory bare;
    // Both groups are there but have no slots, so the half width must come out as 0 and an item
    // finds no place. The draw and the press after it only need to return.
    bare.Load(dir_.Write("bare.xml", "<inventory><equip/><storage/></inventory>"));
    EXPECT_EQ(bare.storage.halfWidth, 0);
    EXPECT_FALSE(bare.AddItem(MakeItem("hat", "head")));
    bare.Draw(player_);
    Send(bare, events::Button(true, 5, 5));
}

TEST_F(InventoryTest, TheItemJustMovedStaysDescribed) {
    // The slot under the pointer (or the keys' focus) is empty once its item
    // has moved: the panel keeps the item chosen until another is pointed at.
    ASSERT_TRUE(inventory_.AddItem(MakeItem("hat", "head")));
    // The club goes to the first stored hand slot, the one the first key press selects further
    // down.
    ASSERT_TRUE(inventory_.AddItem(MakeItem("club", "hand")));
    inventory_.Open();
    // The pointer stays over the stored head slot, now empty, so the hat's description can't come
    // from what lies under it.
    Click(105, 105);
    ASSERT_TRUE(inventory_.Equipped("hat"));
    DrawFrames();
    EXPECT_FALSE(TextDraws("hat described").empty());
    // The first key selects stored slot 0, where the club lies, and Return wears it. The focus is
    // then on an empty slot, as the pointer was before.
    for (SDLKey key : {SDLK_RIGHT, SDLK_RETURN}) Send(inventory_, KeyDown(key));
    ASSERT_TRUE(inventory_.Equipped("club"));
    DrawFrames();
    EXPECT_FALSE(TextDraws("club").empty());
    EXPECT_TRUE(TextDraws("hat").empty());
    Send(inventory_, events::Motion(105, 5));  // the worn hat, pointed at
    DrawFrames();
    EXPECT_FALSE(TextDraws("hat").empty());
    EXPECT_TRUE(TextDraws("club").empty());
    inventory_.Open();
    // No slot lies at (300, 300), so nothing is pointed at when the reopened screen is drawn.
    Send(inventory_, events::Motion(300, 300));
    DrawFrames();
    EXPECT_TRUE(TextDraws("club").empty()) << "a screen opened afresh describes nothing yet";
}

// The two stored hand slots take "a" and "b". The third hand item is refused although the head and
// charm slots are still free, since an item needs a slot of its own type; the message must name
// it.
TEST_F(InventoryTest, AFullStorageTakesNothingAndSaysSo) {
    EXPECT_TRUE(inventory_.AddItem(MakeItem("a", "hand")));
    EXPECT_TRUE(inventory_.AddItem(MakeItem("b", "hand")));
    CaptureStderr err;
    EXPECT_FALSE(inventory_.AddItem(MakeItem("c", "hand")));
    EXPECT_NE(err.Text().find("\"c\""), std::string::npos) << err.Text();
    // An item without a name or type is refused as well, and the slots compared below show that it
    // took no place.
    EXPECT_FALSE(inventory_.AddItem(Item{}));
    EXPECT_EQ(Names(inventory_.storage), (std::vector<std::string>{"a", "b", "", ""}));
    EXPECT_TRUE(inventory_.Stored("a"));
    EXPECT_FALSE(inventory_.Equipped("a"));
    EXPECT_EQ(inventory_.Count("b"), 1u);
}

// Uses key presses alone, with no pointer involved, to wear the hat and put it back. The focus
// stays on the stored slot after its item has left, which is why Up leads from there to the worn
// head slot.
TEST_F(InventoryTest, TheKeyboardWalksTheSlotsAndMovesItems) {
    ASSERT_TRUE(inventory_.AddItem(MakeItem("hat", "head")));
    inventory_.Open();
    // The first key selects the first stored slot; two steps right reach
    // the hat.
    for (SDLKey key : {SDLK_RIGHT, SDLK_RIGHT, SDLK_RIGHT}) Send(inventory_, KeyDown(key));
    EXPECT_TRUE(inventory_.storage.buttons.buttons[2].hover);
    Send(inventory_, KeyDown(SDLK_RETURN));
    EXPECT_TRUE(inventory_.Equipped("hat"));
    // Up from the stored head slot is the worn one above it.
    Send(inventory_, KeyDown(SDLK_UP));
    EXPECT_TRUE(inventory_.equipment.buttons.buttons[2].hover);
    Send(inventory_, KeyDown(SDLK_RETURN));
    EXPECT_TRUE(inventory_.Stored("hat"));
}

// Writes an inventory out as text and reads it into a second one with the same layout. The club is
// put in the second hand slot with the first left empty, so a loader that simply filled slots from
// the front would be caught.
TEST_F(InventoryTest, SavedSlotsComeBackInPlace) {
    Item club = MakeItem("club", "hand", {{kAttack, 3}});
    // Differs from the "3" that MakeItem writes, so the saved text can't have been made again from
    // the number. Reading it back must still give the value 3.
    club.bonuses[0].valueText = "+3";
    club.worn = "club";
    inventory_.equipment.slots[1] = ItemSlot{"hand", false, club};
    ASSERT_TRUE(inventory_.AddItem(MakeItem("stone", "charm", {{kSpeed, 2}})));
    XmlWriter writer;
    XmlNode* save = writer.Add(nullptr, "save");
    inventory_.Save(writer, save);
    const std::string text = writer.Print();
    EXPECT_NE(text.find("val=\"+3\""), std::string::npos) << "bonus texts are kept as written";

    Inventory loaded;
    // The layout comes first, since it creates the slots that the saved items are put into.
    loaded.Load(dir_.Path("inventory.xml"));
    XmlFile file;
    ASSERT_TRUE(file.LoadText(text));
    loaded.LoadSave(file.Root("save"));
    EXPECT_EQ(Names(loaded.equipment), (std::vector<std::string>{"", "club", ""}));
    EXPECT_EQ(Names(loaded.storage), (std::vector<std::string>{"", "", "", "stone"}));
    ASSERT_EQ(loaded.equipment.slots[1].item.bonuses.size(), 1u);
    EXPECT_EQ(loaded.equipment.slots[1].item.bonuses[0].value, 3);
    EXPECT_EQ(loaded.equipment.slots[1].item.bonuses[0].stat, kAttack);
    EXPECT_EQ(loaded.equipment.slots[1].item.worn, "club") << "still drawn on the player";
    // The stone never had a worn picture set, so the club's must not spill over to it.
    EXPECT_EQ(loaded.storage.slots[3].item.worn, "");
}

// Saves from another layout: an empty item fills nothing, even a slot with
// no type, and an item whose slot changed type finds another place.
TEST_F(InventoryTest, SavesFromAnotherLayout) {
    // The club is second in the saved storage, but the second slot here has no type. It moves to
    // the hand slot at index 0, which the nameless saved item before it must have left free.
    Inventory untyped;
    untyped.Load(dir_.Write("untyped.xml", "<inventory><equip>" + Slot("", 0, 0) +
                                               "</equip><storage>" + Slot("hand", 0, 100) +
                                               Slot("", 50, 100) + "</storage></inventory>"));
    XmlFile file;
    ASSERT_TRUE(file.LoadText(
        "<save><equip><item name=\"\" type=\"\" img=\"\" desc=\"\"/></equip>"
        "<storage><item name=\"\" type=\"\" img=\"\" desc=\"\"/>"
        "<item name=\"club\" type=\"hand\" img=\"pic\" desc=\"\"/></storage></save>"));
    untyped.LoadSave(file.Root("save"));
    EXPECT_TRUE(untyped.equipment.slots[0].empty);
    EXPECT_EQ(Names(untyped.storage), (std::vector<std::string>{"club", ""}));
}

// A save carrying far more than the layout holds: each loss is said naming
// the save, and after a few the rest are summed up in one line.
TEST_F(InventoryTest, ASaveOfTooManyItemsSaysWhichFileAndSumsUp) {
    // The layout has one charm slot for a thousand charms, so 999 find no place. They are written
    // to a real file because the messages must name its path.
    std::string items;
    for (int i = 0; i < 1000; ++i) {
        items +=
            "<item name=\"stone" + std::to_string(i) + "\" type=\"charm\" img=\"pic\" desc=\"\"/>";
    }
    const std::string path =
        dir_.Write("full.tbk", "<save><storage>" + items + "</storage></save>");
    Inventory loaded;
    loaded.Load(dir_.Path("inventory.xml"));
    CaptureStderr err;
    {
        XmlFile file(path);
        loaded.LoadSave(file.Root("save"));
    }
    const std::string text = err.Text();
    // Counts lines: kFloodAfter single messages and one summary. The next check, rfind from
    // position 0, asks that the text begins with the path and the first lost item.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), Diagnostics::kFloodAfter + 1) << text;
    EXPECT_EQ(text.rfind(path + ": The saved item \"stone", 0), 0u) << text;
    EXPECT_NE(text.find("... and "), std::string::npos) << text;
    EXPECT_NE(text.find(" more like it in " + path + "\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("No empty storage slot"), std::string::npos) << text;
}

TEST_F(InventoryTest, ItemsFromTheList) {
    // The lamp has one good bonus and three bad ones: an unknown type, a value that is no number
    // and one far out of range. After it come an item without an id and a second item with the
    // same id.
    const std::string list = dir_.Write(
        "items.xml",
        "<items><item id=\"lamp\" name=\"Lamp\" type=\"hand\" img=\"pic\" desc=\"Bright\">"
        "<bonus type=\"attack\" val=\"2\"/><bonus type=\"helth\" val=\"30\"/>"
        "<bonus type=\"defense\" val=\"abc\"/><bonus type=\"speed\" val=\"99999999999\"/></item>"
        "<item name=\"Nameless\" type=\"hand\" img=\"pic\" desc=\"\"/>"
        "<item id=\"lamp\" name=\"Second lamp\" type=\"hand\" img=\"pic\" desc=\"\"/></items>");
    CaptureStderr err;
    const std::optional<Item> lamp = FindItem(list, "lamp");
    ASSERT_TRUE(lamp);
    EXPECT_EQ(lamp->name, "Lamp") << "the first of the id";
    // The misspelt bonus is left out rather than added to attack.
    ASSERT_EQ(lamp->bonuses.size(), 3u);
    EXPECT_EQ(lamp->bonuses[0].stat, kAttack);
    EXPECT_EQ(lamp->bonuses[1].stat, kDefense);
    EXPECT_EQ(lamp->bonuses[1].value, 0);
    // A bonus too large for its type counts as none, and is said.
    EXPECT_EQ(lamp->bonuses[2].value, 0);
    EXPECT_NE(err.Text().find(list + ": val=\"99999999999\" in bonus is out of range"),
              std::string::npos)
        << err.Text();
    EXPECT_NE(err.Text().find("helth"), std::string::npos) << err.Text();
    // "Lamp" is the item's name, not its id. Since nothing matches, this search goes through the
    // whole list and passes the item without an id, which the next check relies on.
    EXPECT_FALSE(FindItem(list, "Lamp")) << "ids are matched exactly";
    // An item without an id can never be given: the search past it says so.
    EXPECT_NE(err.Text().find(list + ": an item has no \"id\""), std::string::npos) << err.Text();
    // A list that doesn't exist gives no item, the same answer as an unknown id.
    EXPECT_FALSE(FindItem(dir_.Path("missing.xml"), "lamp"));
}

}  // namespace
