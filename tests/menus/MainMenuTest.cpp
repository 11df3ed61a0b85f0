#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameLoop.h"
#include "core/GameVersion.h"
#include "core/ResourcePaths.h"
#include "engine/Clock.h"
#include "engine/StillFrameFilter.h"
#include "menus/Credits.h"
#include "menus/MainMenu.h"
#include "screens/OptionsScreen.h"
#include "ui/UiTest.h"

namespace {

namespace fs = std::filesystem;

// The normal, selected and hovered pictures are the same, so a button can be found by its texture
// whatever its state. The test of still frames swaps in another hover picture where the difference
// matters.
std::string ButtonXml(int x, int y, const std::string& image) {
    return "<button x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
           "\" w=\"200\" h=\"50\" img_b=\"" + image + "\" img_s=\"" + image + "\" img_h=\"" +
           image + "\" type=\"0\" click=\"click\"/>";
}

// Main buttons at (100, 100 + 60 i), difficulty buttons at (500, 100 + 60 i),
// both 200 by 50; the back button at (20, 650), 100 by 50.
std::string LayoutXml() {
    // The eight main buttons sit at y 100 to 520 and count from 0: Continue, New game, Load,
    // Options, Mods, Help, Credits and Quit. The tests click them by these indices.
    std::string xml = "<main_menu><main keyboard=\"true\">";
    for (int i = 0; i < 8; ++i) xml += ButtonXml(100, 100 + 60 * i, "main_b");
    xml += "</main><difficulty keyboard=\"true\">";
    xml += R"(<title x="640" y="50" text="Difficulty" font="2" r="1" g="2" b="3"/>)";
    for (int i = 0; i < 4; ++i) xml += ButtonXml(500, 100 + 60 * i, "diff_b");
    xml += R"(</difficulty>
        <back x="20" y="650" w="100" h="50" img_b="back_b" img_s="back_b" img_h="back_b"
              type="0" click="click"/>
        <help x="0" y="0" keyboard="true">
          <prev x="10" y="300" w="50" h="50" img_b="prev" img_s="prev" img_h="prev" type="0" click="c"/>
          <next x="1200" y="300" w="50" h="50" img_b="next" img_s="next" img_h="next" type="0" click="c"/>
          <slide img="help0"/><slide img="help1"/>
        </help>
        <option bg="opt_bg">
          <fullscreen x="900" y="100" w="100" h="40" img_b="main_b" img_s="main_b" img_h="main_b"
                      type="0" click="c"/>
        </option>
        <mod bg="mod_bg" img_b="entry" img_s="entry" img_h="entry" font="0" r="1" g="1" b="1"
             x="500" y="100" w="220" h="120"><name x="0" y="0"/></mod>
        <load><slot img_b="main_b" img_s="main_b" img_h="main_b" x="500" y="100" w="250" h="120"/>
        </load><customize/>
        </main_menu>)";
    return xml;
}

// Holds what one event asked of the program. The defaults mean that no change of state was wanted,
// and Send starts from a new one for each event, so an earlier request cannot linger.
struct Request {
    bool change = false;
    StateId next = kStateNone;
};

class MainMenuTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        for (const char* name :
             {"main_bg", "diff_bg", "load_bg", "cred_bg", "skin_bg", "opt_bg", "mod_bg", "main_b",
              "diff_b", "back_b", "prev", "next", "help0", "help1", "mouse"}) {
            AddImage(name, 8, 8);
        }
        gImageCache.mouseCursor = gImageCache.GetImage("mouse");
        gResourcePaths.mainMenuLayout = dir.Write("main_menu_l.xml", LayoutXml());
        gAudioPlayer.musicList = dir.Write("music.xml", "<music/>");
        gResourcePaths.saveDir = dir.Path("save") + "/";
        gResourcePaths.modPath = dir.Path("mods") + "/";
    }
    void TearDown() override {
        gResourcePaths = ResourcePaths{};
        UiTest::TearDown();
    }

    // What the menu hands on to the state it asks for.
    static StateHandoff HandedOn(const MainMenu& menu) {
        StateHandoff handoff;
        menu.HandOff(handoff);
        return handoff;
    }

    Request Send(MainMenu& menu, const SDL_Event& event) {
        Request r;
        menu.HandleEvent(event, r.change, r.next);
        return r;
    }
    Request Click(MainMenu& menu, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        const Request pressed = Send(menu, Press(x, y, button));
        const Request released = Send(menu, Release(x, y, button));
        // A button may act on the press or on the release. Both events are sent either way, and a
        // change asked for by the press is not lost behind the answer to the release.
        return pressed.change ? pressed : released;
    }
    // Aims at the middle of a main button: index 7 is clicked at (200, 545). The click goes to
    // whatever screen is open, so it opens something only from the main screen.
    Request ClickMain(MainMenu& menu, int index) { return Click(menu, 200, 125 + 60 * index); }
    Request ClickBack(MainMenu& menu, Uint8 button = SDL_BUTTON_LEFT) {
        return Click(menu, 70, 675, button);
    }
    Request Key(MainMenu& menu, SDLKey key) { return Send(menu, KeyDown(key)); }
    void WriteSave(const std::string& name, int age) {
        const std::string file = dir.Write("save/" + name, "<save/>");
        // The age is in seconds, and a larger one means an older file. Setting the time by hand
        // keeps the order of the saves independent of how fast they are written.
        fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::seconds(age));
    }
    std::vector<RecordingGraphics::Draw> Drawn(MainMenu& menu) {
        // Clearing first leaves the draws of this one frame, in drawing order, so front() is the
        // background and back() is what lies on top.
        graphics.draws.clear();
        menu.Draw();
        return graphics.draws;
    }
    // The y of every main button drawn.
    std::vector<float> MainButtonRows(MainMenu& menu) {
        std::vector<float> rows;
        for (const auto& d : Drawn(menu)) {
            // Load slots and the full screen button share this picture, so the count means main
            // buttons only while the main screen is open.
            if (d.texture == ImageId("main_b")) rows.push_back(d.y);
        }
        return rows;
    }

    TempDir dir;
};

TEST_F(MainMenuTest, MainButtonsOpenTheirScreensAndEscapeOrBackReturns) {
    struct Case {
        int button;
        int screen;
        const char* background;
    };
    const Case cases[] = {
        {1, MainMenu::kDifficulty, "diff_bg"}, {2, MainMenu::kLoad, "load_bg"},
        {3, MainMenu::kOptions, "opt_bg"},     {4, MainMenu::kMods, "mod_bg"},
        {5, MainMenu::kHelp, "help0"},         {6, MainMenu::kCredits, "cred_bg"},
    };
    MainMenu menu;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        EXPECT_FALSE(ClickMain(menu, c.button).change);
        ASSERT_EQ(menu.Screen(), c.screen);

        const auto draws = Drawn(menu);
        ASSERT_FALSE(draws.empty());
        EXPECT_EQ(draws.front().texture, ImageId(c.background));
        EXPECT_EQ(draws.front().x, 0);
        EXPECT_EQ(draws.front().y, 0);
        int backs = 0;
        for (const auto& d : draws) backs += d.texture == ImageId("back_b");
        EXPECT_EQ(backs, 1) << "every screen shows its way back";
        EXPECT_EQ(draws.back().texture, ImageId("mouse"));

        EXPECT_FALSE(Key(menu, SDLK_ESCAPE).change);
        EXPECT_EQ(menu.Screen(), MainMenu::kMain);
        ClickMain(menu, c.button);
        ClickBack(menu);
        EXPECT_EQ(menu.Screen(), MainMenu::kMain);
    }
}

