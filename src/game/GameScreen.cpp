#include "game/GameScreen.h"

#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "core/ResourcePaths.h"
#include "engine/ImageCache.h"
#include "engine/Input.h"
#include "engine/InputEvent.h"
#include "engine/TextCache.h"
#include "engine/Translation.h"
#include "game/Game.h"
#include "game/SavedGame.h"
#include "screens/SaveBrowser.h"

namespace {

// Whether the save folder holds a save of that name already.
bool SaveExists(const std::string& name) {
    std::error_code error;
    return std::filesystem::exists(SavedGame::PathOf(name), error);
}

bool Escape(const SDL_Event& event) { return InputEvent::Of(event).Pressed(InputAction::kBack); }

// A question in the story's dialog box, at its place, in its font and colour.
void DrawQuestion(const DialogBox& box, const std::string& text) {
    gImageCache.GetImage(box.bg).Draw(box.x, box.y);
    gTextCache.DrawWrappedText(static_cast<int16_t>(box.x + box.offsetX),
                               static_cast<int16_t>(box.y + box.offsetY), box.color,
                               box.DrawnFont(), box.WrapWidth(),
                               static_cast<uint16_t>(box.DrawnLineHeight()), text);
}

void Replace(std::string& text, std::string_view word, const std::string& with) {
    if (const size_t at = text.find(word); at != std::string::npos) {
        text.replace(at, word.size(), with);
    }
}

}  // namespace

Button& GameScreen::LoadBack(Game& game) {
    return game.loadReturn_ == Game::kPause ? game.hud_.pauseMenu.backButton
                                            : game.hud_.gameOverBackButton;
}

