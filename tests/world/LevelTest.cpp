#include <algorithm>

#include "engine/AudioPlayer.h"
#include "engine/Keyboard.h"
#include "world/Level.h"
#include "world/LevelTestBase.h"

namespace {

LevelText Town() {
    LevelText t;
    t.sprites = Figure("npc", "keeper", 300, 400) + Figure("npc", "crate", 600, 400) +
                Figure("npc", "thug", 1200, 400, VisibleWhen("brawl")) +
                Figure("player", "hero", 100, 400);
    return t;
}

TEST_F(LevelTest, ReadsTheTownAndPlacesThePlayerAtTheEntry) {
    EXPECT_EQ(Load(Town(), 0, 250, 410), "");
    EXPECT_EQ(level.Width(), 2000);
    EXPECT_EQ(level.Height(), 800);
    EXPECT_EQ(level.WalkArea().y, 300);
    EXPECT_EQ(level.Layers().size(), 2u);
    EXPECT_EQ(level.BlockedAreas().size(), 1u);
    EXPECT_EQ(level.TriggerAreas().size(), 2u);
    ASSERT_EQ(level.Exits().size(), 2u);
    EXPECT_EQ(level.Exits()[0].direction, Direction::kRight);
    EXPECT_EQ(level.Exits()[0].entryX, 10);
    EXPECT_EQ(level.PlayerName(), "hero");  // listed last, still the player
    EXPECT_EQ(level.Player()->x, 250);
    EXPECT_EQ(level.Player()->y, 410);
    EXPECT_TRUE(level.MapAllowed());
    EXPECT_TRUE(level.AllowSwitch());
    EXPECT_TRUE(level.FindSprite("keeper")->visible);
    EXPECT_FALSE(level.FindSprite("thug")->visible);

    variables.set.insert("brawl");
    level.RefreshVisibility(variables);
    EXPECT_TRUE(level.FindSprite("thug")->visible);

    LevelText closed = Town();
    closed.size += " map=\"false\"";
    closed.mode = "<mode allow_switch=\"false\"/>";
    // An exit without "entry" keeps the destination's own player position.
    closed.exits =
        "<exits><exit x=\"1500\" y=\"300\" w=\"40\" h=\"500\" level=\"market\"/></exits>";
    const std::string err = Load(closed);
    EXPECT_NE(err.find("exit to market: node not found \n"), std::string::npos) << err;
    EXPECT_EQ(level.Exits()[0].entryX, -1);
    EXPECT_EQ(level.Exits()[0].direction, Direction::kNone);
    EXPECT_FALSE(level.MapAllowed());
    EXPECT_FALSE(level.AllowSwitch());
    EXPECT_EQ(level.Player()->x, 100);  // the file's own position
}

// One walk through the exits, frame by frame: an exit is reported once, then
// held until the player has left every exit; a threat holds them all.
TEST_F(LevelTest, ExitsAreReportedOnceAndHeldUntilLeft) {
    Load(Town());
    variables.set.insert("brawl");
    level.RefreshVisibility(variables);
    people.SetType("thug", kNeutral);

    struct Row {
        int x;
        bool threat;
        int32_t kind;
        std::string name;
        bool mapAllowed;
    } rows[] = {
        {100, false, LevelUpdateResult::kNothing, "", true},
        {1500, false, LevelUpdateResult::kExit, "market", true},
        // The game could not follow (an unknown level): held, not repeated.
        {1500, false, LevelUpdateResult::kInteraction, "market", true},
        {100, false, LevelUpdateResult::kNothing, "", true},
        {1500, false, LevelUpdateResult::kExit, "market", true},
        {1700, false, LevelUpdateResult::kExit, "Map", true},
        {1700, false, LevelUpdateResult::kInteraction, "Map", true},
        {100, false, LevelUpdateResult::kNothing, "", true},
        {100, true, LevelUpdateResult::kNothing, "", false},
        {1500, true, LevelUpdateResult::kInteraction, "market", false},
        {1500, false, LevelUpdateResult::kInteraction, "market", false},
        {100, false, LevelUpdateResult::kNothing, "", true},
        // Standing in an exit leaves the map offer as it was.
        {1700, true, LevelUpdateResult::kInteraction, "Map", true},
        {100, false, LevelUpdateResult::kNothing, "", true},
        {1700, false, LevelUpdateResult::kExit, "Map", true},
    };
    int frame = 0;
    for (const Row& row : rows) {
        people.SetType("thug", row.threat ? kHostile : kNeutral);
        PlaceHero(row.x, 400);
        const LevelUpdateResult r = Frame();
        EXPECT_EQ(r.kind, row.kind) << "frame " << frame;
        EXPECT_EQ(r.name, row.name) << "frame " << frame;
        EXPECT_EQ(level.MapAllowed(), row.mapAllowed) << "frame " << frame;
        EXPECT_EQ(level.Threat(), row.threat) << "frame " << frame;
        if (r.kind == LevelUpdateResult::kExit && r.name == "market") {
            EXPECT_EQ(r.entryX, 10);
            EXPECT_EQ(r.entryY, 20);
        }
        ++frame;
    }

    // In a held exit the player walks on; the map exit stops the player.
    PlaceHero(1500, 400);
    const SDLKey right = static_cast<SDLKey>(gKeyBindings.entries[KeyBindings::kRight].key);
    Keyboard::SetDown(right, true);
    Frame();  // reported
    Frame();  // held: walks
    Keyboard::SetDown(right, false);
    EXPECT_GT(level.Player()->x, 1500);
    PlaceHero(100, 400);
    Frame();
    PlaceHero(1700, 400);
    level.Player()->dx = 4;
    EXPECT_EQ(Frame().kind, LevelUpdateResult::kExit);
    EXPECT_EQ(level.Player()->dx, 0);
    EXPECT_EQ(level.Player()->x, 1700);
}

TEST_F(LevelTest, ArrivingInsideAnExitDoesNotLeaveAtOnce) {
    Load(Town(), 0, 1500, 400);
    EXPECT_EQ(Frame().kind, LevelUpdateResult::kInteraction);
    PlaceHero(100, 400);
    Frame();
    PlaceHero(1500, 400);
    EXPECT_EQ(Frame().kind, LevelUpdateResult::kExit);
}

// Levels with nothing to walk: every call must leave the missing player
// alone (the sanitizer run catches a stray index).
TEST_F(LevelTest, LevelsWithoutPlayerOrLayersRunQuietly) {
    LevelText bare;
    bare.layers = "";
    bare.sprites = "";
    LevelText noPlayer;
    noPlayer.layers = "<layers obj=\"3\"/>";
    noPlayer.sprites = Figure("npc", "keeper", 300, 400);
    struct Case {
        std::string name;
        std::string file;  // empty: a file that does not exist
        std::string report;
        std::string player;
    } cases[] = {
        {"missing file", "", "Couldn't open", ""},
        {"no sprites", bare.Text(), "no player element\n", ""},
        {"no player", noPlayer.Text(), "no player element, keeper is the player\n", "keeper"},
        {"not a level", "<town/>", "no level element", ""},
    };
    for (const Case& c : cases) {
        const std::string path =
            c.file.empty() ? dir.Path("nowhere.xml") : dir.Write("odd.xml", c.file);
        CaptureStderr err;
        level.Load(path, 0, variables, 5, 5);
        EXPECT_NE(err.Text().find(c.report), std::string::npos) << c.name << ": " << err.Text();
        EXPECT_EQ(level.PlayerName(), c.player) << c.name;

        int32_t mode = 0;
        Hold(SDLK_RIGHT);
        for (const SDL_Event& e : {events::Key(true, SDLK_RIGHT), events::Key(false, SDLK_TAB),
                                   events::Key(true, SDLK_z), events::Quit()}) {
            level.HandleEvent(people, mode, e);
        }
        for (int i = 0; i < 8; ++i) {
            int32_t trigger = 0;
            const LevelUpdateResult r = level.Update(people, mode, trigger);
            if (c.player.empty()) {
                EXPECT_EQ(r.kind, LevelUpdateResult::kNothing) << c.name;
                EXPECT_EQ(trigger, -1) << c.name;
            }
        }
        level.Draw();
        level.RefreshVisibility(variables);
        level.SetSpritePath("keeper", 0);
        EXPECT_EQ(level.Camera().x, 0) << c.name;
        Hold(SDLK_RIGHT, false);
    }
}

TEST_F(LevelTest, CameraFollowsThePlayerWithinTheLevel) {
    struct Case {
        std::string size;
        std::string sprites;
        int playerX, playerY;
        int cameraX, cameraY;
    } cases[] = {
        {"w=\"2000\" h=\"800\"", "", 100, 400, 0, 64},      // left edge
        {"w=\"2000\" h=\"800\"", "", 1000, 700, 376, 80},   // bottom edge
        {"w=\"2000\" h=\"800\"", "", 1990, 0, 720, 0},      // right edge
        {"w=\"800\" h=\"600\"", "", 100, 100, -480, -120},  // smaller than the screen
        {"w=\"800\" h=\"600\"", "none", 0, 0, -480, -120},  // and with no player
        {"w=\"1280\" h=\"720\"", "", 1000, 600, 0, 0},      // exactly the screen
    };
    for (const Case& c : cases) {
        LevelText t;
        t.size = c.size;
        t.walk = "<walk_area x=\"0\" y=\"0\" w=\"2000\" h=\"800\"/>";
        t.sprites = c.sprites == "none" ? "" : Figure("player", "hero", c.playerX, c.playerY);
        Load(t);
        gpu.draws.clear();
        level.Draw();
        EXPECT_EQ(level.Camera().x, c.cameraX) << c.size << " at " << c.playerX;
        EXPECT_EQ(level.Camera().y, c.cameraY) << c.size << " at " << c.playerX;
        const auto layer = gpu.DrawsOf(ground);
        ASSERT_FALSE(layer.empty());
        EXPECT_EQ(layer[0].x, -c.cameraX);
        EXPECT_EQ(layer[0].y, -c.cameraY);
    }
}

TEST_F(LevelTest, BlockedEdgesTouchAndTheWalkAreaEdgeIsInside) {
    LevelText t = Town();
    t.sprites += Figure("npc", "ghost_crate", 900, 400, VisibleWhen("never"));
    Load(t);
    people.SetType("crate", kObstacle);
    people.SetType("ghost_crate", kObstacle);
    // The crate's walking box is (600, 440) 32 x 8; the blocked area
    // (400, 500) 100 x 100; the walk area (0, 300) 2000 x 500.
    struct Case {
        int x, y;  // the moving box's top-left; it is 32 x 8
        bool blocked;
        std::string name;
    } cases[] = {
        {0, 300, false, ""},   {1968, 792, false, ""},  // on the walk area's edges
        {-1, 300, true, ""},   {1969, 400, true, ""},     {10, 299, true, ""},
        {10, 793, true, ""},   {368, 550, true, ""},       // touches the blocked area's left
        {367, 550, false, ""}, {450, 600, true, ""},       // and its bottom
        {450, 601, false, ""}, {632, 440, true, "crate"},  // touches the crate's right
        {633, 440, false, ""}, {600, 432, true, "crate"},  // and its top
        {900, 440, false, ""},                             // an invisible obstacle is not there
    };
    for (const Case& c : cases) {
        Sprite mover;
        mover.name = "mover";
        mover.baseBox = Rect{0, 0, 32, 8};
        mover.x = static_cast<int16_t>(c.x);
        mover.y = static_cast<int16_t>(c.y);
        std::string name;
        EXPECT_EQ(level.Blocked(mover, people, name, true), c.blocked) << c.x << "," << c.y;
        EXPECT_EQ(name, c.name) << c.x << "," << c.y;
        EXPECT_FALSE(level.TalkIconShown());
    }
    // Touching an obstacle out loud shows the talk icon over it, centred.
    Sprite mover;
    mover.baseBox = Rect{0, 0, 32, 8};
    mover.x = 632;
    mover.y = 440;
    std::string name;
    EXPECT_TRUE(level.Blocked(mover, people, name, false));
    EXPECT_TRUE(level.TalkIconShown());
    EXPECT_EQ(level.TalkIconX(), 600 + 16 - 20);
    EXPECT_EQ(level.TalkIconY(), 400 - 30);
}

TEST_F(LevelTest, TheModeKeyTheAttackButtonsAndAllowSwitch) {
    struct Step {
        SDL_Event event;
        int32_t modeAfter;
    };
    struct Case {
        std::string mode;
        std::vector<Step> steps;
    } cases[] = {
        {"",
         {{events::Key(false, SDLK_TAB), 1},
          {events::Key(false, SDLK_a), 1},
          {events::Key(false, SDLK_TAB), 0},
          {events::Key(true, SDLK_z), 1},
          {events::Key(false, SDLK_z), 1}}},
        {"<mode allow_switch=\"false\"/>",
         {{events::Key(false, SDLK_TAB), 0},
          {events::Key(true, SDLK_z), 1},  // an attack still means a fight
          {events::Key(true, SDLK_TAB), 1},
          {events::Key(false, SDLK_a), 1},    // another key's release leaves it
          {events::Key(false, SDLK_z), 0}}},  // with nobody hostile, talk again
    };
    for (const Case& c : cases) {
        LevelText t = Town();
        t.mode = c.mode;
        Load(t);
        int32_t mode = 0;
        int step = 0;
        for (const Step& s : c.steps) {
            level.Player()->dx = 3;
            level.HandleEvent(people, mode, s.event);
            EXPECT_EQ(mode, s.modeAfter) << c.mode << " step " << step;
            if (s.event.type == SDL_KEYDOWN && s.event.key.keysym.sym == SDLK_z) {
                EXPECT_EQ(level.Player()->dx, 0);
                if (gAudioPlayer.slots[1].music != 0) {
                    EXPECT_EQ(gAudioPlayer.playingSlot, 1);
                }
            }
            Frame(mode);
            ++step;
        }
    }
}

TEST_F(LevelTest, HeldKeysWalkThePlayerUntilSomethingBlocksIt) {
    Load(Town());
    int32_t mode = 0;
    people.table["hero"].stats[kSpeed][kCurrent] = 6;
    PlaceHero(330, 460);  // left of the blocked area (400, 500): box (330, 500)
    Hold(SDLK_RIGHT);
    level.HandleEvent(people, mode, events::Key(true, SDLK_RIGHT));
    EXPECT_EQ(level.Player()->dx, 6);
    std::vector<int> xs;
    for (int i = 0; i < 8; ++i) {
        Frame();
        xs.push_back(level.Player()->x);
    }
    // The box's right edge may reach 367; one more step would touch 400.
    EXPECT_EQ(xs, (std::vector<int>{336, 342, 348, 354, 360, 366, 366, 366}));
    Hold(SDLK_RIGHT, false);
    Hold(SDLK_UP);
    level.HandleEvent(people, mode, events::Key(false, SDLK_RIGHT));
    EXPECT_EQ(level.Player()->dx, 0);
    EXPECT_EQ(level.Player()->dy, -6);
}

TEST_F(LevelTest, ABlockedDiagonalStepSlidesAlongWhatBlocksIt) {
    Load(Town());
    people.table["hero"].stats[kSpeed][kCurrent] = 6;
    people.SetType("crate", kObstacle);
    // The hero's walking box is 32 x 8 at (x, y + 40); the blocked area is
    // (400, 500) 100 x 100, the crate's box (600, 440) 32 x 8, the walk area
    // starts at (0, 300).
    struct Case {
        const char* what;
        int x, y;
        std::vector<SDLKey> keys;
        int toX, toY;
        std::string named;
    } cases[] = {
        {"down the blocked area's left side", 366, 500, {SDLK_RIGHT, SDLK_DOWN}, 366, 506, ""},
        {"along its top", 420, 446, {SDLK_RIGHT, SDLK_DOWN}, 426, 446, ""},
        {"up past the crate", 638, 400, {SDLK_LEFT, SDLK_UP}, 638, 394, ""},
        {"into the walk area's corner", 0, 260, {SDLK_LEFT, SDLK_UP}, 0, 260, ""},
        {"straight into the crate", 566, 400, {SDLK_RIGHT}, 566, 400, "crate"},
    };
    for (const Case& c : cases) {
        PlaceHero(c.x, c.y);
        for (SDLKey key : c.keys) Hold(key);
        const LevelUpdateResult r = Frame();
        for (SDLKey key : c.keys) Hold(key, false);
        EXPECT_EQ(level.Player()->x, c.toX) << c.what;
        EXPECT_EQ(level.Player()->y, c.toY) << c.what;
        if (!c.named.empty()) {
            EXPECT_EQ(r.name, c.named) << c.what;
        }
    }
}

// A wall across the level with a doorway 40 wide: walking straight up a
// few pixels beside it eases the player in; further off, or walking along
// the wall, nothing moves it sideways.
TEST_F(LevelTest, WalkingUpBesideADoorwayEasesThePlayerIn) {
    struct Case {
        const char* what;
        int x;
        bool through;
    } cases[] = {
        {"in the doorway", 504, true},     {"6 px to its left", 495, true},
        {"16 px to its left", 485, true},  {"17 px to its left", 484, false},
        {"16 px to its right", 523, true}, {"17 px to its right", 524, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevelText t = Town();
        t.nowalk =
            "<nowalk_areas><area x=\"0\" y=\"400\" w=\"500\" h=\"20\"/>"
            "<area x=\"540\" y=\"400\" w=\"1460\" h=\"20\"/></nowalk_areas>";
        Load(t);
        PlaceHero(c.x, 381);  // the walking box just below the wall
        Hold(SDLK_UP);
        for (int i = 0; i < 30; ++i) Frame();
        Hold(SDLK_UP, false);
        EXPECT_EQ(level.Player()->y < 340, c.through) << "y " << level.Player()->y;
        if (!c.through) {
            EXPECT_EQ(level.Player()->x, c.x);
        }
    }
}

// The keeper's walking box is (300, 440) 32 x 8, the hero's 32 x 8 at
// (x, y + 40): a margin lets the hero talk from that far off its edges.
TEST_F(LevelTest, TalkRangeGrowsByTheMarginOfTheLevelOrThePerson) {
    struct Case {
        const char* what;
        std::string levelMargin, keeperAttrs;
        int x, y;
        bool talks;
    } cases[] = {
        {"no margin: touching", "", "", 268, 400, true},
        {"no margin: a pixel off", "", "", 267, 400, false},
        {"the level's margin to the left", " talk_margin=\"20\"", "", 248, 400, true},
        {"just beyond it", " talk_margin=\"20\"", "", 247, 400, false},
        {"above", " talk_margin=\"20\"", "", 300, 372, true},
        {"just above it", " talk_margin=\"20\"", "", 300, 371, false},
        {"the person's own margin wins", " talk_margin=\"20\"", "talk_margin=\"0\" ", 248, 400,
         false},
        {"a person with nothing to say", " talk_margin=\"20\"", "talks=\"false\" ", 268, 400,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevelText t = Town();
        t.size += c.levelMargin;
        t.sprites = Figure("npc", "keeper", 300, 400, "", c.keeperAttrs) +
                    Figure("player", "hero", 100, 400);
        Load(t);
        PlaceHero(c.x, c.y);
        const LevelUpdateResult r = Frame();
        EXPECT_EQ(r.kind == LevelUpdateResult::kInteraction && r.name == "keeper", c.talks);
        EXPECT_EQ(level.TalkIconShown(), c.talks);
    }
}

// The bubble shows only over someone whom talking to would start something:
// of two within reach the one with words is addressed; with nobody's, the
// nearest is still named (an "obj" trigger may wait on him) but no bubble
// shows. An obstacle's bubble asks the same.
TEST_F(LevelTest, TheBubbleShowsOnlyWhereTalkStartsSomething) {
    struct Words : TalkTest {
        std::vector<std::string> who;
        bool WouldAnswer(const std::string& name) override {
            return std::find(who.begin(), who.end(), name) != who.end();
        }
    } words;
    LevelText t = Town();
    t.sprites = Figure("npc", "keeper", 300, 400) + Figure("npc", "seller", 310, 400) +
                Figure("npc", "crate", 600, 400) + Figure("player", "hero", 100, 400);
    Load(t);
    people.SetType("crate", kObstacle);
    level.SetTalkTest(&words);
    struct Case {
        const char* what;
        std::vector<std::string> who;
        int x;
        std::string named;
        bool bubble;
    } cases[] = {
        {"the second has words", {"seller"}, 290, "seller", true},
        {"both have", {"keeper", "seller"}, 290, "keeper", true},
        {"nobody has", {}, 290, "keeper", false},
        {"the crate has nothing", {}, 566, "crate", false},
        {"the crate has", {"crate"}, 566, "crate", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        words.who = c.who;
        PlaceHero(c.x, 400);
        if (c.named == "crate") Hold(SDLK_RIGHT);
        const LevelUpdateResult r = Frame();
        Hold(SDLK_RIGHT, false);
        EXPECT_EQ(r.kind, LevelUpdateResult::kInteraction);
        EXPECT_EQ(r.name, c.named);
        EXPECT_EQ(level.TalkIconShown(), c.bubble);
        if (c.bubble) {
            EXPECT_EQ(level.TalkIconX(), level.FindSprite(c.named)->x + 16 - 20);
        }
    }
}

// Sent along a way out, someone the story hides at once stays in sight
// while walking it, is not talked to on the way, and is gone at its end.
TEST_F(LevelTest, SomeoneWhoLeavesWalksOffBeforeGoing) {
    LoadPaths("<set id=\"0\" leave=\"true\"><walk dir=\"right\" steps=\"3\"/></set>");
    variables.set.insert("brawl");
    LevelText t = Town();
    Load(t);
    people.table["thug"].stats[kSpeed][kCurrent] = 4;
    ASSERT_TRUE(level.FindSprite("thug")->visible);
    PlaceHero(1200 - 32, 400);  // touching him
    EXPECT_EQ(Frame().name, "thug");

    ASSERT_TRUE(level.SetSpritePath("thug", 0));
    variables.set.erase("brawl");
    level.RefreshVisibility(variables);
    const Sprite* thug = level.FindSprite("thug");
    EXPECT_TRUE(thug->visible) << "in sight while walking off";
    EXPECT_NE(Frame().name, "thug") << "nobody to talk to on the way";
    for (int i = 0; i < 40 && thug->followingPath; ++i) Frame();
    EXPECT_EQ(thug->x, 1212);
    EXPECT_FALSE(thug->visible);
    level.RefreshVisibility(variables);
    EXPECT_FALSE(thug->visible);
    variables.set.insert("brawl");
    level.RefreshVisibility(variables);
    EXPECT_FALSE(thug->visible) << "gone from this level for good";
}

TEST_F(LevelTest, TalkingTriggersAndPathWalkersEachFrame) {
    LoadPaths(
        "<set id=\"0\" repeat=\"true\"><walk dir=\"right\" steps=\"2\"/>"
        "<walk dir=\"left\" steps=\"2\"/></set>");
    LevelText t = Town();
    t.sprites += Figure("npc", "walker", 800, 350, "", "movement=\"0\" ");
    EXPECT_EQ(Load(t), "");
    people.table["walker"].stats[kSpeed][kCurrent] = 3;

    // Touching the keeper in talk mode names and marks it; in fight mode it
    // is named without the icon; a hostile is never talked to.
    PlaceHero(300 - 32, 400);
    LevelUpdateResult r = Frame(0);
    EXPECT_EQ(r.kind, LevelUpdateResult::kInteraction);
    EXPECT_EQ(r.name, "keeper");
    EXPECT_TRUE(level.TalkIconShown());
    r = Frame(1);
    EXPECT_EQ(r.name, "keeper");
    EXPECT_FALSE(level.TalkIconShown());
    people.SetType("keeper", kHostile);
    EXPECT_EQ(Frame(0).kind, LevelUpdateResult::kNothing);
    EXPECT_FALSE(level.TalkIconShown());
    people.SetType("keeper", kNeutral);

    // Trigger areas by index, the first one winning where they overlap.
    for (auto [x, trigger] : {std::pair{967, -1}, {1000 - 32, 0}, {1045, 0}, {1060, 1}}) {
        PlaceHero(x, 400);
        Frame();
        EXPECT_EQ(lastTrigger, trigger) << x;
    }

    // The walker moves on every fourth frame: 2 right, a turn, 2 left, a turn.
    PlaceHero(100, 400);
    std::vector<int> xs;
    for (int i = 0; i < 28; ++i) {
        Frame();
        xs.push_back(level.FindSprite("walker")->x);
    }
    std::vector<int> ticks;
    for (size_t i = 0; i < xs.size(); i += 4) ticks.push_back(xs[i]);
    EXPECT_EQ(ticks.size(), 7u);
    EXPECT_NE(std::adjacent_find(xs.begin(), xs.end(), std::not_equal_to<>()), xs.end());
    EXPECT_EQ(*std::max_element(xs.begin(), xs.end()), 806);
    EXPECT_EQ(*std::min_element(xs.begin(), xs.end()), 800);

    CaptureStderr err;
    EXPECT_FALSE(level.SetSpritePath("walker", 1));
    EXPECT_FALSE(level.SetSpritePath("walker", -1));
    EXPECT_FALSE(level.SetSpritePath("nobody", 0));
    EXPECT_TRUE(level.SetSpritePath("keeper", 0));
    const std::string lines = err.Text();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 3) << lines;
}

}  // namespace
