#include "menus/MainMenu.h"

#include <utility>

#include "core/ContentPack.h"
#include "core/DisplaySettings.h"
#include "core/GameVersion.h"
#include "core/ResourcePaths.h"
#include "engine/AudioPlayer.h"
#include "engine/ImageCache.h"
#include "engine/InputEvent.h"
#include "engine/MousePosition.h"
#include "engine/PicturePrefetch.h"
#include "engine/Placeholders.h"
#include "engine/TextCache.h"
#include "engine/Translation.h"
#include "engine/XmlReaders.h"
#include "menus/Credits.h"
#include "screens/HelpSlides.h"
#include "screens/OptionsScreen.h"
#include "screens/SaveBrowser.h"

MainMenu::MainMenu(std::string notice, bool rollCredits) : notice_(std::move(notice)) {
    LoadLayout();
    gAudioPlayer.HaltMusic();
    gAudioPlayer.LoadMusic("main_menu", "main_menu");
    gAudioPlayer.FadeInMusic(0);
    ShowMain();
    // The story came to its end: the credits roll, and Back leads on.
    if (rollCredits) {
        Show(kCredits);
        credits_.StartRoll();
    }
    // The background was decoded early, while the window opened; what else
    // start-up decoded early and nothing took is let go.
    gImageCache.GetImage(gResourcePaths.bgMain);
    gPicturePrefetch.Stop();
}

MainMenu::~MainMenu() = default;

void MainMenu::LoadLayout() {
    XmlFile file(gResourcePaths.mainMenuLayout);
    if (!file.Loaded()) return;
    const XmlNode* root = file.Root("main_menu");
    if (root == nullptr) return;
    const XmlNode* main = root->first_node("main");
    mainMenu_.Load(main);
    if (main != nullptr) tagline_.Load(main->first_node("tagline"));
    const XmlNode* difficulty = root->first_node("difficulty");
    difficultyMenu_.Load(difficulty);
    if (difficulty != nullptr) difficultyTitle_.Load(difficulty->first_node("title"));
    backButton_.Load(root->first_node("back"));
    // The options are read by the first main menu of the run only, so that
    // choices not yet saved outlive it; the help goes back to its first page.
    gOptionsScreen.LoadLayout(root->first_node("option"));
    mods_.LoadLayout(root->first_node("mod"));
    gSaveBrowser.LoadLayout(root->first_node("load"));
    gHelpSlides.Load(root->first_node("help"));
    customisation_.LoadLayout(root->first_node("customize"));
}

void MainMenu::HandOff(StateHandoff& handoff) const {
    handoff.difficulty = difficulty_;
    handoff.savePath = savePath_;
}

void MainMenu::ShowMain() {
    gSaveBrowser.Refresh();
    // Continue only makes sense with a save it can load.
    if (!mainMenu_.buttons.empty()) {
        mainMenu_.buttons[kContinue].visible = gSaveBrowser.HasLoadable();
    }
    Show(kMain);
}

void MainMenu::Show(int screen) {
    screen_ = screen;
    if (screen != kMain) notice_.clear();
    // The screen opens under a pointer that may not move: light what is
    // under it now, and nothing the keyboard chose on an earlier visit.
    mainMenu_.ClearHover();
    difficultyMenu_.ClearHover();
    if (screen == kMain) mainMenu_.SyncHover();
    if (screen == kDifficulty) difficultyMenu_.SyncHover();
    if (screen == kCustomise) customisation_.Show();
    if (screen == kCredits) credits_.StopRoll();
    backButton_.SyncHover();
}

bool MainMenu::Leaves(const SDL_Event& event) {
    const int32_t result = backButton_.HandleEvent(event);
    return result == Button::kLeftClick || result == Button::kRightClick ||
           InputEvent::Of(event).Pressed(InputAction::kBack);
}

