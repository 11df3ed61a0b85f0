#include <string>

#include "engine/Input.h"
#include "screens/MapScreen.h"
#include "ui/UiTest.h"

namespace {

// The button covers 40 by 40 from (x, 100), so a place at 200 is hit by (205, 105). An empty info
// gives a place without its child element.
std::string Place(int x, const std::string& info) {
    return "<loc x=\"" + std::to_string(x) +
           "\" y=\"100\" img_b=\"pin\" img_s=\"pin\" img_h=\"pin\" w=\"40\" h=\"40\">" + info +
           "</loc>";
}

std::string Info(const std::string& id) {
    return "<info x=\"900\" y=\"50\" id=\"" + id + "\" img=\"view_" + id + "\"/>";
}

class MapScreenTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The map closes with the Map key, as the player has it bound.
        gKeyBindings.entries[KeyBindings::kMap].key = SDLK_m;
        LoadFont(0);
        AddImage("pin", 40, 40);
        AddImage("map_bg", 10, 10);
        for (const char* id : {"bridge", "market", "fair"}) {
            AddImage(std::string("view_") + id, 30, 20);
        }
    }

    // The keyboard text is pasted straight after "<map", so it has to begin with a space.
    void Load(const std::string& places, const std::string& keyboard = "") {
        CaptureStderr err;
        map_.Load(dir_.Write("map.xml", "<map" + keyboard +
                                            "><bg img=\"map_bg\"/><load x=\"900\" y=\"600\" "
                                            "font=\"0\" r=\"1\" g=\"1\" b=\"1\" text=\"Off "
                                            "we go\"/>" +
                                            places + "</map>"));
        messages_ = err.Text();
    }
    void Click(int x, int y) {
        Send(map_, events::Motion(x, y));
        Send(map_, events::Button(true, x, y));
        Send(map_, events::Button(false, x, y));
    }

    TempDir dir_;
    MapScreen map_;
    std::string messages_;
};

// A place without its "info" is left out, so each remaining button still
// leads to its own place and shows its own picture.
TEST_F(MapScreenTest, PlacesStayWithTheirButtons) {
    Load(Place(0, Info("bridge")) + Place(100, "") + Place(200, Info("market")));
    EXPECT_NE(messages_.find("no \"info\""), std::string::npos) << messages_;
    // Both lists must drop the incomplete place together, because the market, third in the XML, is
    // now second in each.
    ASSERT_EQ(map_.places.buttons.size(), 2u);
    ASSERT_EQ(map_.locations.size(), 2u);

    Send(map_, events::Motion(205, 105));
    map_.Draw();
    EXPECT_TRUE(graphics.DrewAt(TextureKind::kImage, "view_market", 900, 50));
    EXPECT_FALSE(graphics.Drew(TextureKind::kImage, "view_bridge"));
    Click(205, 105);
    map_.Draw();
    EXPECT_EQ(map_.TakeChoice(), "market");
}

// The notice is drawn in the frame of the click; the choice is handed over
// only after that, once.
TEST_F(MapScreenTest, TheNoticeShowsForAFrameBeforeTravelling) {
    Load(Place(0, Info("bridge")) + Place(200, Info("market")));
    map_.Draw();
    EXPECT_TRUE(TextDraws("Off we go").empty());
    Click(5, 105);
    EXPECT_EQ(map_.TakeChoice(), std::nullopt) << "not before the notice was drawn";
    map_.Draw();
    EXPECT_FALSE(TextDraws("Off we go").empty());
    EXPECT_EQ(map_.TakeChoice(), "bridge");
    EXPECT_EQ(map_.TakeChoice(), std::nullopt);
}

TEST_F(MapScreenTest, ClosingKeysAndAForgottenChoice) {
    Load(Place(0, Info("bridge")));
    // The release of the key that opened the map does not close it.
    EXPECT_FALSE(Send(map_, events::Key(false, SDLK_m)));
    // The same release closes the map once it has seen the key go down as well.
    EXPECT_FALSE(Send(map_, KeyDown(SDLK_m)));
    EXPECT_TRUE(Send(map_, events::Key(false, SDLK_m)));
    // J is no closing key, so even a full press and release leaves the map open.
    EXPECT_FALSE(Send(map_, KeyDown(SDLK_j)));
    EXPECT_FALSE(Send(map_, events::Key(false, SDLK_j)));

    // A place clicked as the map closes is not travelled to next time.
    Click(5, 105);
    Send(map_, KeyDown(SDLK_ESCAPE));
    EXPECT_TRUE(Send(map_, events::Key(false, SDLK_ESCAPE)));
    // Open has to discard the pending click; otherwise the Draw below would show the notice and
    // TakeChoice would return "bridge".
    map_.Open();
    map_.Draw();
    EXPECT_EQ(map_.TakeChoice(), std::nullopt);
    EXPECT_TRUE(TextDraws("Off we go").empty());
}

// After a rebind the map closes with the player's own Map key, no longer
// with M, and its hint names the key bound now.
TEST_F(MapScreenTest, TheReboundMapKeyClosesItAndTheHintSaysSo) {
    gKeyBindings.entries[KeyBindings::kMap].key = SDLK_TAB;
    map_.Load(dir_.Write("map.xml",
                         "<map><bg img=\"map_bg\"><heading x=\"10\" y=\"10\" font=\"0\" "
                         "text=\"{map} or {back}: back to the road\"/></bg><load x=\"900\" "
                         "y=\"600\" font=\"0\" r=\"1\" g=\"1\" b=\"1\" text=\"Off\"/>" +
                             Place(0, Info("bridge")) + "</map>"));
    Send(map_, KeyDown(SDLK_m));
    EXPECT_FALSE(Send(map_, events::Key(false, SDLK_m)));
    Send(map_, KeyDown(SDLK_TAB));
    EXPECT_TRUE(Send(map_, events::Key(false, SDLK_TAB)));
    map_.Draw();
    const std::string hint =
        Input::KeyName(SDLK_TAB) + " or " + Input::KeyName(SDLK_ESCAPE) + ": back to the road";
    EXPECT_FALSE(TextDraws(hint).empty()) << hint;
    EXPECT_TRUE(TextDraws("{map} or {back}: back to the road").empty());
}

