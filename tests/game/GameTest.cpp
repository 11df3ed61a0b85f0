/*
 * Runs whole games on a small content pack written to a temporary folder and checks their state,
 * messages, recorded drawing and save files. The fixture's SetUp fills the global key bindings,
 * image cache and resource paths that a Game works from, so a test must change content or paths
 * before it makes its game. Input goes in through Send, Tap and Pick, story requests through
 * Commands and RunCommands, and time through Clock::Advance; many effects show only after the next
 * Update. Plain GameTest games record gifts and saves in the fixture, while GameScreensTest and
 * GameSaveTest leave the outlets unset and use the game's own inventory and save files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "core/GameVersion.h"
#include "core/LoadingScreen.h"
#include "core/ResourcePaths.h"
#include "engine/Clock.h"
#include "engine/ImageCache.h"
#include "engine/KeyBindings.h"
#include "game/Game.h"
#include "game/GameScreen.h"
#include "story/StoryFlags.h"
#include "support/FreshServices.h"
#include "support/SdlEvents.h"
#include "support/TestFiles.h"

namespace {

// A 32 by 48 figure walking on an 8-pixel strip at its feet.
std::string Figure(const std::string& tag, const std::string& name, int x, int y,
                   const std::string& extra = "", const std::string& img = "sheet") {
    // The strip starts 40 below the figure's y: at y 400 it covers 440 to 448, inside the walk
    // area of LevelXml, which runs from 300 to 700. The extra text goes inside the element, which
    // is how Ghost gets its visibility condition.
    return "<" + tag + " name=\"" + name + "\" x=\"" + std::to_string(x) + "\" y=\"" +
           std::to_string(y) + "\" w=\"32\" h=\"48\" img=\"" + img +
           "\"><box_v x=\"0\" y=\"40\" w=\"32\" h=\"8\"/>" + extra + "</" + tag + ">";
}

// The background is an image name, not a path, so the level's own image list has to define it.
// Size and walk area are the same for each level built here; tests that place the player by hand
// rely on them.
std::string LevelXml(const std::string& sprites, const std::string& exits,
                     const std::string& background) {
    return "<level w=\"2000\" h=\"720\"><walk_area x=\"0\" y=\"300\" w=\"2000\" h=\"400\"/>"
           "<layers obj=\"0\"><layer x=\"0\" y=\"0\" w=\"2000\" h=\"720\" img=\"" +
           background + "\"/></layers><sprites>" + sprites +
           "</sprites><nowalk_areas/><trig_area/><exits>" + exits +
           "</exits><music peace=\"none\" fight=\"none\"/></level>";
}

// The meaning of x depends on the command. For a sprite move it is the movement set's number; for
// health, the cases below use -1 to kill, 1 to fill up and 0 to restore a share. A health command
// should therefore pass x explicitly, since the default -1 kills.
GameCommand Cmd(int32_t type, const std::string& name = "", int16_t x = -1, int16_t y = -1) {
    GameCommand command;
    command.type = type;
    command.name = name;
    command.x = x;
    command.y = y;
    return command;
}

// An exit is 20 wide and as tall as the walk area, so the player's x alone decides whether it is
// touched. The entry element says where the player arrives in the next level.
std::string Exit(int x, const std::string& level, const std::string& entry) {
    return "<exit x=\"" + std::to_string(x) + "\" y=\"300\" w=\"20\" h=\"400\" level=\"" + level +
           "\" dir=\"right\">" + entry + "</exit>";
}

// A small content pack: levels "a" (the start) and "b", a catalogue entry
// whose level file is missing, two movement sets and the player's person.
class GameTest : public ServicesTest {
protected:
    // All of this has to stand before a test calls NewGame. A derived fixture calls this first and
    // then overwrites what it needs to differ.
    void SetUp() override {
        gKeyBindings.entries[KeyBindings::kUp].key = SDLK_UP;
        gKeyBindings.entries[KeyBindings::kDown].key = SDLK_DOWN;
        gKeyBindings.entries[KeyBindings::kRight].key = SDLK_RIGHT;
        gKeyBindings.entries[KeyBindings::kLeft].key = SDLK_LEFT;
        gKeyBindings.entries[KeyBindings::kActivate].key = SDLK_RETURN;
        gKeyBindings.entries[KeyBindings::kModeSwitch].key = SDLK_TAB;
        gKeyBindings.entries[KeyBindings::kMap].key = SDLK_m;
        gKeyBindings.entries[KeyBindings::kJournal].key = SDLK_o;
        gKeyBindings.entries[KeyBindings::kInventory].key = SDLK_i;
        gKeyBindings.entries[KeyBindings::kPause].key = SDLK_p;
        gKeyBindings.entries[KeyBindings::kBacklog].key = SDLK_b;
        gKeyBindings.entries[KeyBindings::kQuickSave].key = SDLK_F6;
        gKeyBindings.entries[KeyBindings::kQuickLoad].key = SDLK_F9;
        gImageCache.defaultImage.Load(SourcePath("res/gfx/default.png"));

        // The closing tag is left off on purpose: a_r.xml and b_r.xml each append their own
        // background and close the list. Both levels thus share "sheet" but can be told apart by
        // "a_bg" and "b_bg" in the image cache.
        const std::string images =
            "<res><image name=\"sheet\" path=\"" + dir.WriteImage("sheet.bmp", 128, 384) + "\"/>";
        dir.Write("a_r.xml", images + "<image name=\"a_bg\" path=\"" +
                                 dir.WriteImage("a.bmp", 64, 64) + "\"/></res>");
        dir.Write("b_r.xml", images + "<image name=\"b_bg\" path=\"" +
                                 dir.WriteImage("b.bmp", 64, 64) + "\"/></res>");
        gResourcePaths.mainMenuImages =
            dir.Write("menu_r.xml", "<res><image name=\"menu_bg\" path=\"" +
                                        dir.WriteImage("menu.bmp", 64, 64) + "\"/></res>");
        // The three looks share one picture and the two faces another, so a test that needs a
        // different look has to write a new picture, as the save test does with other.bmp.
        gPlayerImagePaths.normal = dir.WriteImage("hero.bmp", 128, 384);
        gPlayerImagePaths.digital = gPlayerImagePaths.young = gPlayerImagePaths.normal;
        gPlayerImagePaths.face = gPlayerImagePaths.face_y = dir.WriteImage("face.bmp", 8, 8);
        // These names go into the common slot, apart from the level pictures in the screen slot
        // that change with the level. "talk_notify" also serves as the dialogue background and as
        // the picture of each menu button below.
        for (const char* common : {"exit_right", "talk_notify", "mouse"}) {
            gImageCache.ReloadImage(ImageCache::kCommonSlot, common, dir.WriteImage("c.bmp", 8, 8));
        }
        // The cursor is looked up by name, so this has to come after the loop that puts "mouse"
        // into the cache.
        gImageCache.mouseCursor = gImageCache.GetImage("mouse");

        // The hero stands next to Walker, who can be sent along a path, and
        // Ghost shows only once "ghost" is set.
        dir.Write("a.xml", LevelXml(Figure("player", "Hero", 100, 400, "", "player") +
                                        Figure("person", "Walker", 120, 400) +
                                        Figure("person", "Ghost", 900, 400,
                                               "<visible><c var=\"ghost\" rel=\"and\" prefix=\"\"/>"
                                               "</visible>"),
                                    Exit(1500, "b", "<entry x=\"50\" y=\"500\"/>") +
                                        Exit(1700, "nowhere", "<entry x=\"1\" y=\"1\"/>") +
                                        Exit(1900, "Map", "<entry x=\"-1\" y=\"-1\"/>"),
                                    "a_bg"));
        // Level b puts the hero at 300, 400. Tests that enter at 50, 500 can therefore tell an
        // arrival at the given entry from the level's own starting place.
        dir.Write("b.xml", LevelXml(Figure("player", "Hero", 300, 400, "", "player"),
                                    Exit(0, "a", "<entry x=\"1400\" y=\"400\"/>"), "b_bg"));
        // Two kinds of bad destination are kept apart: "broken" is in the catalogue but its level
        // file does not exist, while "nowhere", used by an exit of level a, is not in the
        // catalogue at all.
        dir.Write("levels.xml",
                  "<world><loc name=\"a\" layout=\"" + dir.Path("a.xml") + "\" res=\"" +
                      dir.Path("a_r.xml") + "\"/><loc name=\"b\" layout=\"" + dir.Path("b.xml") +
                      "\" res=\"" + dir.Path("b_r.xml") + "\"/><loc name=\"broken\" layout=\"" +
                      dir.Path("gone.xml") + "\" res=\"" + dir.Path("b_r.xml") + "\"/></world>");
        // The sets are numbered 0 and 1, which makes 2 and -1 the nearest numbers out of range for
        // the move commands.
        dir.Write("movement.xml",
                  "<movement><set id=\"0\" repeat=\"true\"><walk dir=\"right\" steps=\"5\"/>"
                  "</set><set id=\"1\"><walk dir=\"left\" steps=\"5\"/></set></movement>");
        dir.Write("people.xml", "<characters op_min=\"0\" op_max=\"100\"><group>" +
                                    dir.Path("hero.xml") + "</group></characters>");
        // Health starts at 40 of 100, so a kill (0), a half restore (50) and a full one (100) each
        // give a number that differs from the start and from one another.
        dir.Write("hero.xml",
                  "<people><person name=\"Hero\" opinion=\"50\" type=\"neutral\"><stats>"
                  "<health cur=\"40\" val=\"100\"/><attack cur=\"5\" val=\"5\"/>"
                  "<defense cur=\"3\" val=\"3\"/><speed cur=\"5\" val=\"5\"/></stats>"
                  "</person></people>");
        dir.Write("events.xml", "<event_list/>");
        dir.Write("dialog.xml",
                  "<layout><dialogbox><dialog line_width=\"40\" line_height=\"20\" font=\"0\" "
                  "bg=\"talk_notify\" r=\"0\" g=\"0\" b=\"0\"><pos x=\"0\" y=\"600\"/>"
                  "<offset x=\"2\" y=\"2\"/></dialog></dialogbox><character/></layout>");
        // Keyboard menus: six pause buttons (Save, Load, Options, Help, Quit,
        // Resume) and the game-over screen's two (Load, Quit), one quote.
        std::string pause;
        // The buttons stand 50 apart, from y 100 to y 350. Their order is what the index given to
        // Pick counts: 0 is Save, 1 Load, 4 Quit and 5 Resume.
        for (int i = 0; i < 6; ++i) pause += MenuButton(100 + 50 * i);
        dir.Write("hud.xml", "<hud><pause><menu keyboard=\"true\">" + pause +
                                 "</menu><save x=\"0\" y=\"0\" size=\"16\" font=\"0\" r=\"1\" "
                                 "g=\"1\" b=\"1\"/></pause><game_over><title x=\"0\" y=\"0\" "
                                 "font=\"0\" r=\"1\" g=\"1\" b=\"1\" align=\"1\"><quote "
                                 "text=\"Get up.\"/></title><menu keyboard=\"true\">" +
                                 MenuButton(100) + MenuButton(150) + "</menu></game_over></hud>");
        WriteIndex("a");
    }

    static std::string MenuButton(int y) {
        return "<button x=\"100\" y=\"" + std::to_string(y) +
               "\" w=\"200\" h=\"40\" img_b=\"talk_notify\" img_s=\"talk_notify\" "
               "img_h=\"talk_notify\" type=\"0\" click=\"c\"/>";
    }

    // An empty levelList means the fixture's own catalogue; a test passes another path to break
    // it. The index names no map, journal or inventory layout, so plain GameTest games open those
    // screens without one, and GameScreensTest writes a fuller index under the same file name.
    void WriteIndex(const std::string& start, const std::string& levelList = "") {
        gResourcePaths.modCurrent = dir.Write(
            "index.xml",
            "<config><level list=\"" + (levelList.empty() ? dir.Path("levels.xml") : levelList) +
                "\" start=\"" + start + "\"/><movement list=\"" + dir.Path("movement.xml") +
                "\"/><event people=\"" + dir.Path("people.xml") + "\" list=\"" +
                dir.Path("events.xml") + "\" layout=\"" + dir.Path("dialog.xml") +
                "\"/><hud layout=\"" + dir.Path("hud.xml") +
                "\"/><item list=\"items.xml\"/><save auto_1=\"one\" auto_2=\"two\" "
                "quick=\"q\"/></config>");
    }

    // A new game whose item and save outlets are recorded here; saves
    // succeed unless `saveWorks` is false.
    std::unique_ptr<Game> NewGame() {
        // The lambdas write to members of the fixture, so the game must not outlive the test. A
        // gift is recorded as list and item joined by a colon, for example "items.xml:lamp".
        Game::Outlets outlets;
        outlets.giveItem = [this](const std::string& list, const std::string& item) {
            given.push_back(list + ":" + item);
        };
        outlets.save = [this](const std::string& name) {
            // The name is recorded before the result is returned, so a refused save appears in the
            // list too. Tests of failed saves count on that.
            saved.push_back(name);
            return saveWorks;
        };
        CaptureStderr quiet;
        // Messages printed during construction are kept in loadMessages, so a test can check them
        // or print them when the game is not ready. The capture ends with this function; later
        // messages need a capture of their own.
        auto game = std::make_unique<Game>(outlets);
        loadMessages = quiet.Text();
        return game;
    }

    // A new game whose story is one sequence of these events.
    std::unique_ptr<Game> StoryGame(const std::string& events) {
        // The event files are read when the game is made, so both are written first. The list
        // replaces the empty events.xml from SetUp.
        dir.Write("walker.xml", "<events>" + events + "</events>");
        dir.Write("events.xml", "<event_list><file name=\"walker\" path=\"" +
                                    dir.Path("walker.xml") + "\"/></event_list>");
        return NewGame();
    }

    // Holds the two values a game sets when it wants to leave for another state. Both start as
    // "stay here", so a call that leaves them alone reads as no request.
    struct Request {
        bool change = false;
        StateId next = kStateNone;
    };
    static Request Update(Game& game) {
        Request r;
        game.Update(r.change, r.next);
        return r;
    }
    static Request Send(Game& game, const SDL_Event& event) {
        Request r;
        game.HandleEvent(event, r.change, r.next);
        return r;
    }
    // Both halves of the key press are sent whatever the first one returns. If the press asked for
    // a state change its request is returned, otherwise that of the release.
    static Request Tap(Game& game, SDLKey key) {
        const Request down = Send(game, events::Key(true, key));
        const Request up = Send(game, events::Key(false, key));
        return down.change ? down : up;
    }
    // Picks button `index` of a keyboard menu on show (Down selects the
    // first), on the activate key's press.
    static Request Pick(Game& game, int index) {
        // With nothing selected, the first Down lands on button 0, so index 4 takes five presses.
        // Only the press of the activate key is sent: a test that goes on to use that key has to
        // send the release itself, as the save menu tests do.
        for (int i = 0; i <= index; ++i) Tap(game, SDLK_DOWN);
        return Send(game, events::Key(true, SDLK_RETURN));
    }
    // Counts draws since the list was last emptied, so a test clears graphics.draws before the
    // frame it wants to look at.
    static bool DrewTexture(const RecordingGraphics& gpu, uint32_t id) {
        return !gpu.DrawsOf(id).empty();
    }

    TempDir dir;
    std::vector<std::string> given;
    std::vector<std::string> saved;
    bool saveWorks = true;
    std::string loadMessages;
};

TEST_F(GameTest, ANewGameStartsInTheStartLevelWithThePlayersLook) {
    auto game = NewGame();
    ASSERT_TRUE(game->Ready()) << loadMessages;
    // The start level comes from the index, and the position below from the Hero figure in a.xml,
    // as no entry is given.
    EXPECT_EQ(game->CurrentLevel(), "a");
    EXPECT_EQ(game->Screen(), Game::kPlay);
    EXPECT_EQ(game->Mode(), Game::kTalk);
    ASSERT_TRUE(game->PlayerPosition());
    EXPECT_EQ(game->PlayerPosition()->x, 100);
    EXPECT_EQ(game->PlayerPosition()->y, 400);
    EXPECT_EQ(game->SubScreen(), "play");
    EXPECT_EQ(game->Level(), "a");
    EXPECT_EQ(game->Person("Hero", PersonField::kHealth), 40);
    // Asking for an unknown person must give no value and must not create an entry on the way,
    // which the next line checks; operator[] on the table does create one.
    EXPECT_EQ(game->Person("Nobody", PersonField::kHealth), std::nullopt);
    EXPECT_EQ(game->GetPeople().Find("Nobody"), nullptr) << "looking adds no one";
    // The player's picture sits in the common slot, so it survives a level change, while the
    // background sits in the screen slot and is replaced with the level.
    EXPECT_TRUE(gImageCache.Has(ImageCache::kCommonSlot, "player"));
    EXPECT_TRUE(gImageCache.Has(ImageCache::kScreenSlot, "a_bg"));
    ASSERT_NE(game->GetPeople().Find("Hero"), nullptr);
    EXPECT_EQ(game->Content().autosave1, "one");

    graphics.draws.clear();
    game->Draw();
    EXPECT_TRUE(DrewTexture(graphics, gImageCache.GetImage("a_bg").id));
    EXPECT_TRUE(DrewTexture(graphics, gImageCache.GetImage("player").id));
    // Drawing the default picture would mean that some image name of this level was not found in
    // the cache.
    EXPECT_FALSE(DrewTexture(graphics, gImageCache.defaultImage.id));
}

// Each batch of commands runs in a new game; `check` looks at the outcome.
TEST_F(GameTest, RunCommandsCarriesOutEachCommandType) {
    using C = GameCommand;
    // One row is one batch: `before` prepares the new game, the commands run, `quits` is the
    // expected return of RunCommands and `check` looks at the result. `before` does nothing unless
    // a row gives it.
    struct Case {
        const char* what;
        std::vector<GameCommand> commands;
        bool quits;
        std::function<void(Game&)> check;
        std::function<void(Game&)> before = [](Game&) {};
    };
    // Dereferences the lookup without a check, so it fits only rows in which Hero is in the table,
    // as he is from hero.xml.
    const auto health = [](Game& g) {
        return g.GetPeople().Find("Hero")->StatNumber(kHealth, kCurrent);
    };
    const auto walker = [](Game& g) { return g.GetLevel().FindSprite("Walker"); };
    const std::vector<Case> cases = {
        {"change level with an entry",
         {Cmd(C::kChangeLevel, "b", 50, 500)},
         false,
         [](Game& g) {
             // The old level's background must be gone and the new one there: the screen slot
             // holds the pictures of one level at a time.
             EXPECT_EQ(g.CurrentLevel(), "b");
             ASSERT_TRUE(g.PlayerPosition());
             EXPECT_EQ(g.PlayerPosition()->x, 50);
             EXPECT_EQ(g.PlayerPosition()->y, 500);
             EXPECT_TRUE(gImageCache.Has(ImageCache::kScreenSlot, "b_bg"));
             EXPECT_FALSE(gImageCache.Has(ImageCache::kScreenSlot, "a_bg"));
         }},
        {"change level to the map",
         {Cmd(C::kChangeLevel, "Map")},
         false,
         [](Game& g) {
             // "Map" is a reserved destination and not a catalogue id: it opens the map screen and
             // leaves the current level loaded.
             EXPECT_EQ(g.Screen(), Game::kMap);
             EXPECT_EQ(g.CurrentLevel(), "a");
         }},
        {"change level to an unknown id",
         {Cmd(C::kChangeLevel, "nowhere", 5, 5)},
         false,
         [](Game& g) {
             // An id that is not in the catalogue is refused before anything changes, so the
             // level, the player's place and the pictures all stay.
             EXPECT_EQ(g.CurrentLevel(), "a");
             ASSERT_TRUE(g.PlayerPosition());
             EXPECT_EQ(g.PlayerPosition()->x, 100);
             EXPECT_TRUE(gImageCache.Has(ImageCache::kScreenSlot, "a_bg"));
         }},
        {"change level to a file that does not load",
         {Cmd(C::kChangeLevel, "broken")},
         false,
         [](Game& g) {
             // This failure comes later than the one above, because the catalogue does know the
             // id. The entry names b's image list, so finding "a_bg" in the cache shows that the
             // level still being played has its pictures.
             EXPECT_TRUE(g.Ready());
             EXPECT_EQ(g.CurrentLevel(), "a");
             EXPECT_NE(g.GetLevel().Player(), nullptr);
             EXPECT_TRUE(gImageCache.Has(ImageCache::kScreenSlot, "a_bg"));
         }},
        {"move sprite along a set",
         {Cmd(C::kMoveSprite, "Walker", 1)},
         false,
         [walker](Game& g) { EXPECT_TRUE(walker(g)->followingPath); }},
        {"move sprite, set out of range",
         {Cmd(C::kMoveSprite, "Walker", 2), Cmd(C::kMoveSprite, "Walker", -1)},
         false,
         [walker](Game& g) { EXPECT_FALSE(walker(g)->followingPath); }},
        {"move an unknown sprite",
         {Cmd(C::kMoveSprite, "Nobody", 0)},
         false,
         [walker](Game& g) { EXPECT_FALSE(walker(g)->followingPath); }},
        {"health kill",
         {Cmd(C::kHealth, "Hero", -1)},
         false,
         [health](Game& g) { EXPECT_EQ(health(g), 0); }},
        {"health full",
         {Cmd(C::kHealth, "Hero", 1)},
         false,
         [health](Game& g) { EXPECT_EQ(health(g), 100); }},
        {"health restore on Normal: half",
         {Cmd(C::kHealth, "Hero", -1), Cmd(C::kHealth, "Hero", 0)},
         false,
         [health](Game& g) { EXPECT_EQ(health(g), 50); }},
        {"health of someone not in the table",
         {Cmd(C::kHealth, "Stranger", 1)},
         false,
         [](Game& g) { EXPECT_EQ(g.GetPeople().Find("Stranger"), nullptr); }},
        {"give item",
         {Cmd(C::kGiveItem, "lamp")},
         false,
         [this](Game&) { EXPECT_EQ(given, std::vector<std::string>{"items.xml:lamp"}); }},
        {"two saves write one autosave",
         {Cmd(C::kSave), Cmd(C::kSave)},
         false,
         [this](Game& g) {
             // Both requests fall into one batch, so they count as one autosave. It takes the
             // first name, and the toggle then points at the second.
             EXPECT_EQ(saved, std::vector<std::string>{"one"});
             EXPECT_TRUE(g.AutosaveToggle());
         }},
        {"save then quit writes none",
         {Cmd(C::kSave), Cmd(C::kQuit)},
         true,
         [this](Game&) { EXPECT_TRUE(saved.empty()); }},
        {"quit skips what follows",
         {Cmd(C::kQuit), Cmd(C::kChangeLevel, "b")},
         true,
         [](Game& g) { EXPECT_EQ(g.CurrentLevel(), "a"); }},
        {"variables changed shows the sprites they allow",
         {Cmd(C::kVariables)},
         false,
         [](Game& g) { EXPECT_TRUE(g.GetLevel().Sprites()[2].visible); },
         [](Game& g) {
             // Index 2 is Ghost, the third figure in a.xml after Hero and Walker. Setting the
             // variable alone does not show it; the level looks at its conditions again when the
             // kVariables command runs.
             EXPECT_FALSE(g.GetLevel().Sprites()[2].visible);
             g.Variables().Set("ghost");
         }},
        {"a fight the story starts is saved first",
         {Cmd(C::kMode, "fight")},
         false,
         [this](Game& g) {
             // The save and the switch to fight mode come from the same single command; no kSave
             // is queued here.
             EXPECT_EQ(g.Mode(), Game::kFight);
             EXPECT_EQ(saved, std::vector<std::string>{"one"});
         }},
        {"a fight already on is not saved again",
         {Cmd(C::kMode, "fight")},
         false,
         [this](Game& g) {
             EXPECT_EQ(g.Mode(), Game::kFight);
             EXPECT_TRUE(saved.empty());
         },
         [this](Game& g) {
             // The first fight command autosaves, so the record is cleared afterwards. Whatever is
             // in `saved` at the check must then come from the second command.
             g.Commands() = {Cmd(C::kMode, "fight")};
             g.RunCommands();
             saved.clear();
         }},
        {"mode is exact",
         {Cmd(C::kMode, "fight"), Cmd(C::kMode, "Fight")},
         false,
         [](Game& g) { EXPECT_EQ(g.Mode(), Game::kTalk); }},
        {"talk saves nothing",
         {Cmd(C::kMode, "talk")},
         false,
         [this](Game&) { EXPECT_TRUE(saved.empty()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The records belong to the fixture and not to the game, so they have to be emptied for
        // each row.
        given.clear();
        saved.clear();
        auto game = NewGame();
        ASSERT_TRUE(game->Ready()) << loadMessages;
        c.before(*game);
        game->Commands() = c.commands;
        CaptureStderr quiet;
        // The return value says whether a quit was met. The queue must be empty afterwards in
        // either case, or the commands a quit skipped would run on the next call.
        EXPECT_EQ(game->RunCommands(), c.quits);
        EXPECT_TRUE(game->Commands().empty());
        c.check(*game);
    }
}

TEST_F(GameTest, AutosavesAlternateAndAFailedOneKeepsItsName) {
    auto game = NewGame();
    for (int i = 0; i < 3; ++i) {
        game->Commands() = {Cmd(GameCommand::kSave)};
        game->RunCommands();
    }
    // After three good saves the turn is at "two" again. With saving switched off, both further
    // tries must use "two": the turn moves on only when a save has succeeded, so the newest good
    // autosave is not the next to be overwritten.
    EXPECT_EQ(saved, (std::vector<std::string>{"one", "two", "one"}));
    saveWorks = false;
    saved.clear();
    for (int i = 0; i < 2; ++i) {
        game->Commands() = {Cmd(GameCommand::kSave)};
        game->RunCommands();
    }
    EXPECT_EQ(saved, (std::vector<std::string>{"two", "two"}));
}

// Broken content never leaves a game running with no level: the game says
// why, and its first update asks for the main menu.
TEST_F(GameTest, MissingContentGoesBackToTheMainMenu) {
    // `breakIt` changes the paths or files before the game is made, and `message` is a part of
    // what construction must print.
    struct Case {
        const char* what;
        std::function<void()> breakIt;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"no content index", [this] { gResourcePaths.modCurrent = dir.Path("none.xml"); },
         "no content index in"},
        {"no level catalogue", [this] { WriteIndex("a", dir.Path("none.xml")); },
         "names no level catalogue that loads"},
        {"start level not in the catalogue", [this] { WriteIndex("c"); }, "the start level \"c\""},
        {"start level file does not load", [this] { WriteIndex("broken"); },
         "Couldn't load level \"broken\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The breaks do not pile up: WriteIndex writes index.xml anew and points the current pack
        // at it again, which undoes the case before.
        c.breakIt();
        auto game = NewGame();
        EXPECT_FALSE(game->Ready());
        EXPECT_NE(loadMessages.find(c.message), std::string::npos) << loadMessages;
        // Every entry point copes before the main menu takes over.
        Send(*game, events::Key(true, SDLK_RIGHT));
        // No level is loaded at this point, so handling keys and drawing must manage without a
        // player or a background.
        Tap(*game, SDLK_p);
        game->Draw();
        const Request r = Update(*game);
        EXPECT_TRUE(r.change);
        EXPECT_EQ(r.next, kStateMainMenu);
        // The game loads the main menu's pictures as it asks for the change, so the frame drawn
        // below, still by this game, must not fall back on the default picture.
        EXPECT_TRUE(gImageCache.Has(ImageCache::kScreenSlot, "menu_bg"));
        graphics.draws.clear();
        game->Draw();
        EXPECT_FALSE(DrewTexture(graphics, gImageCache.defaultImage.id));
    }
}

TEST_F(GameTest, QuittingFromThePauseMenuDrawsNoPictureThatIsGone) {
    auto game = NewGame();
    // The texture number is taken now because the picture leaves the cache on quitting, after
    // which its name no longer leads to it.
    const uint32_t background = gImageCache.GetImage("a_bg").id;
    EXPECT_EQ(Tap(*game, SDLK_p).change, false);
    ASSERT_EQ(game->Screen(), Game::kPause);
    // Index 4 is Quit, the fifth of the six pause buttons.
    const Request r = Pick(*game, 4);
    EXPECT_TRUE(r.change);
    EXPECT_EQ(r.next, kStateMainMenu);
    EXPECT_FALSE(gImageCache.Has(ImageCache::kScreenSlot, "a_bg"));
    EXPECT_TRUE(gImageCache.Has(ImageCache::kScreenSlot, "menu_bg"));
    // The rest of the frame, as the main loop runs it.
    graphics.draws.clear();
    // The game gets one more Draw after it has asked to leave. The level's pictures are already
    // gone, so it must draw neither the old texture nor the default picture in its place.
    game->Draw();
    EXPECT_FALSE(DrewTexture(graphics, gImageCache.defaultImage.id));
    EXPECT_FALSE(DrewTexture(graphics, background));
}

// The sub-screens open from the keys on their release and close with Escape
// (the map on its release, like its own key).
TEST_F(GameTest, SubScreensOpenFromTheirKeysAndCloseWithEscape) {
    auto game = NewGame();
    const std::vector<std::pair<SDLKey, int32_t>> keys = {{SDLK_p, Game::kPause},
                                                          {SDLK_m, Game::kMap},
                                                          {SDLK_o, Game::kJournal},
                                                          {SDLK_i, Game::kInventory}};
    for (const auto& [key, screen] : keys) {
        Send(*game, events::Key(true, key));
        EXPECT_EQ(game->Screen(), Game::kPlay) << "a key opens a screen on its release";
        Send(*game, events::Key(false, key));
        EXPECT_EQ(game->Screen(), screen);
        // One full frame on each screen shows that it can be updated and drawn. The index here
        // gives no layout for the map, journal and inventory, so those run without one.
        Update(*game);
        game->Draw();
        Tap(*game, SDLK_ESCAPE);
        EXPECT_EQ(game->Screen(), Game::kPlay);
    }
    // The release of the key that closed a screen opens nothing.
    Send(*game, events::Key(false, SDLK_p));
    EXPECT_EQ(game->Screen(), Game::kPlay);
    // "Resume" goes back to play.
    Tap(*game, SDLK_p);
    // Index 5 is Resume, the last of the six buttons.
    Pick(*game, 5);
    EXPECT_EQ(game->Screen(), Game::kPlay);
}

// While someone waits for the player's answer the backlog key is a letter
// of it and a quick save is refused, said on screen; once the story lets go
// the quick save is written under the content's name and the backlog holds
// the question and the answer.
TEST_F(GameTest, ReadingKeysWaitForTheAnswer) {
    auto game = StoryGame(
        "<event id=\"0\" type=\"text\" title=\"Walker\" dialog=\"Your name?\">"
        "<trigger type=\"obj\" subject=\"\" val=\"Walker\"/></event>");
    ASSERT_TRUE(game->Ready()) << loadMessages;
    // The usual way to talk to Walker in these tests: an update, the activate key, and another
    // update that hands his name to the story and starts the event.
    Update(*game);
    Tap(*game, SDLK_RETURN);
    Update(*game);
    ASSERT_NE(game->Story().ShownEvent(), nullptr);
    // The third argument is the character the key types. The answer takes the text from there,
    // while the key code alone would match the backlog binding.
    Send(*game, events::Key(true, SDLK_b, 'b'));
    Send(*game, events::Key(false, SDLK_b));
    EXPECT_EQ(game->Screen(), Game::kPlay);
    EXPECT_EQ(game->Story().textEntry.text, "b");
    // The refusal happens before the save outlet is called, so nothing is recorded and the player
    // gets the reason as a notice.
    Tap(*game, SDLK_F6);
    EXPECT_TRUE(saved.empty());
    EXPECT_EQ(game->Notice(), "Can't save or load while someone waits for you");
    // The activate key confirms the typed answer; the story lets go on the update after it, and
    // from then on the reading keys work again.
    Tap(*game, SDLK_RETURN);
    Update(*game);
    ASSERT_FALSE(game->Story().IsBusy());

    Tap(*game, SDLK_F6);
    EXPECT_EQ(saved, std::vector<std::string>{"q"});
    // The recording outlet reports success but writes nothing, and quick load looks for a real
    // file. The save just made therefore cannot be loaded, and the game stays in play with a
    // notice.
    Tap(*game, SDLK_F9);
    EXPECT_EQ(game->Screen(), Game::kPlay) << "the outlet wrote no file to load";
    EXPECT_EQ(game->Notice(), "There is no quick save yet");
    Tap(*game, SDLK_b);
    EXPECT_EQ(game->Screen(), Game::kBacklog);
    EXPECT_EQ(game->BacklogLines(), 2);
    EXPECT_EQ(game->BacklogHas("Walker", "Your name?"), true);
    EXPECT_EQ(game->BacklogHas("You", "b"), true);
    // The backlog closes with the key that opened it, as well as opening on it.
    Tap(*game, SDLK_b);
    EXPECT_EQ(game->Screen(), Game::kPlay);
}

// The sub-screens' rows stand in the order of their numbers, each with the
// name scripted play knows it by; past them there is none.
TEST_F(GameTest, EverySubScreenNumberHasItsRow) {
    auto game = NewGame();
    const std::vector<std::pair<int32_t, std::string>> names = {
        {Game::kPlay, "play"},           {Game::kMap, "map"},
        {Game::kPause, "pause"},         {Game::kJournal, "journal"},
        {Game::kInventory, "inventory"}, {Game::kGameOver, "game_over"},
        {Game::kLoadBrowser, "load"},    {Game::kBacklog, "backlog"},
        {Game::kQuickLoad, "quick_load"}};
    for (const auto& [screen, name] : names) {
        // A row is found by its number alone, so the order of the table and the values of the
        // screen constants have to agree. The name is a call that takes the game, not a fixed
        // string.
        const GameScreen* row = GameScreen::Of(screen);
        ASSERT_NE(row, nullptr) << name;
        EXPECT_EQ(row->name(*game), name);
    }
    EXPECT_EQ(GameScreen::Of(-1), nullptr);
    // This assumes that kQuickLoad has the highest number. A screen added after it needs its own
    // entry in the list above and a new upper bound here.
    EXPECT_EQ(GameScreen::Of(Game::kQuickLoad + 1), nullptr);
}

TEST_F(GameTest, WalkingIntoExitsChangesLevelOrOpensTheMap) {
    auto game = NewGame();
    // The sprite belongs to the level now loaded. After each level change the test asks for the
    // player again and does not reuse this pointer.
    Sprite* hero = game->GetLevel().Player();
    // Puts the hero at the left edge of the first exit, which covers x 1500 to 1520; its entry in
    // level b is 50, 500.
    hero->x = 1500;
    Update(*game);
    EXPECT_EQ(game->CurrentLevel(), "b");
    ASSERT_TRUE(game->PlayerPosition());
    EXPECT_EQ(game->PlayerPosition()->x, 50);

    // Back to level a at x 1600, a spot clear of the exits: the hero covers 1600 to 1632, between
    // those at 1500 and 1700.
    game->ChangeLevel("a", 1600, 400);
    Update(*game);
    // The unknown destination is reported once and then held, so the player
    // can walk on.
    CaptureStderr err;
    game->GetLevel().Player()->x = 1700;
    // Five updates on the same exit would print five messages if the refused destination were
    // tried again on each frame.
    for (int i = 0; i < 5; ++i) Update(*game);
    EXPECT_EQ(game->CurrentLevel(), "a");
    const std::string text = err.Text();
    EXPECT_NE(text.find("No level \"nowhere\""), std::string::npos) << text;
    // The first and the last place of the text being the same means it occurs once; the check
    // above has already ruled out that it is not there at all.
    EXPECT_EQ(text.find("No level"), text.rfind("No level")) << text;

    // The hero steps off the refused exit first: at 1800 he covers 1800 to 1832 and touches
    // neither neighbour. The next step then enters the exit to the map as a new one.
    game->GetLevel().Player()->x = 1800;
    Update(*game);
    game->GetLevel().Player()->x = 1900;
    Update(*game);
    EXPECT_EQ(game->Screen(), Game::kMap);
}

// The activate key hands the touched person to the narrative once, on the
// next update, however quickly it was let go; in fight mode it does nothing.
TEST_F(GameTest, ActivatingATouchedPersonHandsTheNameOnOnce) {
    // The hero covers x 100 to 132 and Walker 120 to 152 at the same y, so the two touch from the
    // start and nobody has to walk.
    auto game = NewGame();
    Update(*game);
    EXPECT_EQ(game->Addressed(), "");
    // Press and release both arrive before the next update, so the request has to be remembered
    // between them and the update and not read from the key's state.
    Tap(*game, SDLK_RETURN);
    Update(*game);
    EXPECT_EQ(game->Addressed(), "Walker");
    // The name stands for one update only; if it stayed, the same conversation would be started
    // again on the next frame.
    Update(*game);
    EXPECT_EQ(game->Addressed(), "");

    game->Commands() = {Cmd(GameCommand::kMode, "fight")};
    game->RunCommands();
    Tap(*game, SDLK_RETURN);
    Update(*game);
    EXPECT_EQ(game->Addressed(), "");
}

// Addressing Walker starts his event: the story takes the input, the player
// stands, and confirming it runs its effects through the game's commands.
TEST_F(GameTest, TheStoryRunsWhileTheGameWaits) {
    // The first effect has no type and sets the variable "ghost"; the second sends Walker along
    // movement set 0. Between them they cover an effect on the variables and one on a sprite.
    auto game = StoryGame(
        "<event id=\"0\" title=\"Walker\" dialog=\"Evening.\">"
        "<trigger type=\"obj\" subject=\"\" val=\"Walker\"/>"
        "<effect subject=\"\" val=\"ghost\"/><effect type=\"move\" subject=\"Walker\" "
        "val=\"0\"/></event>");
    ASSERT_TRUE(game->Ready()) << loadMessages;
    Update(*game);
    EXPECT_FALSE(game->Story().IsBusy());
    Tap(*game, SDLK_RETURN);
    Update(*game);
    ASSERT_TRUE(game->Story().IsBusy());
    ASSERT_NE(game->Story().ShownEvent(), nullptr);
    EXPECT_EQ(game->Story().ShownEvent()->dialog, "Evening.");
    game->Draw();
    // "talk_notify" is the dialogue box's background in dialog.xml, so its draw shows that the box
    // came up.
    EXPECT_TRUE(graphics.Drew(TextureKind::kImage, "talk_notify"));

    // Walking keys go to the story, not the level.
    const auto before = game->PlayerPosition();
    ASSERT_TRUE(before);
    // The key is held down over a whole update. Level b's way of checking movement would not do
    // here: an unchanged x shows that the level did not see the key while the story was busy.
    Send(*game, events::Key(true, SDLK_LEFT));
    Update(*game);
    ASSERT_TRUE(game->PlayerPosition());
    EXPECT_EQ(game->PlayerPosition()->x, before->x);
    // Released again so that the key is not still held when the story gives the input back to the
    // level.
    Send(*game, events::Key(false, SDLK_LEFT));

    // Confirming the line runs its effects at once: the variable is set and Ghost is visible
    // before any further update. The story itself counts as busy until the update that follows.
    Tap(*game, SDLK_RETURN);
    EXPECT_TRUE(game->Variables().IsSet("ghost"));
    const Sprite* ghost = game->GetLevel().FindSprite("Ghost");
    ASSERT_NE(ghost, nullptr);
    EXPECT_TRUE(ghost->visible);
    Update(*game);
    EXPECT_FALSE(game->Story().IsBusy());
}

// The display's mode sign shows the fists from the moment they are raised,
// and the display stays while a cry from the crowd floats over the level;
// a line the player must read still has the screen to itself.
TEST_F(GameTest, TheDisplayShowsTheRaisedFistsAndStaysForACry) {
    // The tray is slipped into the hud file SetUp wrote, so the menus stay as they were. The 5 is
    // the length of the opening hud tag, which the new text supplies itself.
    const std::string hud = TempDir::Read(dir.Path("hud.xml"));
    dir.Write("hud.xml",
              "<hud><tray><mode rpg=\"calm_sign\" fight=\"fist_sign\" x=\"0\" "
              "y=\"600\"/></tray>" +
                  hud.substr(hud.find("<hud>") + 5));
    for (const char* sign : {"calm_sign", "fist_sign"}) {
        gImageCache.ReloadImage(ImageCache::kCommonSlot, sign, dir.WriteImage("s.bmp", 8, 8));
    }
    // Event 0 is a cry that stays for 1000 milliseconds and then leads to event 1, an ordinary
    // line. One story thus gives both situations, the display shown and the display hidden.
    auto game = StoryGame(
        "<event id=\"0\" type=\"pop\" title=\"Walker\" dialog=\"Help!\" alt=\"true\">"
        "<popup x=\"0\" y=\"0\" speed=\"0\" delay=\"1000\" font=\"0\" r=\"9\" g=\"9\" "
        "b=\"9\"/><trigger type=\"obj\" subject=\"\" val=\"Walker\"/><next id=\"1\"/></event>"
        "<event id=\"1\" title=\"Walker\" dialog=\"Evening.\"/>");
    ASSERT_TRUE(game->Ready()) << loadMessages;
    // Names the sign seen in a fresh frame. The fists are looked for first, so "calm" means that
    // the fist sign was not drawn, and "none" that neither was.
    const auto drawn = [this, &game] {
        graphics.Present();  // a frame of its own
        game->Draw();
        if (graphics.Drew(TextureKind::kImage, "fist_sign")) return "fists";
        return graphics.Drew(TextureKind::kImage, "calm_sign") ? "calm" : "none";
    };
    Update(*game);
    EXPECT_STREQ(drawn(), "calm");
    Tap(*game, SDLK_RETURN);
    Update(*game);
    ASSERT_NE(game->Story().ShownEvent(), nullptr);
    ASSERT_EQ(game->Story().ShownEvent()->type, EventType::kPopup);
    EXPECT_STREQ(drawn(), "calm") << "the display stays under a cry";
    // The clock moves 1500 milliseconds, past the cry's delay of 1000. The two updates after it
    // give the story time to drop the cry and show the next event.
    Clock::Advance(1500);
    Update(*game);
    Update(*game);
    ASSERT_NE(game->Story().ShownEvent(), nullptr);
    ASSERT_EQ(game->Story().ShownEvent()->dialog, "Evening.");
    EXPECT_STREQ(drawn(), "none") << "a line takes the screen";
    Tap(*game, SDLK_RETURN);
    Update(*game);
    ASSERT_FALSE(game->Story().IsBusy());

    // With no threat in the level, the fight mode that follows can come only from the mode key,
    // and the sign has to show it without a foe about.
    ASSERT_FALSE(game->GetLevel().Threat());
    Tap(*game, SDLK_TAB);
    Update(*game);
    ASSERT_EQ(game->Mode(), Game::kFight);
    EXPECT_STREQ(drawn(), "fists") << "no foe yet, the fists up";
}

// A player with no health left is knocked out; the game-over screen follows
// with its quote, and nothing of the story runs in that frame.
TEST_F(GameTest, AKnockedOutPlayerReachesGameOverAndItsMenu) {
    auto game = NewGame();
    ASSERT_TRUE(game->Ready()) << loadMessages;
    ::Person* hero = game->GetPeople().Find("Hero");
    ASSERT_NE(hero, nullptr);
    // The story takes the last of the player's health and asks for an
    // autosave in the same breath: no save of a player about to go down.
    game->Commands() = {Cmd(GameCommand::kHealth, "Hero", -1), Cmd(GameCommand::kSave)};
    // The health command takes effect inside this call, so by the time the autosave is considered
    // the player already has none left and it is dropped, although the two stood in one batch.
    game->RunCommands();
    EXPECT_EQ(hero->StatNumber(kHealth, kCurrent), 0);
    EXPECT_TRUE(saved.empty());
    // The knock-out takes some frames to play out. The bound of 20 ends the loop if the screen
    // never changes, and the assertion after it then reports the failure.
    for (int i = 0; i < 20 && game->Screen() == Game::kPlay; ++i) Update(*game);
    ASSERT_EQ(game->Screen(), Game::kGameOver);
    EXPECT_EQ(game->SubScreen(), "game_over");
    // The layout has a single quote, so whichever way one is chosen the text is known.
    EXPECT_EQ(game->GetHud().gameOver.Quote(), "Get up.");

    // Load opens the browser; Escape comes back to the game-over screen, not
    // to play.
    Pick(*game, 0);
    // The browser remembers which screen opened it. Here that is game over, and going back to play
    // would put a player with no health into the level again.
    EXPECT_EQ(game->Screen(), Game::kLoadBrowser);
    Send(*game, events::Key(true, SDLK_ESCAPE));
    EXPECT_EQ(game->Screen(), Game::kGameOver);
    // Index 1 is Quit: the game-over menu has only Load and Quit, so its numbers differ from those
    // of the pause menu.
    const Request r = Pick(*game, 1);
    EXPECT_TRUE(r.change);
    EXPECT_EQ(r.next, kStateMainMenu);
}

// Save from the pause menu goes to the game's save outlet under the typed
// name; a save that fails keeps the menu up and says so.
TEST_F(GameTest, SavingFromThePauseMenu) {
    auto game = NewGame();
    Tap(*game, SDLK_p);
    Pick(*game, 0);
    EXPECT_EQ(game->SubScreen(), "save");
    // Pick sent only the press, so this release arrives when the name entry is already open. It
    // must not confirm the entry, or the game would be saved before a name was typed.
    Send(*game, events::Key(false, SDLK_RETURN));
    EXPECT_TRUE(saved.empty()) << "the release of the key that picked Save";
    // Types the one-letter name "k"; the character comes from the third argument.
    Send(*game, events::Key(true, SDLK_k, 'k'));
    Send(*game, events::Key(false, SDLK_k));
    Tap(*game, SDLK_RETURN);
    EXPECT_EQ(saved, std::vector<std::string>{"k"});
    EXPECT_EQ(game->Screen(), Game::kPlay);

    saveWorks = false;
    Tap(*game, SDLK_p);
    Pick(*game, 0);
    // As before, the release of the picking key has to go first, so that the Tap below is a
    // confirmation of its own.
    Send(*game, events::Key(false, SDLK_RETURN));
    Tap(*game, SDLK_RETURN);
    // The recording outlet notes the refused attempt too, which makes two entries. Unlike the good
    // save above, which went back to play, this one stays on the pause menu with its failure flag
    // set.
    EXPECT_EQ(saved.size(), 2u);
    EXPECT_EQ(game->Screen(), Game::kPause);
    EXPECT_TRUE(game->GetHud().pauseMenu.saveFailed);

    // Load opens the browser, which leads back to the pause menu.
    Pick(*game, 1);
    EXPECT_EQ(game->Screen(), Game::kLoadBrowser);
    Send(*game, events::Key(true, SDLK_ESCAPE));
    EXPECT_EQ(game->Screen(), Game::kPause);
}

// The load browser of a game has the backdrop of the screen that opened it:
// the settings' one from the pause menu, its own from the game-over screen.
TEST_F(GameTest, TheLoadBrowserShowsTheBackdropOfWhatOpenedIt) {
    // Names the settings backdrop. The game-over screen's browser draws "load_bg" instead; both
    // are put into the common slot so that each has a texture to look for.
    gResourcePaths.bgLoad = "opt_bg";
    for (const char* name : {"opt_bg", "load_bg"}) {
        gImageCache.ReloadImage(ImageCache::kCommonSlot, name, dir.WriteImage("bg.bmp", 8, 8));
    }
    const uint32_t settings = gImageCache.GetImage("opt_bg").id;
    const uint32_t own = gImageCache.GetImage("load_bg").id;
    auto game = NewGame();
    // Draws one frame and tells which backdrop was in it. If the two answers are equal, both or
    // neither were drawn, and that is returned as a text no expectation matches.
    const auto backdrop = [&]() -> std::string {
        graphics.draws.clear();
        game->Draw();
        const bool drewSettings = DrewTexture(graphics, settings);
        if (drewSettings == DrewTexture(graphics, own)) return "both or neither";
        return drewSettings ? "settings" : "own";
    };
    Tap(*game, SDLK_p);
    Pick(*game, 1);
    ASSERT_EQ(game->SubScreen(), "load");
    EXPECT_EQ(backdrop(), "settings");

    // Escape leads from the browser to the pause menu and index 5, Resume, back to play. Game over
    // is then entered directly, which spares the test a knock-out.
    Tap(*game, SDLK_ESCAPE);
    Pick(*game, 5);
    game->EnterGameOver();
    Pick(*game, 0);
    ASSERT_EQ(game->SubScreen(), "load");
    EXPECT_EQ(backdrop(), "own");
}

// The game's own inventory, journal and map: given items arrive and raise
// the marker only when they really do; the map travels a frame after the
// choice, with its notice on screen in between.
class GameScreensTest : public GameTest {
protected:
    // The base SetUp runs first because this one needs its files and then replaces the index with
    // one that also names the map, the inventory and a real item list.
    void SetUp() override {
        GameTest::SetUp();
        // The pictures are 40 by 40, and no width is given for the slots and the pin. The clicks
        // below lie 5 pixels in from their corners, well inside either.
        for (const char* name : {"slot", "pin", "lamp_pic"}) {
            gImageCache.ReloadImage(ImageCache::kCommonSlot, name, dir.WriteImage("p.bmp", 40, 40));
        }
        const auto slot = [](int x) {
            return "<button x=\"" + std::to_string(x) +
                   "\" y=\"0\" img_b=\"slot\" img_s=\"slot\" img_h=\"slot\" slot=\"hand\"/>";
        };
        // One slot to wear a thing and one to store it: a single lamp fills the storage, which is
        // what makes the second gift fail.
        dir.Write("inventory.xml", "<inventory><equip>" + slot(0) + "</equip><storage>" +
                                       slot(100) + "</storage></inventory>");
        // The item has an id, "lamp", and a display name, "Lamp". Commands give it by the id;
        // ItemCount and Equipped are asked by the name.
        dir.Write("items.xml",
                  "<items><item id=\"lamp\" name=\"Lamp\" type=\"hand\" img=\"lamp_pic\" desc=\"\">"
                  "<bonus type=\"health\" val=\"20\"/></item></items>");
        dir.Write("map.xml",
                  "<map><bg img=\"a_bg\"/><load x=\"0\" y=\"0\" font=\"0\" r=\"1\" g=\"1\" b=\"1\" "
                  "text=\"Travelling\"/><loc x=\"100\" y=\"100\" img_b=\"pin\" img_s=\"pin\" "
                  "img_h=\"pin\"><info x=\"0\" y=\"0\" id=\"b\" img=\"pin\"/></loc></map>");
        gResourcePaths.modCurrent = dir.Write(
            "index.xml", "<config><level list=\"" + dir.Path("levels.xml") +
                             "\" start=\"a\"/><movement list=\"" + dir.Path("movement.xml") +
                             "\"/><event people=\"" + dir.Path("people.xml") + "\" list=\"" +
                             dir.Path("events.xml") + "\" layout=\"" + dir.Path("dialog.xml") +
                             "\"/><map layout=\"" + dir.Path("map.xml") +
                             "\"/><inventory layout=\"" + dir.Path("inventory.xml") +
                             "\"/><item list=\"" + dir.Path("items.xml") + "\"/></config>");
        // The marker is a global that outlives a game, so it is cleared here and again in TearDown
        // to keep one test from seeing another's gift.
        gNewItemFlag = false;
    }
    void TearDown() override { gNewItemFlag = false; }

    std::unique_ptr<Game> GameWithItsOwnInventory() {
        CaptureStderr quiet;
        // With no outlets given, a gift goes into the game's own inventory.
        return std::make_unique<Game>();
    }
};

TEST_F(GameScreensTest, GivenItemsArriveOnlyWhenTheyExistAndFit) {
    auto game = GameWithItsOwnInventory();
    CaptureStderr err;
    // No entry of items.xml has this id, so the gift is refused with a message and the new-item
    // marker stays down.
    game->Commands() = {Cmd(GameCommand::kGiveItem, "candle")};
    game->RunCommands();
    EXPECT_FALSE(gNewItemFlag) << "an unknown item gives nothing";
    EXPECT_NE(err.Text().find("No item \"candle\""), std::string::npos) << err.Text();

    game->Commands() = {Cmd(GameCommand::kGiveItem, "lamp")};
    game->RunCommands();
    EXPECT_TRUE(gNewItemFlag);
    EXPECT_EQ(game->ItemCount("Lamp"), 1);

    // The marker has to be cleared by hand, or the check below would see the one raised by the
    // first lamp.
    gNewItemFlag = false;
    game->Commands() = {Cmd(GameCommand::kGiveItem, "lamp")};
    game->RunCommands();
    EXPECT_FALSE(gNewItemFlag) << "no room left: nothing arrived";
    EXPECT_EQ(game->ItemCount("Lamp"), 1);

    // Worn from the inventory screen, the lamp raises the player's health.
    Tap(*game, SDLK_i);
    ASSERT_EQ(game->Screen(), Game::kInventory);
    // The pointer is moved onto the storage slot at x 100 first, and then pressed and released
    // there. That click moves the lamp to the matching "hand" slot.
    Send(*game, events::Motion(105, 5));
    Send(*game, events::Button(true, 105, 5));
    Send(*game, events::Button(false, 105, 5));
    EXPECT_TRUE(game->GetInventory().Equipped("Lamp"));
    // The bonus of 20 raises the full value from 100 to 120 and leaves the current health at 40,
    // so putting the lamp on does not heal.
    EXPECT_EQ(game->Person("Hero", PersonField::kHealth), 40);
    EXPECT_EQ(game->GetPeople().Find("Hero")->StatNumber(kHealth, kFull), 120);
}

TEST_F(GameScreensTest, TheMapTravelsAFrameAfterTheChoice) {
    auto game = GameWithItsOwnInventory();
    Tap(*game, SDLK_m);
    ASSERT_EQ(game->Screen(), Game::kMap);
    // The pin stands at 100, 100, so this point is on it. The click only chooses level b.
    Send(*game, events::Motion(105, 105));
    Send(*game, events::Button(true, 105, 105));
    Send(*game, events::Button(false, 105, 105));
    Update(*game);
    EXPECT_EQ(game->CurrentLevel(), "a") << "the notice has not been on screen yet";
    // Travelling waits for a frame to be drawn with the notice. The update before this draw must
    // leave the level alone, and the one after it makes the change and closes the map.
    game->Draw();
    Update(*game);
    EXPECT_EQ(game->CurrentLevel(), "b");
    EXPECT_EQ(game->Screen(), Game::kPlay);
}

// Games that save for real, into a save folder that does not exist yet.
class GameSaveTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The path ends in a slash because file names are put straight after it. The folder is not
        // made here: the first save has to do that.
        gResourcePaths.saveDir = dir.Path("save") + "/";
    }

    std::unique_ptr<Game> Saving(int32_t difficulty = 1) {
        CaptureStderr quiet;
        // Empty outlets make the game write real files. The default difficulty 1 is the Normal on
        // which the health restore gives half.
        auto game = std::make_unique<Game>(Game::Outlets{}, difficulty);
        loadMessages = quiet.Text();
        return game;
    }
    std::unique_ptr<Game> Loaded(const std::string& path) {
        CaptureStderr quiet;
        // This constructor takes the path of a save and starts from it, where the others begin a
        // new game. It may come back not ready, so callers check Ready or the messages.
        auto game = std::make_unique<Game>(path, Game::Outlets{});
        loadMessages = quiet.Text();
        return game;
    }
    std::string SaveFile(const std::string& name) const {
        return TempDir::Read(dir.Path("save/" + name + ".tbk"));
    }
    // A saved game of level `loc` with the header and the look given.
    std::string WriteSave(const std::string& name, const std::string& root,
                          const std::string& inside) const {
        return dir.Write("save/" + name + ".tbk", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" +
                                                      root + inside + "</save>");
    }
    // Builds the element for the player's pictures from the current global paths, except for the
    // face, which the caller gives. Without this element a save still plays but prints a message,
    // so the tests include it to keep their output to what they look for.
    static std::string Look(const std::string& face) {
        return "<player_img_path normal=\"" + gPlayerImagePaths.normal + "\" digital=\"" +
               gPlayerImagePaths.digital + "\" young=\"" + gPlayerImagePaths.young + "\" face=\"" +
               face + "\" face_y=\"" + gPlayerImagePaths.face_y + "\"/>";
    }
};

TEST_F(GameSaveTest, SaveLoadAndSaveAgainGiveTheSameFileButForTheTime) {
    auto game = Saving(2);
    ASSERT_TRUE(game->Ready()) << loadMessages;
    // Whatever the content pack itself makes the game print is kept here. The loaded game must
    // print exactly the same, so any extra message would come from the save.
    const std::string contentMessages = loadMessages;
    game->Variables().Set("ghost");
    game->Variables().Set("paid_toll");
    game->GetPeople()["Hero"].SetOpinion(64);
    game->GetPeople()["Walker"].type = kHostile;  // provoked
    game->GetPeople()["Walker"].state = kFight;
    // Together with Hero from the content and Walker from the lines above, this makes the three
    // people that the loaded table has to hold.
    game->GetPeople()[""];  // made by a lookup, with no display name
    ASSERT_TRUE(game->ChangeLevel("b", 50, 500));
    // 12 hours, 34 minutes and 59 seconds are saved as "12:34", so the seconds are dropped. The
    // loaded game starts from 12:34:00, and one more minute gives the "12:35" checked at the end.
    Clock::Advance(12 * 3600000 + 34 * 60000 + 59000);
    ASSERT_TRUE(game->Save("manual"));
    EXPECT_EQ(game->Notice(), "Game saved");
    const std::string first = SaveFile("manual");
    // After what older games read, the format and the story it belongs to,
    // then the version of the game that wrote it and the place's name for
    // the save's card (a level of no title: its id in words).
    EXPECT_NE(first.find("<save loc=\"b\" diff=\"2\" time=\"12:34\" format=\"2\" pack=\"" +
                         gResourcePaths.modCurrent + "\" game_version=\"" + GameVersion() +
                         "\" place=\"B\" x=\"50\" y=\"500\" facing=\"left\">"),
              std::string::npos)
        << first;

    // Another look meanwhile: the save brings its own back, and its
    // difficulty.
    const PlayerImagePaths look = gPlayerImagePaths;
    // With the global look changed, the loaded game shows the old face only if it really takes it
    // from the file.
    gPlayerImagePaths.face = dir.WriteImage("other.bmp", 4, 4);
    // The first game is gone before the second is made, as both work on the same global services.
    game.reset();
    auto loaded = Loaded(dir.Path("save/manual.tbk"));
    ASSERT_TRUE(loaded->Ready()) << loadMessages;
    EXPECT_EQ(loadMessages, contentMessages) << "nothing wrong with the save itself";
    EXPECT_EQ(loaded->Difficulty(), 2);
    EXPECT_EQ(gPlayerImagePaths.face, look.face);
    EXPECT_EQ(loaded->Level(), "b");
    EXPECT_EQ(loaded->Mode(), Game::kTalk);
    ASSERT_TRUE(loaded->PlayerPosition());
    EXPECT_EQ(loaded->PlayerPosition()->x, 50) << "where it was saved, not the level's start";
    EXPECT_EQ(loaded->PlayerPosition()->y, 500);
    EXPECT_EQ(loaded->Variable("paid_toll"), true);
    EXPECT_EQ(loaded->Person("Hero", PersonField::kOpinion), 64);
    EXPECT_EQ(loaded->Person("Hero", PersonField::kHealth), 40);
    EXPECT_EQ(loaded->Person("Walker", PersonField::kType), kHostile);
    EXPECT_EQ(loaded->Person("Walker", PersonField::kState), kFight);
    EXPECT_EQ(loaded->GetPeople().Size(), 3u);
    EXPECT_EQ(loaded->PlayTime(), uint32_t{12 * 3600000 + 34 * 60000});

    Clock::Advance(60000);
    ASSERT_TRUE(loaded->Save("again"));
    // The time is taken out of both texts before they are compared, so everything else, from the
    // header to the people, has to come through a load and a save unchanged.
    const std::regex time(" time=\"[0-9]+:[0-9]+\"");
    const std::string second = SaveFile("again");
    EXPECT_NE(second.find("time=\"12:35\""), std::string::npos) << second;
    EXPECT_EQ(std::regex_replace(second, time, ""), std::regex_replace(first, time, ""));
}

// A save that cannot be played goes back to the main menu; one that can is
// played with what it has.
TEST_F(GameSaveTest, LoadingOddOrBrokenSaves) {
    const std::string look = Look(gPlayerImagePaths.face);
    struct Case {
        const char* what;
        std::string text;  // empty: no file at all
        bool plays;
        const char* level;
        int difficulty;
        const char* message;
    };
    // In the playable rows a bad value is replaced: an unknown or absent level becomes the start
    // level "a", difficulty -1 becomes 0, 7 becomes 3, and an absent one reads as 0. The rows that
    // do not play have no file, broken XML or another root.
    const std::vector<Case> cases = {
        {"missing file", "", false, "", 1, "Couldn't open"},
        {"not XML", "<save loc=\"a\"", false, "", 1, "back to the main menu"},
        {"another root", "<?xml version=\"1.0\"?><config loc=\"a\"/>", false, "", 1,
         "back to the main menu"},
        {"unknown level", "<save loc=\"gone\" diff=\"1\" time=\"0:5\">" + look + "</save>", true,
         "a", 1, "the saved level \"gone\""},
        {"difficulty below Easy", "<save loc=\"b\" diff=\"-1\" time=\"0:5\">" + look + "</save>",
         true, "b", 0, "plays as Easy"},
        {"difficulty above Insane", "<save loc=\"b\" diff=\"7\" time=\"0:5\">" + look + "</save>",
         true, "b", 3, "difficulty 7 plays as Insane"},
        {"no look", "<save loc=\"b\" diff=\"3\" time=\"0:5\"></save>", true, "b", 3,
         "case.tbk: save has no player_img_path element"},
        {"no header", "<save>" + look + "</save>", true, "a", 0, "attribute loc not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir.Path("save/case.tbk");
        // All rows use the same path, so the file of the row before is removed first; a row with
        // empty text then really has no file.
        std::filesystem::remove(path);
        if (!c.text.empty()) dir.Write("save/case.tbk", c.text);
        auto game = Loaded(path);
        EXPECT_EQ(game->Ready(), c.plays);
        EXPECT_NE(loadMessages.find(c.message), std::string::npos) << loadMessages;
        StateHandoff handoff;
        // The hand-over carries the text the main menu shows. It must be filled exactly when the
        // save does not play, hence the comparison of its emptiness with `plays`.
        game->HandOff(handoff);
        if (c.plays) {
            EXPECT_EQ(game->Difficulty(), c.difficulty);
        }
        EXPECT_EQ(handoff.menuNotice.empty(), c.plays) << "the main menu says why it is back";
        const Request r = Update(*game);
        if (c.plays) {
            EXPECT_EQ(game->CurrentLevel(), c.level);
            EXPECT_FALSE(r.change);
        } else {
            EXPECT_TRUE(r.change);
            EXPECT_EQ(r.next, kStateMainMenu);
            // A game that has asked for the main menu is still drawn once, so this must work with
            // no level loaded.
            game->Draw();
        }
    }
}

// A save is played with the pack it was played with, when that pack is
// installed, whichever the player has chosen; the choice itself stays.
TEST_F(GameSaveTest, ASaveLoadsIntoItsOwnPack) {
    const std::string chosen = gResourcePaths.modCurrent;
    gResourcePaths.modPath = dir.Path("mods") + "/";
    // Each pack is a copy of the chosen index, so all of them would play the same. The tests can
    // therefore tell by Pack, and not by content, which one was used.
    const std::string own = dir.Write("mods/own.tbkmod", TempDir::Read(chosen));
    dir.Write("mods/odd.txt", TempDir::Read(chosen));
    const std::string outside = dir.Write("elsewhere.xml", TempDir::Read(chosen));
    std::string named = TempDir::Read(chosen);
    // Puts a name into the root element; 8 is the length of the plain opening tag it replaces. The
    // file is then stored under another file name, so that only this name can lead to it.
    named.replace(named.find("<config>"), 8, "<config name=\"mill\">");
    const std::string renamed = dir.Write("mods/mill_v2.tbkmod", named);
    const std::string look = Look(gPlayerImagePaths.face);
    struct Case {
        const char* what;
        std::string pack;  // empty: the save does not say
        std::string packName;
        bool plays;
        std::string playedWith;
        const char* notice;
    };
    // A pack is looked for by its path, then by its name among the installed ones: "mill" leads to
    // mill_v2.tbkmod although mods/mill.tbkmod is gone. A file outside the mod folder or without
    // the mod ending is refused even though it exists. The notice uses the saved pack name, or
    // else the file name without folder and ending, so mods/gone.tbkmod becomes "gone".
    const std::vector<Case> cases = {
        {"no pack: the one chosen", "", "", true, chosen, ""},
        {"the one chosen", chosen, "", true, chosen, ""},
        {"an installed mod", own, "", true, own, ""},
        {"a mod renamed since", "mods/mill.tbkmod", "mill", true, renamed, ""},
        {"a mod that is not there", "mods/gone.tbkmod", "", false, "", "needs the pack \"gone\""},
        {"nor its name", "mods/gone.tbkmod", "Gone", false, "", "needs the pack \"Gone\""},
        {"a file outside the mod folder", outside, "", false, "", "needs the pack \"elsewhere\""},
        {"not a mod file", dir.Path("mods/odd.txt"), "", false, "", "needs the pack \"odd\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty pack leaves the attribute out altogether, as in a save that does not say what
        // it was played with.
        std::string pack = c.pack.empty() ? "" : " pack=\"" + c.pack + "\"";
        if (!c.packName.empty()) pack += " pack_name=\"" + c.packName + "\"";
        WriteSave("case", "<save loc=\"b\" diff=\"1\" time=\"0:5\" format=\"2\"" + pack + ">",
                  look);
        auto game = Loaded(dir.Path("save/case.tbk"));
        ASSERT_EQ(game->Ready(), c.plays) << loadMessages;
        // Checked for each row, playable or not: loading a save with another pack must not change
        // the player's own choice.
        EXPECT_EQ(gResourcePaths.modCurrent, chosen);
        StateHandoff handoff;
        game->HandOff(handoff);
        if (c.plays) {
            EXPECT_EQ(game->Pack(), c.playedWith);
            EXPECT_EQ(game->CurrentLevel(), "b");
        } else {
            EXPECT_NE(handoff.menuNotice.find(c.notice), std::string::npos) << handoff.menuNotice;
            EXPECT_NE(loadMessages.find("which is not installed"), std::string::npos)
                << loadMessages;
        }
    }

    // Saved again, it stays with its pack, and keeps the pack's own name.
    WriteSave("case", "<save loc=\"b\" diff=\"1\" time=\"0:5\" pack=\"" + renamed + "\">", look);
    auto game = Loaded(dir.Path("save/case.tbk"));
    // The save written above has no pack_name, so the "mill" in the new file comes from the pack
    // and not from the old save.
    ASSERT_TRUE(game->Save("again"));
    EXPECT_NE(SaveFile("again").find(" pack=\"" + renamed + "\" pack_name=\"mill\""),
              std::string::npos)
        << SaveFile("again");
}

TEST_F(GameSaveTest, AGameLoadsWhereThePlayerStoodUnlessItCannotStandThere) {
    // Level b's walk area starts at y 300 and the player's walking box is
    // 40 below its y; the level puts the player at (300, 400).
    struct Case {
        const char* what;
        std::string place;
        int x, y;
        int32_t facing;
        std::string said;
    } cases[] = {
        {"a save from before places were kept", "", 300, 400, Direction::kLeft, ""},
        {"a place facing right", " x=\"50\" y=\"500\" facing=\"right\"", 50, 500, Direction::kRight,
         ""},
        {"a place without facing", " x=\"60\" y=\"520\"", 60, 520, Direction::kLeft, ""},
        {"half a place", " x=\"60\"", 300, 400, Direction::kLeft, ""},
        {"a place that is no number", " x=\"far\" y=\"500\"", 300, 400, Direction::kLeft, ""},
        {"a place outside the walk area", " x=\"50\" y=\"100\"", 300, 400, Direction::kLeft,
         "cannot stand at 50, 100"},
    };
    // The walking strip decides whether a place is accepted: y 500 puts it at 540 to 548, inside
    // the area, while y 100 puts it at 140 to 148, above the area's top at 300. That place is
    // refused with a message.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteSave("case", "<save loc=\"b\" diff=\"1\" time=\"0:5\"" + c.place + ">",
                  Look(gPlayerImagePaths.face));
        auto game = Loaded(dir.Path("save/case.tbk"));
        ASSERT_TRUE(game->Ready()) << loadMessages;
        ASSERT_TRUE(game->PlayerPosition());
        EXPECT_EQ(game->PlayerPosition()->x, c.x);
        EXPECT_EQ(game->PlayerPosition()->y, c.y);
        // Left is what this level gives the player, so the rows without a usable facing expect it,
        // and only the row that says right shows that the saved facing is read.
        EXPECT_EQ(game->GetLevel().Player()->facing, c.facing);
        // A place that is absent, half there or not a number is passed over without this message;
        // it is for a complete place that the level does not allow.
        if (c.said.empty()) {
            EXPECT_EQ(loadMessages.find("cannot stand"), std::string::npos) << loadMessages;
        } else {
            EXPECT_NE(loadMessages.find(c.said), std::string::npos) << loadMessages;
        }
    }
}

TEST_F(GameSaveTest, AutosavesAlternateBetweenTwoFiles) {
    auto game = Saving();
    const auto autosave = [&game] {
        game->Commands() = {Cmd(GameCommand::kSave)};
        game->RunCommands();
    };
    autosave();
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.Path("save/one.tbk")));
    EXPECT_FALSE(std::filesystem::exists(dir.Path("save/two.tbk")));
    // The variable is set between the first and the second save, so the files can be told apart:
    // "two" has it and "one" does not until the third save writes "one" anew.
    game->Variables().Set("later");
    autosave();
    EXPECT_NE(SaveFile("two").find("<var>later</var>"), std::string::npos);
    EXPECT_EQ(SaveFile("one").find("later"), std::string::npos);
    autosave();
    EXPECT_NE(SaveFile("one").find("<var>later</var>"), std::string::npos);
    // The toggle starts false and turns with each good save, so after three it is true and the
    // next autosave would go to "two".
    EXPECT_TRUE(game->AutosaveToggle());
    // Marked as the game's own, for the load screen; a save the player
    // names is not.
    EXPECT_NE(SaveFile("two").find("kind=\"auto\""), std::string::npos);
    EXPECT_EQ(game->Notice(), "Autosaved");
    ASSERT_TRUE(game->Save("mine"));
    EXPECT_EQ(SaveFile("mine").find("kind="), std::string::npos);
    EXPECT_EQ(game->Notice(), "Game saved");
}

// The word about a save belongs over the level: a screen opened while it
// shows has its own title there, and the word does not come back after it.
TEST_F(GameSaveTest, ASavesNoticeGoesWhenAnotherScreenOpens) {
    auto game = Saving();
    ASSERT_TRUE(game->Save("mine"));
    ASSERT_EQ(game->Notice(), "Game saved");
    // The notice is dropped when the inventory opens and not merely hidden, which the last check
    // shows: back in play it is still empty, though the clock has not been moved.
    Tap(*game, SDLK_i);
    ASSERT_EQ(game->Screen(), Game::kInventory);
    EXPECT_EQ(game->Notice(), "");
    Tap(*game, SDLK_ESCAPE);
    ASSERT_EQ(game->Screen(), Game::kPlay);
    EXPECT_EQ(game->Notice(), "");
}

// A save that cannot be written says so, on screen and on stderr, leaves
// whatever was there, and the autosave keeps its turn.
TEST_F(GameSaveTest, AFailedSaveIsNeverTakenForASavedOne) {
    auto game = Saving();
    ASSERT_TRUE(game->Save("kept"));
    const std::string kept = SaveFile("kept");
    // A folder where the save would go, and a file where the folder would.
    std::filesystem::create_directories(dir.Path("save/one.tbk"));
    {
        CaptureStderr err;
        game->Commands() = {Cmd(GameCommand::kSave)};
        game->RunCommands();
        // Still false, as at the start: the failed save did not use up its turn, so the next
        // autosave tries "one" again.
        EXPECT_FALSE(game->AutosaveToggle());
        EXPECT_EQ(game->Notice(), "Could not save");
        EXPECT_NE(err.Text().find("Could not save the game as \"one\""), std::string::npos);
        graphics.draws.clear();
        game->Draw();
        EXPECT_TRUE(std::filesystem::is_directory(dir.Path("save/one.tbk")));
    }
    dir.Write("blocked", "a file");
    // A part of this path is a plain file, so the folder cannot be made. This fails earlier than
    // the case above and has a message of its own.
    gResourcePaths.saveDir = dir.Path("blocked/save/");
    {
        CaptureStderr err;
        EXPECT_FALSE(game->Save("kept"));
        EXPECT_NE(err.Text().find("Couldn't make the save folder"), std::string::npos);
    }
    // Read from the first save folder, where neither failure may have touched the good file.
    EXPECT_EQ(SaveFile("kept"), kept);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path("save"))) {
        left.push_back(entry.path().filename().string());
    }
    // A directory is listed in no fixed order, so the names are sorted before they are compared.
    // The list also shows that a failed write leaves nothing half done behind.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"kept.tbk", "one.tbk"})) << "no temporary file left";
}

}  // namespace

namespace {

// The knock-out ends the game there and then: nothing the story asked for
// in that frame or after it runs, no autosave puts the lost fight over a
// good one, and the game-over screen follows once the player is down.
TEST_F(GameTest, AKnockOutRunsNoCommandOrAutosaveBeforeGameOver) {
    auto game = NewGame();
    // Takes far more than the 40 health the hero has, and does so before the first update, so the
    // knock-out begins within the loop.
    game->GetPeople().Find("Hero")->ChangeStat(kHealth, kCurrent, -1000);
    bool down = false;
    // The bound of 60 frames keeps a game that never reaches game over from looping for ever; the
    // last check would then fail.
    for (int frame = 0; frame < 60 && game->Screen() != Game::kGameOver; ++frame) {
        saved.clear();
        given.clear();
        // The same two requests are queued afresh for each frame and the records are emptied, so
        // what is found after Update belongs to that frame alone.
        game->Commands() = {Cmd(GameCommand::kSave), Cmd(GameCommand::kGiveItem, "rope")};
        Update(*game);
        // Once the player has been seen down, `down` stays true and the strict checks hold for
        // each later frame, even if PlayerDown were to change its answer on the way to the
        // game-over screen.
        if (!down && !game->GetLevel().PlayerDown()) {
            // Still standing: the story's requests are carried out (but
            // for the autosave of a player whose health has run out).
            EXPECT_EQ(given.size(), 1u);
            continue;
        }
        down = true;
        EXPECT_TRUE(saved.empty()) << "frame " << frame;
        EXPECT_TRUE(given.empty()) << "frame " << frame;
    }
    // Without this the test could pass on the standing branch alone and never have looked at a
    // frame with the player down.
    EXPECT_TRUE(down);
    EXPECT_EQ(game->Screen(), Game::kGameOver);
}

}  // namespace
