#pragma once

#include <string>

#include "core/GameState.h"
#include "menus/Credits.h"
#include "menus/CustomisationScreen.h"
#include "menus/ModsMenu.h"
#include "ui/Button.h"
#include "ui/ButtonMenu.h"
#include "ui/TextElement.h"

// The title screen: a main button menu leading to the sub-screens below and,
// through the difficulty choice and the player's look, to a new game.
class MainMenu : public GameState {
public:
    // Sub-screens.
    static constexpr int kMain = 0, kOptions = 1, kCredits = 2, kLoad = 3, kDifficulty = 4,
                         kCustomise = 5, kMods = 6, kHelp = 7;
    // The main menu's buttons by their place in the layout.
    static constexpr int kContinue = 0, kNewGame = 1, kLoadGame = 2, kOptionsButton = 3,
                         kModsButton = 4, kHelpButton = 5, kCreditsButton = 6, kQuit = 7;

    // `notice` is a word for the player shown on the main screen until the
    // player moves on (such as a saved game that could not be loaded).
    // `rollCredits`: the story has just ended, and the credits roll first.
    explicit MainMenu(std::string notice = {}, bool rollCredits = false);
    ~MainMenu() override;
    void HandleEvent(const SDL_Event& event, bool& change, StateId& next) override;
    void Update(bool& change, StateId& next) override;
    void Draw() override;
    // The difficulty chosen and the saved game picked, for the game asked for.
    void HandOff(StateHandoff& handoff) const override;

    int Screen() const { return screen_; }
    // 0 Easy to 3 Insane: the difficulty a new game would be played at.
    int32_t Difficulty() const { return difficulty_; }
    const std::string& Notice() const { return notice_; }

private:
    void LoadLayout();
    // Back to the main screen, with the save list and Continue brought up
    // to date.
    void ShowMain();
    // Opens a sub-screen with its highlights brought up to date.
    void Show(int screen);
    void HandleMain(const SDL_Event& event, bool& change, StateId& next);
    // Escape, or a left or right click on the back button.
    bool Leaves(const SDL_Event& event);
    void DrawBackground(const std::string& name) const;

    int screen_ = kMain;
    ButtonMenu mainMenu_;
    ButtonMenu difficultyMenu_;
    TextElement difficultyTitle_;
    // The line under the game's name, written by the game so that it shows
    // in the player's language.
    TextElement tagline_;
    Button backButton_;
    ModsMenu mods_;
    CustomisationScreen customisation_;
    Credits credits_;
    std::string notice_;
    int32_t difficulty_ = 1;
    // The saved game the player picked (Load) or the newest (Continue).
    std::string savePath_;
    // The corner's word on the pack in use, and the pack it was read for.
    std::string packLabel_;
    std::string packLabelOf_;
};
