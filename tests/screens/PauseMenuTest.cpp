#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/HelpSlides.h"
#include "screens/OptionsScreen.h"
#include "screens/PauseMenu.h"
#include "ui/UiTest.h"

namespace {

// Six keyboard-driven buttons 40 high from (100, 100) down, in their fixed
// order: Save, Load, Options, Help, Quit, Resume.
std::string PauseXml(const std::string& saveText = "") {
    std::string xml = "<pause><menu keyboard=\"true\">";
    for (int i = 0; i < 6; ++i) {
        xml += "<button x=\"100\" y=\"" + std::to_string(100 + 50 * i) +
               "\" w=\"200\" h=\"40\" img_b=\"btn\" img_s=\"btn\" img_h=\"btn\" type=\"0\" "
               "click=\"click\"/>";
    }
    xml += R"(</menu>
        <back x="20" y="650" w="100" h="40" img_b="btn" img_s="btn" img_h="btn" type="0" click="c"/>
        <save x="400" y="300" text=")" +
           saveText + R"(" size="16" font="0" r="1" g="1" b="1"><bg img="box" x="0" y="0"/></save>
        <bg img="panel" x="0" y="0"/>
        <failed x="640" y="620" text="Could not save" font="0" r="1" g="1" b="1"/>
        <played x="640" y="626" text="Played {time}" font="0" r="1" g="1" b="1" align="1"/>
        </pause>)";
    return xml;
}

class PauseMenuTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        for (const char* name : {"btn", "box", "panel", "opt_bg", "help0"}) AddImage(name, 8, 8);
        Fixture help(R"(<help x="0" y="0"><slide img="help0"/></help>)");
        CaptureStderr noArrows;
        gHelpSlides.Load(help.root);
    }

    static PauseMenu Loaded(const std::string& saveText = "") {
        Fixture layout(PauseXml(saveText));
        PauseMenu menu;
        menu.Load(layout.root);
        return menu;
    }
    // Selects button `index` with the Down key, then presses Activate: the
    // menu acts on the key-down.
    static int32_t PickWithKeys(PauseMenu& menu, int index) {
        for (int i = 0; i <= index; ++i) {
            menu.HandleEvent(KeyDown(SDLK_DOWN));
            menu.HandleEvent(events::Key(false, SDLK_DOWN));
        }
        return menu.HandleEvent(KeyDown(SDLK_RETURN));
    }
    static int32_t Up(PauseMenu& menu, SDLKey key) {
        return menu.HandleEvent(events::Key(false, key));
    }
};

// Picking Save from the keyboard opens the box; the release of that same
// Activate key must not confirm the name the box still holds.
TEST_F(PauseMenuTest, TheKeyThatPickedSaveDoesNotConfirmTheName) {
    PauseMenu menu = Loaded("Before the fight");
    EXPECT_EQ(PickWithKeys(menu, 0), PauseMenu::kStay);
    ASSERT_EQ(menu.screen, PauseMenu::kSaveName);
    EXPECT_EQ(Up(menu, SDLK_RETURN), PauseMenu::kStay);
    EXPECT_EQ(menu.screen, PauseMenu::kSaveName);

    // A press and release of Activate inside the box saves, under the name
    // the box offered.
    menu.HandleEvent(KeyDown(SDLK_RETURN));
    EXPECT_EQ(Up(menu, SDLK_RETURN), PauseMenu::kSave);
    EXPECT_EQ(menu.SaveNameText(), "Before the fight");
    EXPECT_EQ(menu.screen, PauseMenu::kMenu);
}

TEST_F(PauseMenuTest, AnEmptyNameIsNotSavedAndEscapeGoesBack) {
    PauseMenu menu = Loaded();
    PickWithKeys(menu, 0);
    Up(menu, SDLK_RETURN);
    menu.HandleEvent(KeyDown(SDLK_RETURN));
    EXPECT_EQ(Up(menu, SDLK_RETURN), PauseMenu::kStay);
    EXPECT_EQ(menu.screen, PauseMenu::kSaveName);

    menu.HandleEvent(KeyDown(SDLK_a, 'a'));
    Up(menu, SDLK_a);
    EXPECT_EQ(menu.SaveNameText(), "a");
    EXPECT_EQ(menu.HandleEvent(KeyDown(SDLK_ESCAPE)), PauseMenu::kStay);
    EXPECT_EQ(menu.screen, PauseMenu::kMenu);
    // The release of Escape on the menu does not resume.
    EXPECT_EQ(Up(menu, SDLK_ESCAPE), PauseMenu::kStay);
}

// Escape resumes from the menu and leads back to the menu from each of its
// screens; the menu's buttons give their fixed answers.
TEST_F(PauseMenuTest, EscapeAndButtonsTable) {
    struct Case {
        const char* what;
        int button;
        int32_t screenAfterPick;
        int32_t result;
    };
    const std::vector<Case> cases = {
        {"save", 0, PauseMenu::kSaveName, PauseMenu::kStay},
        {"load", 1, PauseMenu::kMenu, PauseMenu::kBrowseSaves},
        {"options", 2, PauseMenu::kOptions, PauseMenu::kStay},
        {"help", 3, PauseMenu::kHelp, PauseMenu::kStay},
        {"quit", 4, PauseMenu::kMenu, PauseMenu::kQuit},
        {"resume", 5, PauseMenu::kMenu, PauseMenu::kResume},
    };
    for (const Case& c : cases) {
        PauseMenu menu = Loaded("name");
        EXPECT_EQ(PickWithKeys(menu, c.button), c.result) << c.what;
        EXPECT_EQ(menu.screen, c.screenAfterPick) << c.what;
        Up(menu, SDLK_RETURN);
        menu.Draw();
        if (menu.screen != PauseMenu::kMenu) {
            EXPECT_EQ(menu.HandleEvent(KeyDown(SDLK_ESCAPE)), PauseMenu::kStay) << c.what;
            EXPECT_EQ(menu.screen, PauseMenu::kMenu) << c.what;
            Up(menu, SDLK_ESCAPE);
        }
        EXPECT_EQ(menu.HandleEvent(KeyDown(SDLK_ESCAPE)), PauseMenu::kResume) << c.what;
    }
}

TEST_F(PauseMenuTest, TheBackButtonLeavesOptionsAndHelp) {
    for (int button : {2, 3}) {
        PauseMenu menu = Loaded();
        PickWithKeys(menu, button);
        ASSERT_NE(menu.screen, PauseMenu::kMenu);
        Send(menu, Press(30, 660));
        Send(menu, Release(30, 660));
        EXPECT_EQ(menu.screen, PauseMenu::kMenu) << button;
    }
}

TEST_F(PauseMenuTest, AFailedSaveIsShownUntilTheNextPick) {
    LoadFont(0);
    PauseMenu menu = Loaded();
    menu.Open();
    menu.playTime = 65 * 60000 + 59999;
    menu.Draw();
    EXPECT_FALSE(TextDraws("Played 1 h 05 min").empty()) << "the time played, to the minute";
    graphics.draws.clear();
    menu.ShowSaveFailed();
    menu.Draw();
    EXPECT_FALSE(TextDraws("Could not save").empty());
    EXPECT_TRUE(TextDraws("Played 1 h 05 min").empty()) << "the notice takes its place";
    graphics.draws.clear();
    PickWithKeys(menu, 2);
    menu.HandleEvent(KeyDown(SDLK_ESCAPE));
    menu.Draw();
    EXPECT_TRUE(TextDraws("Could not save").empty());
}

}  // namespace