// After the story's end the menu opens on the credits, whose lines rise from
// below the screen into their places, each showing only inside its own frame;
// Back leads to the main screen.
TEST_F(MainMenuTest, TheStorysEndRollsTheCredits) {
    LoadFont(1, 64);
    LoadFont(2, 64);
    LoadFont(3, 64);
    Clock::SetManual(0);
    MainMenu menu({}, true);
    ASSERT_EQ(menu.Screen(), MainMenu::kCredits);
    int count = 0;
    const CreditLine* lines = CreditLines(count);
    const auto lineY = [&]() {
        Drawn(menu);
        for (int i = 0; i < count; ++i) {
            const Rect& frame = lines[i].frame;
            for (const auto& d : TextDraws(lines[i].text)) {
                // A clipped quad is drawn at the clip's size.
                const float w = d.clip ? d.clip->w : d.w, h = d.clip ? d.clip->h : d.h;
                EXPECT_GE(d.x, frame.x) << lines[i].text;
                EXPECT_GE(d.y, frame.y) << lines[i].text;
                EXPECT_LE(d.x + w, frame.x + frame.w) << lines[i].text;
                EXPECT_LE(d.y + h, frame.y + frame.h) << lines[i].text;
            }
        }
        const auto draws = TextDraws("Story and writing");
        return draws.empty() ? -1.f : draws[0].y;
    };
    EXPECT_EQ(lineY(), -1.f) << "below its panel at first";
    // Five and a half seconds in, the line comes up over the panel's lower rim.
    Clock::Advance(5700);
    const float start = lineY();
    ASSERT_GE(start, 0.f);
    ASSERT_EQ(TextDraws("Story and writing").size(), 1u);
    EXPECT_TRUE(TextDraws("Story and writing")[0].clip.has_value()) << "only its top shows";
    Clock::Advance(2000);
    const float later = lineY();
    EXPECT_LT(later, start) << "the lines rise";
    Clock::Advance(60000);
    const float settled = lineY();
    Clock::Advance(1000);
    EXPECT_EQ(lineY(), settled) << "and stay on the page";
    EXPECT_LT(settled, later);
    ClickBack(menu);
    EXPECT_EQ(menu.Screen(), MainMenu::kMain);
}

TEST_F(MainMenuTest, DifficultyIsRecordedAndTheLookBacksOutToIt) {
    MainMenu menu;
    ClickMain(menu, 1);
    ClickBack(menu, SDL_BUTTON_RIGHT);
    EXPECT_EQ(menu.Screen(), MainMenu::kMain);

    ClickMain(menu, 1);
    EXPECT_FALSE(Click(menu, 600, 125 + 60 * 2).change);
    EXPECT_EQ(HandedOn(menu).difficulty, 2);
    EXPECT_EQ(menu.Screen(), MainMenu::kCustomise);
    EXPECT_EQ(Drawn(menu).front().texture, ImageId("skin_bg"));

    Key(menu, SDLK_ESCAPE);
    EXPECT_EQ(menu.Screen(), MainMenu::kDifficulty);
    // The difficulty menu answers to the keyboard as well.
    Key(menu, SDLK_DOWN);
    Key(menu, SDLK_DOWN);
    Key(menu, SDLK_RETURN);
    EXPECT_EQ(HandedOn(menu).difficulty, 1);
    ClickBack(menu, SDL_BUTTON_RIGHT);
    EXPECT_EQ(menu.Screen(), MainMenu::kDifficulty);
    ClickBack(menu);
    EXPECT_EQ(menu.Screen(), MainMenu::kMain);
}

// One highlighted button at a time, whether the pointer or the keyboard put
// it there, also when a screen opens under a pointer that does not move.
TEST_F(MainMenuTest, KeyboardAndPointerShareOneHighlight) {
    MainMenu menu;
    // The pointer rests where Hard will be; the keyboard opens the screen.
    Send(menu, events::Motion(600, 125 + 60 * 2));
    Key(menu, SDLK_DOWN);  // New game (Continue is hidden)
    Key(menu, SDLK_RETURN);
    ASSERT_EQ(menu.Screen(), MainMenu::kDifficulty);
    Key(menu, SDLK_RETURN);
    EXPECT_EQ(menu.Screen(), MainMenu::kCustomise);
    EXPECT_EQ(HandedOn(menu).difficulty, 2);

    // Back from the look with the pointer on Back: the keyboard's old
    // choice is not lit, so the activate key chooses nothing.
    Send(menu, events::Motion(70, 675));
    ClickBack(menu);
    ASSERT_EQ(menu.Screen(), MainMenu::kDifficulty);
    Key(menu, SDLK_RETURN);
    EXPECT_EQ(menu.Screen(), MainMenu::kDifficulty);
    // The keyboard takes the highlight from Back.
    Key(menu, SDLK_DOWN);
    Key(menu, SDLK_RETURN);
    EXPECT_EQ(menu.Screen(), MainMenu::kCustomise);
    EXPECT_EQ(HandedOn(menu).difficulty, 0);
    Key(menu, SDLK_ESCAPE);
    Key(menu, SDLK_ESCAPE);
    ASSERT_EQ(menu.Screen(), MainMenu::kMain);

    // Clicked, left and come back to: Down goes on from the button under
    // the pointer (Options), not from the first one.
    Send(menu, events::Motion(200, 125 + 60 * MainMenu::kOptionsButton));
    ClickMain(menu, MainMenu::kOptionsButton);
    ASSERT_EQ(menu.Screen(), MainMenu::kOptions);
    Key(menu, SDLK_ESCAPE);
    Key(menu, SDLK_DOWN);
    Key(menu, SDLK_RETURN);
    EXPECT_EQ(menu.Screen(), MainMenu::kMods);
}

