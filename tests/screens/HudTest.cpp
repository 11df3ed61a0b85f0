#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/Hud.h"
#include "story/StoryFlags.h"
#include "ui/UiTest.h"

namespace {

std::string ButtonXml(const std::string& tag, int x, int y) {
    return "<" + tag + " x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
           "\" w=\"40\" h=\"40\" img_b=\"btn\" img_s=\"btn\" img_h=\"btn\" type=\"0\" "
           "click=\"click\"/>";
}

// The tray's map and journal buttons lie on top of each other at (100, 600),
// so a click there shows which of the two decides; the options button is at
// (200, 600), the inventory button at (300, 600).
std::string LayoutXml(const std::string& extra = "") {
    std::string xml = "<hud><tray>" + ButtonXml("map", 100, 600) + ButtonXml("obj", 100, 600) +
                      ButtonXml("opt", 200, 600) + ButtonXml("inv", 300, 600) +
                      R"(<mode rpg="calm" fight="threat" x="10" y="600"/>
                      <health x="60" y="610" font="0" r="1" g="2" b="3">
                        <bg img="plate" x="50" y="600"/></health></tray>
                      <notify><inv img="new_item" x="330" y="590"/>
                              <obj img="new_quest" x="130" y="590"/></notify>)";
    return xml + extra + "</hud>";
}

class HudTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        for (const char* name : {"btn", "calm", "threat", "plate", "new_item", "new_quest"}) {
            AddImage(name, 8, 8);
        }
        gKeyBindings.entries[KeyBindings::kMap].key = SDLK_m;
        gKeyBindings.entries[KeyBindings::kJournal].key = SDLK_o;
        gKeyBindings.entries[KeyBindings::kInventory].key = SDLK_i;
        gKeyBindings.entries[KeyBindings::kPause].key = SDLK_p;
        gKeyBindings.entries[KeyBindings::kPause].alt = SDLK_PAUSE;
        gNewItemFlag = gNewObjectiveFlag = false;
    }
    void TearDown() override {
        gNewItemFlag = gNewObjectiveFlag = false;
        UiTest::TearDown();
    }

    // The fixtures leave out the menus, which the reader reports.
    Hud LoadedHud(const std::string& xml = LayoutXml()) {
        CaptureStderr quiet;
        Hud hud;
        hud.Load(dir.Write("hud.xml", xml));
        return hud;
    }
    static int32_t Click(Hud& hud, int x, int y, bool mapAllowed) {
        TrackMouse(Press(x, y));
        hud.HandleEvent(Press(x, y), mapAllowed);
        TrackMouse(Release(x, y));
        return hud.HandleEvent(Release(x, y), mapAllowed);
    }

    TempDir dir;
};

// Shortcuts act on a key's release, and only after its press reached the
// display; the map key is passed over where the map is not allowed.
TEST_F(HudTest, KeyTable) {
    struct Case {
        const char* what;
        SDLKey key;
        bool pressFirst;
        bool mapAllowed;
        int32_t result;
    };
    const std::vector<Case> cases = {
        {"map", SDLK_m, true, true, Hud::kMap},
        {"map where not allowed", SDLK_m, true, false, Hud::kNothing},
        {"pause", SDLK_p, true, true, Hud::kPause},
        {"pause, alternative key", SDLK_PAUSE, true, true, Hud::kPause},
        {"journal", SDLK_o, true, true, Hud::kJournal},
        {"inventory", SDLK_i, true, false, Hud::kInventory},
        {"a key of no shortcut", SDLK_z, true, true, Hud::kNothing},
        {"a release without its press", SDLK_p, false, true, Hud::kNothing},
    };
    for (const Case& c : cases) {
        Hud hud = LoadedHud();
        if (c.pressFirst) {
            EXPECT_EQ(hud.HandleEvent(KeyDown(c.key), c.mapAllowed), Hud::kNothing) << c.what;
        }
        EXPECT_EQ(hud.HandleEvent(events::Key(false, c.key), c.mapAllowed), c.result) << c.what;
    }

    // One key for the map and the pause menu: where the map is not allowed
    // its release pauses.
    gKeyBindings.entries[KeyBindings::kPause].key = SDLK_m;
    Hud hud = LoadedHud();
    hud.HandleEvent(KeyDown(SDLK_m), false);
    EXPECT_EQ(hud.HandleEvent(events::Key(false, SDLK_m), false), Hud::kPause);
    hud.HandleEvent(KeyDown(SDLK_m), true);
    EXPECT_EQ(hud.HandleEvent(events::Key(false, SDLK_m), true), Hud::kMap);
}

TEST_F(HudTest, OpeningTheJournalOrInventoryClearsItsMarker) {
    Hud hud = LoadedHud();
    gNewItemFlag = gNewObjectiveFlag = true;
    hud.HandleEvent(KeyDown(SDLK_o), true);
    hud.HandleEvent(events::Key(false, SDLK_o), true);
    EXPECT_FALSE(gNewObjectiveFlag);
    EXPECT_TRUE(gNewItemFlag);
    // The inventory's button clears its marker whatever the inventory holds.
    EXPECT_EQ(Click(hud, 310, 610, true), Hud::kInventory);
    EXPECT_FALSE(gNewItemFlag);
}