// The mark follows the level being played, and a map without one (or a
// level not on it) draws none.
TEST_F(MapScreenTest, YouAreHereMarksThePinOfTheLevelPlayed) {
    AddImage("face", 200, 240);
    const std::string mark =
        "<here img=\"face\" x=\"4\" y=\"-52\" w=\"40\" h=\"48\" text=\"You are here\" "
        "text_x=\"20\" text_y=\"-60\" font=\"0\" r=\"1\" g=\"2\" b=\"3\"/>";
    Load(mark + Place(0, Info("bridge")) + Place(200, Info("market")));
    for (const auto& [here, x] : {std::pair{"market", 204.f}, std::pair{"bridge", 4.f}}) {
        graphics.Present();
        graphics.draws.clear();
        map_.Open(here);
        map_.Draw();
        const auto faces = graphics.DrawsOf(TextureKind::kImage, "face");
        ASSERT_EQ(faces.size(), 1u) << here;
        EXPECT_EQ(faces[0].x, x);
        EXPECT_EQ(faces[0].y, 100 - 52);
        EXPECT_EQ(faces[0].w, 40) << "fitted into the mark's box";
        EXPECT_EQ(faces[0].h, 48);
        EXPECT_EQ(TextDraws("You are here").size(), 1u);
    }
    graphics.Present();
    graphics.draws.clear();
    map_.Open("toll_house");
    map_.Draw();
    EXPECT_FALSE(graphics.Drew(TextureKind::kImage, "face"));

    Load(Place(0, Info("bridge")));
    graphics.Present();
    graphics.draws.clear();
    map_.Open("bridge");
    map_.Draw();
    EXPECT_FALSE(graphics.Drew(TextureKind::kImage, "face"));
}

// On a sheet, the mark and its label go beside the pin on the first side
// that keeps them on the sheet and off what is painted there.
TEST_F(MapScreenTest, YouAreHereGoesWhereItReads) {
    AddImage("face", 40, 48);
    const struct {
        const char* what;
        const char* here;
        std::string clear;
        float faceX, faceY;
        bool labelLeft;
    } cases[] = {
        {"right of the pin when nothing is in the way", "market", "", 246, 96, false},
        {"left of it past a picture on the right", "market",
         "<keep_clear x=\"250\" y=\"0\" w=\"150\" h=\"300\"/>", 154, 96, true},
        {"right where left is off the sheet", "bridge", "", 46, 96, false},
        {"above where both sides are taken", "market",
         "<keep_clear x=\"250\" y=\"100\" w=\"150\" h=\"80\"/>"
         "<keep_clear x=\"100\" y=\"100\" w=\"90\" h=\"80\"/>",
         200, 46, false},
    };
    for (const auto& c : cases) {
        Load(
            "<here img=\"face\" x=\"4\" y=\"-52\" w=\"40\" h=\"48\" text=\"You are here\" "
            "text_x=\"20\" text_y=\"-60\" font=\"0\"><within x=\"0\" y=\"0\" w=\"400\" "
            "h=\"300\"/>" +
            c.clear + "</here>" + Place(0, Info("bridge")) + Place(200, Info("market")));
        graphics.Present();
        graphics.draws.clear();
        map_.Open(c.here);
        map_.Draw();
        const auto faces = graphics.DrawsOf(TextureKind::kImage, "face");
        ASSERT_EQ(faces.size(), 1u) << c.what;
        EXPECT_EQ(faces[0].x, c.faceX) << c.what;
        EXPECT_EQ(faces[0].y, c.faceY) << c.what;
        const auto label = TextDraws("You are here");
        ASSERT_EQ(label.size(), 1u) << c.what;
        EXPECT_GE(label[0].x, 0) << c.what;
        EXPECT_LE(label[0].x + label[0].w, 400) << c.what;
        if (c.labelLeft) {
            EXPECT_LE(label[0].x + label[0].w, faces[0].x) << c.what;
        } else {
            EXPECT_GE(label[0].x, faces[0].x + faces[0].w) << c.what;
        }
    }
}

TEST_F(MapScreenTest, KeyboardOnlyWithTheExactFlag) {
    // The flag's value is case sensitive: "True" leaves the keyboard off, so the keys below choose
    // nothing.
    for (const auto& [flag, moves] :
         {std::pair{" keyboard=\"true\"", true}, std::pair{" keyboard=\"True\"", false}}) {
        Load(Place(0, Info("bridge")) + Place(200, Info("market")), flag);
        map_.Open();
        // Only the presence of a choice is checked, so it does not matter which of the two places
        // the selection ends on.
        Send(map_, KeyDown(SDLK_RIGHT));
        Send(map_, KeyDown(SDLK_RIGHT));
        Send(map_, KeyDown(SDLK_RETURN));
        map_.Draw();
        EXPECT_EQ(map_.TakeChoice().has_value(), moves) << flag;
    }
}

}  // namespace