TEST_F(MainMenuTest, RightClickDoesNotLeaveTheOptions) {
    MainMenu menu;
    ClickMain(menu, 3);
    ClickBack(menu, SDL_BUTTON_RIGHT);
    EXPECT_EQ(menu.Screen(), MainMenu::kOptions);
    // The options are still open here, so this click reaches no main button. The left click on
    // Back leaves them, and the next click on button 6 opens the credits, where the right button
    // is enough to return.
    ClickMain(menu, 6);
    ClickBack(menu);
    ClickMain(menu, 6);
    ClickBack(menu, SDL_BUTTON_RIGHT);
    EXPECT_EQ(menu.Screen(), MainMenu::kMain);
}

TEST_F(MainMenuTest, HelpPagesUntilTheBackButton) {
    MainMenu menu;
    ClickMain(menu, 5);
    Key(menu, SDLK_RIGHT);
    EXPECT_EQ(Drawn(menu).front().texture, ImageId("help1"));
    EXPECT_EQ(menu.Screen(), MainMenu::kHelp);
    // This point lies in the previous-page arrow, which covers (10, 300) to (60, 350).
    Click(menu, 30, 320);
    EXPECT_EQ(Drawn(menu).front().texture, ImageId("help0"));
    ClickBack(menu);
    EXPECT_EQ(menu.Screen(), MainMenu::kMain);
}

TEST_F(MainMenuTest, ChoosingAModReturnsToTheMainScreenWhichShowsIt) {
    dir.Write("mods/riverside.tbkmod", "<config name=\"River tales\"/>");
    AddImage("entry", 200, 100);
    MainMenu menu;
    ClickMain(menu, 4);
    ASSERT_EQ(menu.Screen(), MainMenu::kMods);
    // The second cell: the first mod after the game's own content.
    EXPECT_FALSE(Click(menu, 800, 125).change);
    EXPECT_EQ(menu.Screen(), MainMenu::kMain);
    EXPECT_EQ(gResourcePaths.modCurrent, dir.Path("mods/riverside.tbkmod"));
    // The corner names the pack by its own name, not its file.
    LoadFont(2, 64);
    graphics.draws.clear();
    menu.Draw();
    EXPECT_FALSE(TextDraws("Pack: River tales").empty());

    ClickMain(menu, 4);
    Click(menu, 600, 125);
    EXPECT_EQ(menu.Screen(), MainMenu::kMain);
    EXPECT_EQ(gResourcePaths.modCurrent, kDefaultContentIndex);
}

TEST_F(MainMenuTest, OptionsChoicesOutliveTheMenuThatMadeThem) {
    {
        // The inner block destroys this menu before the next one is built. The choice survives
        // because it lives in the global gOptionsScreen, and building a second menu must not load
        // the options over it.
        MainMenu menu;
        ClickMain(menu, 3);
        Click(menu, 950, 120);  // full screen
        EXPECT_TRUE(gOptionsScreen.pendingFullscreen);
        Key(menu, SDLK_ESCAPE);
        EXPECT_EQ(menu.Screen(), MainMenu::kMain);
    }
    MainMenu next;
    EXPECT_TRUE(gOptionsScreen.loaded);
    EXPECT_TRUE(gOptionsScreen.pendingFullscreen);
}