// The first button that takes a left click decides; the map button, hidden
// where the map is not allowed, leaves the click to the journal under it.
TEST_F(HudTest, ButtonsAnswerInTrayOrder) {
    Hud hud = LoadedHud();
    EXPECT_EQ(Click(hud, 110, 610, true), Hud::kMap);
    gNewObjectiveFlag = true;
    EXPECT_EQ(Click(hud, 110, 610, false), Hud::kJournal);
    EXPECT_FALSE(gNewObjectiveFlag);
    EXPECT_EQ(Click(hud, 210, 610, false), Hud::kPause);
    EXPECT_EQ(Click(hud, 500, 610, true), Hud::kNothing);
}

TEST_F(HudTest, DrawsThreatHealthAndMarkers) {
    LoadFont(0);
    Hud hud = LoadedHud();
    hud.Draw(false, 73, false);
    EXPECT_TRUE(graphics.Drew(TextureKind::kImage, "calm"));
    EXPECT_FALSE(graphics.Drew(TextureKind::kImage, "threat"));
    EXPECT_FALSE(graphics.Drew(TextureKind::kImage, "new_item"));
    EXPECT_FALSE(TextDraws("73").empty());
    // Map hidden: three tray buttons.
    EXPECT_EQ(graphics.DrawsOf(ImageId("btn")).size(), 3u);

    graphics.draws.clear();
    gNewItemFlag = gNewObjectiveFlag = true;
    hud.Draw(true, 5, true);
    EXPECT_TRUE(graphics.Drew(TextureKind::kImage, "threat"));
    EXPECT_TRUE(graphics.DrawsOf(ImageId("calm")).empty());
    EXPECT_TRUE(graphics.Drew(TextureKind::kImage, "new_item"));
    EXPECT_TRUE(graphics.Drew(TextureKind::kImage, "new_quest"));
    EXPECT_EQ(graphics.DrawsOf(ImageId("btn")).size(), 4u);
}

// The opponent bar is cut to the share of health left, keeps a sliver for
// a last point, and shows only with a foe and a layout that places it.
TEST_F(HudTest, OpponentBarShowsTheShareOfHealthLeft) {
    LoadFont(0);
    AddImage("foe_fill", 200, 10);
    AddImage("foe_back", 208, 18);
    const std::string foe =
        R"(<foe x="100" y="20" w="200" h="10" back="foe_back" fill="foe_fill" text_y="8" )"
        R"(font="0" r="1" g="2" b="3"/>)";
    std::string xml = LayoutXml();
    xml.insert(xml.find("</tray>"), foe);
    Hud hud = LoadedHud(xml);
    struct Case {
        int32_t health, full, width;
    };
    for (const Case& c : std::vector<Case>{
             {40, 40, 200}, {10, 40, 50}, {1, 1000, 1}, {60, 40, 200}, {0, 40, 0}, {5, 0, 200}}) {
        graphics.draws.clear();
        const HudFoe rook{"Rook", c.health, c.full};
        hud.Draw(true, 50, true, &rook);
        const auto fills = graphics.DrawsOf(ImageId("foe_fill"));
        ASSERT_EQ(fills.size(), c.width > 0 ? 1u : 0u) << c.health << "/" << c.full;
        if (c.width > 0) {
            EXPECT_EQ(fills[0].x, 100);
            EXPECT_EQ(fills[0].clip->w, c.width) << c.health << "/" << c.full;
        }
        const auto backs = graphics.DrawsOf(ImageId("foe_back"));
        ASSERT_EQ(backs.size(), 1u);
        EXPECT_EQ(backs[0].x, 96) << "centred on the bar";
        EXPECT_FALSE(TextDraws("Rook").empty());
    }
    graphics.draws.clear();
    hud.Draw(true, 50, true, nullptr);
    EXPECT_TRUE(graphics.DrawsOf(ImageId("foe_back")).empty());

    graphics.draws.clear();
    const HudFoe rook{"Rook", 1, 2};
    LoadedHud().Draw(true, 50, true, &rook);
    EXPECT_TRUE(TextDraws("Rook").empty()) << "a layout without the bar";
}

// A layout without its tray or markers shows nothing of them and reacts to
// nothing, without a crash.
TEST_F(HudTest, MissingPartsAreHiddenAndInert) {
    CaptureStderr err;
    Hud hud;
    hud.Load(dir.Write("hud.xml", "<hud/>"));
    gNewItemFlag = true;
    hud.Draw(true, 50, true);
    EXPECT_TRUE(graphics.draws.empty());
    EXPECT_EQ(Click(hud, 110, 610, true), Hud::kNothing);
    EXPECT_NE(err.Text().find("node not found"), std::string::npos);
}

}  // namespace