const GameScreen* GameScreen::Of(int32_t screen) {
    // In the order of the game's sub-screen numbers. Defined inside this
    // member, so the rows may use the parts of the game that only its
    // sub-screens need.
    static const GameScreen kScreens[] = {
        // Game::kPlay
        {
            .name = [](const Game&) -> std::string { return "play"; },
            .handle =
                [](Game& game, const SDL_Event& event, bool& change, StateId& next) {
                    if (game.HandleShortcut(event)) return;
                    if (game.StoryHoldsPlayer()) {
                        // The story takes every event while it asks something.
                        game.story_.HandleEvent(event, &game.journal_, game.commands_);
                        if (game.RunCommands() || !game.ready_) {
                            game.QuitToMainMenu(change, next);
                        } else if (game.story_.ShownEvent() == nullptr) {
                            // The event the player has just confirmed is
                            // followed in this frame by the next, or by the
                            // HUD: never by a frame with neither.
                            game.UpdateStory("");
                            if (game.RunCommands() || !game.ready_) {
                                game.QuitToMainMenu(change, next);
                            }
                        }
                    } else {
                        game.HandlePlay(event);
                    }
                },
            .update = [](Game& game, bool& change,
                         StateId& next) { game.UpdatePlay(change, next); },
            .draw =
                [](Game& game) {
                    // While the story shows something it has the screen to
                    // itself; a cry from the crowd leaves the display be.
                    if (!game.StoryHidesHud()) {
                        const std::optional<HudFoe> foe = game.Foe();
                        // The fists show from the moment the player raises
                        // them, not only once someone comes at the player.
                        game.hud_.Draw(game.level_.Threat() || game.mode_ == Game::kFight,
                                       game.PlayerHealth(), game.level_.MapAllowed(),
                                       foe ? &*foe : nullptr);
                    }
                    game.story_.Draw();
                },
        },
        // Game::kMap
        {
            .name = [](const Game&) -> std::string { return "map"; },
            .open = [](Game& game) { game.map_.Open(game.currentLevel_); },
            .handle =
                [](Game& game, const SDL_Event& event, bool&, StateId&) {
                    if (game.map_.HandleEvent(event)) game.screen_ = Game::kPlay;
                },
            .update =
                [](Game& game, bool&, StateId&) {
                    // The notice of the chosen place has been on screen for a frame.
                    if (const std::optional<std::string> place = game.map_.TakeChoice(); place) {
                        game.ChangeLevel(*place, -1, -1);
                        game.screen_ = Game::kPlay;
                    }
                },
            .overLevel = false,
            .draw = [](Game& game) { game.map_.Draw(); },
        },
        // Game::kPause
        {
            .name = [](const Game& game) -> std::string {
                // The pause menu's own screens, named as the main menu names its.
                switch (game.hud_.pauseMenu.screen) {
                    case PauseMenu::kSaveName:
                        return "save";
                    case PauseMenu::kOptions:
                        return "options";
                    case PauseMenu::kQuestion:
                        return "question";
                    case PauseMenu::kHelp:
                        return "help";
                    default:
                        return "pause";
                }
            },
            .open =
                [](Game& game) {
                    game.hud_.pauseMenu.Open();
                    game.hud_.pauseMenu.SetReadyName(game.ReadySaveName());
                    game.hud_.pauseMenu.playTime = game.PlayTime();
                },
            .handle =
                [](Game& game, const SDL_Event& event, bool& change, StateId& next) {
                    PauseMenu& pause = game.hud_.pauseMenu;
                    switch (const int32_t asked = pause.HandleEvent(event)) {
                        case PauseMenu::kSave:
                        case PauseMenu::kSaveOver:
                            // Another save of that name is the player's too: asked first.
                            if (asked == PauseMenu::kSave && SaveExists(pause.SaveNameText())) {
                                pause.AskBeforeSaving(pause.SaveNameText());
                                break;
                            }
                            // A save that did not reach the disk keeps the menu up and
                            // says so, rather than going back to play as if it had.
                            if (game.outlets_.save(pause.SaveNameText())) {
                                game.screen_ = Game::kPlay;
                            } else {
                                pause.ShowSaveFailed();
                            }
                            break;
                        case PauseMenu::kBrowseSaves:
                            game.OpenScreen(Game::kLoadBrowser);
                            break;
                        case PauseMenu::kQuit:
                        case PauseMenu::kQuitUnsaved:
                            if (asked == PauseMenu::kQuit && game.PlayedSinceSave()) {
                                pause.AskBeforeQuitting();
                                break;
                            }
                            game.QuitToMainMenu(change, next);
                            break;
                        case PauseMenu::kResume:
                            game.screen_ = Game::kPlay;
                            break;
                        default:
                            break;
                    }
                },
            .update = [](Game& game, bool&, StateId&) { game.hud_.pauseMenu.Update(); },
            .draw =
                [](Game& game) {
                    game.hud_.pauseMenu.Draw();
                    // Over the menu's shade, as bright as in play. The menu's
                    // own screens (the save box, the options, the help) use
                    // the corner for their Back button.
                    if (game.hud_.pauseMenu.screen == PauseMenu::kMenu) {
                        game.hud_.DrawHealth(game.PlayerHealth());
                    }
                },
        },
        // Game::kJournal
        {
            .name = [](const Game&) -> std::string { return "journal"; },
            .open =
                [](Game& game) {
                    game.journal_.ShowNewest();
                    game.journal_.tabs.SyncHover();
                },
            .handle =
                [](Game& game, const SDL_Event& event, bool&, StateId&) {
                    if (Escape(event) || game.journal_.HandleEvent(event)) {
                        game.screen_ = Game::kPlay;
                    }
                },
            .draw = [](Game& game) { game.journal_.Draw(); },
        },
        // Game::kInventory
        {
            .name = [](const Game&) -> std::string { return "inventory"; },
            .open = [](Game& game) { game.inventory_.Open(); },
            .handle =
                [](Game& game, const SDL_Event& event, bool&, StateId&) {
                    if (Escape(event) || game.inventory_.HandleEvent(event, game.Player())) {
                        game.screen_ = Game::kPlay;
                    }
                },
            .draw = [](Game& game) { game.inventory_.Draw(game.Player()); },
        },
        // Game::kGameOver
        {
            .name = [](const Game&) -> std::string { return "game_over"; },
            .open = [](Game& game) { game.hud_.gameOver.menu.SyncHover(); },
            .handle =
                [](Game& game, const SDL_Event& event, bool& change, StateId& next) {
                    switch (game.hud_.gameOver.HandleEvent(event)) {
                        case GameOverScreen::kLoadGame:
                            game.OpenScreen(Game::kLoadBrowser);
                            break;
                        case GameOverScreen::kQuit:
                            game.QuitToMainMenu(change, next);
                            break;
                        default:
                            break;
                    }
                },
            .draw = [](Game& game) { game.hud_.gameOver.Draw(); },
        },
        // Game::kLoadBrowser
        {
            .name = [](const Game&) -> std::string { return "load"; },
            .open =
                [](Game& game) {
                    // Leaving it goes back to the pause menu or the game-over
                    // screen, whichever opened it.
                    game.loadReturn_ = game.screen_;
                    gSaveBrowser.Refresh();
                },
            .handle =
                [](Game& game, const SDL_Event& event, bool& change, StateId& next) {
                    // A pick wins; then Escape and the back button lead back.
                    if (gSaveBrowser.HandleEvent(event)) {
                        game.pickedSave_ = gSaveBrowser.Picked();
                        change = true;
                        next = kStateLoadGame;
                        return;
                    }
                    if (Escape(event) || LoadBack(game).HandleEvent(event) == Button::kLeftClick) {
                        game.OpenScreen(game.loadReturn_);
                    }
                },
            .draw =
                [](Game& game) {
                    // The pause menu's load screen has the settings' backdrop, the
                    // game-over one always this one.
                    const bool paused = game.loadReturn_ == Game::kPause;
                    gImageCache.GetImage(paused ? gResourcePaths.bgLoad : "load_bg").Draw(0, 0);
                    gSaveBrowser.Draw();
                    LoadBack(game).Draw();
                },
        },
        // Game::kBacklog
        {
            .name = [](const Game&) -> std::string { return "backlog"; },
            .open = [](Game& game) { game.backlogScreen_.Open(game.story_.backlog); },
            .handle =
                [](Game& game, const SDL_Event& event, bool&, StateId&) {
                    if (game.backlogScreen_.HandleEvent(event)) game.screen_ = Game::kPlay;
                },
            .draw = [](Game& game) { game.backlogScreen_.Draw(game.story_.backlog); },
        },
        // Game::kQuickLoad: the question before the quick save replaces this game
        {
            .name = [](const Game&) -> std::string { return "quick_load"; },
            .handle =
                [](Game& game, const SDL_Event& event, bool& change, StateId& next) {
                    const InputEvent in = InputEvent::Of(event);
                    if (in.Pressed(InputAction::kConfirm) || in.Pressed(InputAction::kActivate)) {
                        game.pickedSave_ = SavedGame::PathOf(game.content_.quickSave);
                        change = true;
                        next = kStateLoadGame;
                    } else if (Escape(event)) {
                        game.screen_ = Game::kPlay;
                    }
                },
            .draw =
                [](Game& game) {
                    std::string question =
                        Tr("Load the quick save? What you did since it was "
                           "made is lost. CONFIRM loads it, BACK plays on.");
                    // The buttons of the device in the player's hands.
                    Replace(question, "CONFIRM", gInput.ControlName(InputAction::kConfirm));
                    Replace(question, "BACK", gInput.ControlName(InputAction::kBack));
                    DrawQuestion(game.story_.dialogBox, question);
                },
        },
    };
    static_assert(std::size(kScreens) == Game::kQuickLoad + 1, "one row per sub-screen");
    if (screen < 0 || screen >= static_cast<int32_t>(std::size(kScreens))) return nullptr;
    return &kScreens[screen];
}