TEST_F(MainMenuTest, QuitAsksToEndTheProgram) {
    MainMenu menu;
    const Request r = ClickMain(menu, 7);
    EXPECT_TRUE(r.change);
    EXPECT_EQ(r.next, kStateQuit);
}

TEST_F(MainMenuTest, ContinueOnlyWithASaveAndLoadsTheNewest) {
    MainMenu menu;
    // No save directory: Continue is neither drawn nor clickable nor
    // reachable by keyboard.
    EXPECT_EQ(MainButtonRows(menu), (std::vector<float>{160, 220, 280, 340, 400, 460, 520}));
    EXPECT_FALSE(ClickMain(menu, 0).change);
    EXPECT_EQ(menu.Screen(), MainMenu::kMain);
    Key(menu, SDLK_DOWN);
    Key(menu, SDLK_RETURN);
    EXPECT_EQ(menu.Screen(), MainMenu::kDifficulty);

    // A game saved meanwhile shows up once the main screen comes back.
    WriteSave("alpha.tbk", 100);
    WriteSave("beta.tbk", 5);
    WriteSave("gamma.tbk", 50);
    WriteSave("later.txt", 0);
    Key(menu, SDLK_ESCAPE);
    EXPECT_EQ(MainButtonRows(menu).size(), 8u);

    const Request r = ClickMain(menu, 0);
    EXPECT_TRUE(r.change);
    EXPECT_EQ(r.next, kStateLoadGame);
    EXPECT_EQ(HandedOn(menu).savePath, dir.Path("save/beta.tbk"));

    MainMenu fresh;
    EXPECT_EQ(MainButtonRows(fresh).front(), 100);
}

// Load lists the saves; picking one asks for it to be loaded. A word about a
// save that could not be loaded stays until the player moves on.
TEST_F(MainMenuTest, LoadPicksASaveAndANoticeWaitsOnTheMainScreen) {
    WriteSave("old.tbk", 100);
    WriteSave("new.tbk", 5);
    const std::string notice = "That saved game could not be loaded";
    LoadFont(1, 32);
    MainMenu menu(notice);
    Drawn(menu);
    EXPECT_EQ(TextDraws(notice).size(), 1u);
    EXPECT_FALSE(ClickMain(menu, MainMenu::kLoadGame).change);
    ASSERT_EQ(menu.Screen(), MainMenu::kLoad);
    EXPECT_EQ(menu.Notice(), "");
    // The slots, as big as their 8 by 8 picture: the newest at (500, 100),
    // the other beside it.
    const Request r = Click(menu, 752, 104);
    EXPECT_TRUE(r.change);
    EXPECT_EQ(r.next, kStateLoadGame);
    EXPECT_EQ(HandedOn(menu).savePath, dir.Path("save/old.tbk"));
    EXPECT_EQ(menu.Screen(), MainMenu::kMain);
}

// A pack whose index gives no name (here: none to read) goes by its file's.
TEST_F(MainMenuTest, ActivePackIsNamedTopRight) {
    LoadFont(2);
    MainMenu menu;
    Drawn(menu);
    for (const TextEntry& e : gTextCache.entries) {
        EXPECT_FALSE(!e.empty && e.text == gResourcePaths.modCurrent) << "the game's own pack";
    }

    gResourcePaths.modCurrent = "mods/pack.tbkmod";
    const auto draws = Drawn(menu);
    const TextEntry* entry = nullptr;
    for (const TextEntry& e : gTextCache.entries) {
        if (!e.empty && e.text == "Pack: pack") entry = &e;
    }
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->font, 2);
    EXPECT_TRUE(entry->color.SameRgb(Color{255, 255, 255, 0}));
    const auto text = graphics.DrawsOf(entry->texture.id);
    ASSERT_EQ(text.size(), 1u);
    EXPECT_EQ(text[0].x + text[0].w, 1260);
    EXPECT_EQ(text[0].y, 50);
}