void MainMenu::HandleEvent(const SDL_Event& event, bool& change, StateId& next) {
    TrackMouse(event);
    switch (screen_) {
        case kMain:
            HandleMain(event, change, next);
            break;
        case kOptions:
            if (gOptionsScreen.HandleEvent(event, backButton_)) ShowMain();
            break;
        case kCredits:
            if (Leaves(event)) ShowMain();
            break;
        case kLoad:
            if (gSaveBrowser.HandleEvent(event)) {
                savePath_ = gSaveBrowser.Picked();
                ShowMain();
                change = true;
                next = kStateLoadGame;
            } else if (Leaves(event)) {
                ShowMain();
            }
            break;
        case kMods:
            if (mods_.HandleEvent(event) || Leaves(event)) ShowMain();
            break;
        case kDifficulty:
            if (Leaves(event)) {
                ShowMain();
            } else if (const int32_t index = difficultyMenu_.HandleEvent(event); index != -1) {
                difficulty_ = index;
                Show(kCustomise);
            } else if (InputEvent::Of(event).AnyPress() && difficultyMenu_.hoverIndex != -1) {
                // The keyboard took the highlight: one lit button at a time.
                backButton_.hover = false;
            }
            break;
        case kCustomise:
            // Backing out of the look returns to the difficulty, not the title.
            if (Leaves(event)) {
                Show(kDifficulty);
            } else if (customisation_.HandleEvent(event)) {
                change = true;
                next = kStateNewGame;
            }
            break;
        case kHelp:
            if (gHelpSlides.HandleEvent(event, backButton_)) ShowMain();
            break;
        default:
            break;
    }
}

void MainMenu::HandleMain(const SDL_Event& event, bool& change, StateId& next) {
    switch (mainMenu_.HandleEvent(event)) {
        case kContinue:
            if (gSaveBrowser.Newest()) {
                savePath_ = gSaveBrowser.Picked();
                ShowMain();
                change = true;
                next = kStateLoadGame;
            }
            break;
        case kNewGame:
            Show(kDifficulty);
            break;
        case kLoadGame:
            gSaveBrowser.Refresh();
            Show(kLoad);
            break;
        case kOptionsButton:
            Show(kOptions);
            break;
        case kModsButton:
            Show(kMods);
            break;
        case kHelpButton:
            Show(kHelp);
            break;
        case kCreditsButton:
            Show(kCredits);
            break;
        case kQuit:
            change = true;
            next = kStateQuit;
            break;
        default:
            break;
    }
}

void MainMenu::Update(bool&, StateId&) {
    if (screen_ == kOptions) gOptionsScreen.Update();
}

void MainMenu::DrawBackground(const std::string& name) const {
    gImageCache.GetImage(name).Draw(0, 0);
}

void MainMenu::Draw() {
    switch (screen_) {
        case kMain:
            DrawBackground(gResourcePaths.bgMain);
            // Show which content pack is in use when it is not the game's own.
            if (gResourcePaths.modCurrent != kDefaultContentIndex) {
                // By the pack's own name, read once per choice of pack.
                if (packLabelOf_ != gResourcePaths.modCurrent) {
                    packLabelOf_ = gResourcePaths.modCurrent;
                    packLabel_ = Fill(Tr("Pack: {pack}"), {{"pack", PackLabel(packLabelOf_)}});
                }
                gTextCache.DrawText(static_cast<int16_t>(gDisplaySettings.screenWidth - 20), 50,
                                    Color{255, 255, 255, 0}, 2, 2, packLabel_);
            }
            tagline_.Draw();
            mainMenu_.Draw();
            // The version in the bottom right corner, small and quiet, for
            // a player reporting a problem.
            gTextCache.DrawText(static_cast<int16_t>(gDisplaySettings.screenWidth - 12),
                                static_cast<int16_t>(gDisplaySettings.screenHeight - 24),
                                Color{200, 184, 146, 0}, 2, 2,
                                Fill(Tr("Version {version}"), {{"version", GameVersion()}}));
            if (!notice_.empty()) {
                gTextCache.DrawText(static_cast<int16_t>(gDisplaySettings.screenWidth / 2), 24,
                                    Color{242, 169, 80, 0}, 1, 1, notice_);
            }
            break;
        case kOptions:
            gOptionsScreen.Draw(backButton_);
            break;
        case kMods:
            mods_.Draw();
            backButton_.Draw();
            break;
        case kCredits:
            credits_.Draw(backButton_);
            break;
        case kLoad:
            DrawBackground(gResourcePaths.bgLoad);
            gSaveBrowser.Draw();
            backButton_.Draw();
            break;
        case kDifficulty:
            DrawBackground(gResourcePaths.bgDiff);
            difficultyTitle_.Draw();
            difficultyMenu_.Draw();
            backButton_.Draw();
            break;
        case kCustomise:
            DrawBackground(gResourcePaths.bgSkin);
            customisation_.Draw();
            backButton_.Draw();
            break;
        case kHelp:
            gHelpSlides.Draw(backButton_);
            break;
        default:
            break;
    }
    gImageCache.DrawMouse();
}