TEST_F(MainMenuTest, VersionIsInTheBottomRightCorner) {
    LoadFont(2);
    MainMenu menu;
    Drawn(menu);
    const TextEntry* entry = nullptr;
    for (const TextEntry& e : gTextCache.entries) {
        if (!e.empty && e.text == std::string("Version ") + GameVersion()) entry = &e;
    }
    ASSERT_NE(entry, nullptr);
    const auto text = graphics.DrawsOf(entry->texture.id);
    ASSERT_EQ(text.size(), 1u);
    EXPECT_EQ(text[0].x + text[0].w, 1268);
    EXPECT_EQ(text[0].y, 720 - 24);
}

TEST_F(MainMenuTest, BrokenLayoutsDoNotCrash) {
    // With a save present Continue would be on offer, so the click and the keys below also try
    // that case on a layout without buttons.
    WriteSave("one.tbk", 0);
    const std::string layouts[] = {
        "",
        "<other/>",
        "<main_menu><main/><difficulty/><back/><help/></main_menu>",
    };
    for (const std::string& xml : layouts) {
        SCOPED_TRACE(xml);
        gResourcePaths.mainMenuLayout =
            xml.empty() ? dir.Path("missing.xml") : dir.Write("broken.xml", xml);
        // Has to start before the menu is built, since the constructor is what reports the broken
        // layout.
        CaptureStderr err;
        MainMenu menu;
        EXPECT_FALSE(err.Text().empty());
        for (const SDL_Event& e : {Press(200, 125), Release(200, 125), KeyDown(SDLK_DOWN),
                                   KeyDown(SDLK_RETURN), events::Motion(70, 675)}) {
            EXPECT_FALSE(Send(menu, e).change);
        }
        EXPECT_EQ(menu.Screen(), MainMenu::kMain);
        EXPECT_EQ(Drawn(menu).front().texture, ImageId("main_bg"));
    }
}

// In front of the window a menu nobody touches is shown once; each thing
// the player does that changes the picture shows exactly one frame more.
TEST_F(MainMenuTest, AStillMenuIsShownOnceAndAgainForEachChange) {
    // Hovered and selected buttons show their own picture here.
    std::string layout = LayoutXml();
    for (size_t at = layout.find("img_h=\"main_b\""); at != std::string::npos;
         at = layout.find("img_h=\"main_b\"", at)) {
        layout.replace(at, 14, "img_h=\"main_h\"");
    }
    gResourcePaths.mainMenuLayout = dir.Write("main_menu_l.xml", layout);
    AddImage("main_h", 8, 8);

    StillFrameFilter window(graphics);
    SetGraphics(&window);
    std::vector<SDL_Event> pending;
    GameLoop loop([](StateId, const StateHandoff&) { return std::make_unique<MainMenu>(); },
                  [&pending](SDL_Event& event) {
                      if (pending.empty()) return false;
                      event = pending.back();
                      pending.pop_back();
                      return true;
                  });
    // Frames shown for `frames` frames after `event` (none when type is 0).
    auto shownAfter = [&](SDL_Event event, int frames = 30) {
        const int before = graphics.presents;
        if (event.type != 0) pending.push_back(event);
        for (int i = 0; i < frames; ++i) {
            Clock::Advance(16);
            EXPECT_TRUE(loop.Step());
        }
        return graphics.presents - before;
    };
    SDL_Event expose{};
    expose.type = SDL_VIDEOEXPOSE;

    EXPECT_EQ(shownAfter(SDL_Event{}, 1), 1) << "the first frame";
    EXPECT_EQ(shownAfter(SDL_Event{}, 120), 0) << "two seconds of nothing";
    EXPECT_EQ(shownAfter(KeyDown(SDLK_DOWN)), 1) << "a key selects a button";
    EXPECT_TRUE(graphics.Drew(TextureKind::kImage, "main_h", RecordingDevice::Frame::kLast));
    EXPECT_EQ(shownAfter(KeyDown(SDLK_z)), 0) << "a key that does nothing";
    EXPECT_EQ(shownAfter(events::Motion(700, 40)), 1) << "the pointer moves";
    EXPECT_EQ(shownAfter(events::Motion(150, 225)), 1) << "the pointer hovers a button";
    EXPECT_TRUE(
        graphics.DrewAt(TextureKind::kImage, "main_h", 100, 220, RecordingDevice::Frame::kLast));
    EXPECT_EQ(shownAfter(expose), 1) << "the window was uncovered";
    SetGraphics(&graphics);
}

}  // namespace
