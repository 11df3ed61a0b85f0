#include "menus/MainMenu.h"

#include <SDL_mixer.h>

#include "app/DisplaySettings.h"
#include "app/ResourcePaths.h"
#include "engine/AudioPlayer.h"
#include "engine/ImageCache.h"
#include "engine/MousePosition.h"
#include "engine/TextCache.h"
#include "engine/XmlReaders.h"

MainMenu::MainMenu() {
    LoadLayout();
    Mix_HaltMusic();
    gAudioPlayer.LoadMusic("main_menu", "main_menu");
    if (gAudioPlayer.slots[0].music != nullptr) gAudioPlayer.FadeInMusic(0);
    ShowMain();
}

MainMenu::~MainMenu() = default;

void MainMenu::LoadLayout() {
    XmlFile file(gResourcePaths.mainMenuLayout);
    if (!file.Loaded()) return;
    const XmlNode* root = file.Root("main_menu");
    if (!NodeValid(root)) return;
    mainMenu_.Load(root->first_node("main"));
    const XmlNode* difficulty = root->first_node("difficulty");
    difficultyMenu_.Load(difficulty);
    if (difficulty != nullptr) difficultyTitle_.Load(difficulty->first_node("title"));
    backButton_.Load(root->first_node("back"));
    help_.Load(root->first_node("help"));
    customisation_.LoadLayout(root->first_node("customize"));
    for (auto [element, background] :
         {std::pair{"option", &optionsBackground_}, std::pair{"mod", &modsBackground_}}) {
        if (const XmlNode* node = root->first_node(element); NodeValid(node)) {
            LoadStr(*background, "bg", node);
        }
    }
}

void MainMenu::ShowMain() {
    screen_ = kMain;
    saves_.Refresh();
    // Continue only makes sense with a save to continue from.
    if (!mainMenu_.buttons.empty()) mainMenu_.buttons[kContinue].visible = !saves_.Empty();
}

bool MainMenu::Leaves(const SDL_Event& event) {
    const int32_t result = backButton_.HandleEvent(event);
    return result == Button::kLeftClick || result == Button::kRightClick ||
           (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE);
}

void MainMenu::HandleEvent(const SDL_Event& event, bool& change, StateId& next) {
    TrackMouse(event);
    switch (screen_) {
        case kMain:
            HandleMain(event, change, next);
            break;
        case kOptions: {
            // The options screen leaves on Escape or a left click only.
            const bool back = backButton_.HandleEvent(event) == Button::kLeftClick;
            if (back || (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE)) {
                ShowMain();
            }
            break;
        }
        case kCredits:
        case kLoad:
        case kMods:
            if (Leaves(event)) ShowMain();
            break;
        case kDifficulty:
            if (Leaves(event)) {
                ShowMain();
            } else if (const int32_t index = difficultyMenu_.HandleEvent(event); index != -1) {
                gDifficulty = index;
                screen_ = kCustomise;
            }
            break;
        case kCustomise:
            // Backing out of the look returns to the difficulty, not the title.
            if (Leaves(event)) {
                screen_ = kDifficulty;
            } else if (customisation_.HandleEvent(event)) {
                change = true;
                next = kStateNewGame;
            }
            break;
        case kHelp:
            if (help_.HandleEvent(event, backButton_)) ShowMain();
            break;
        default:
            break;
    }
}

void MainMenu::HandleMain(const SDL_Event& event, bool& change, StateId& next) {
    switch (mainMenu_.HandleEvent(event)) {
        case kContinue:
            if (saves_.Newest()) {
                ShowMain();
                change = true;
                next = kStateLoadGame;
            }
            break;
        case kNewGame:
            screen_ = kDifficulty;
            break;
        case kLoadGame:
            screen_ = kLoad;
            saves_.Refresh();
            break;
        case kOptionsButton:
            screen_ = kOptions;
            break;
        case kModsButton:
            screen_ = kMods;
            break;
        case kHelpButton:
            screen_ = kHelp;
            break;
        case kCreditsButton:
            screen_ = kCredits;
            break;
        case kQuit:
            change = true;
            next = kStateQuit;
            break;
        default:
            break;
    }
}

void MainMenu::Update(bool&, StateId&) {}

void MainMenu::DrawBackground(const std::string& name) const {
    gImageCache.GetImage(name).Draw(0, 0);
}

void MainMenu::Draw() {
    switch (screen_) {
        case kMain:
            DrawBackground(gResourcePaths.bgMain);
            // Show which content pack is in use when it is not the game's own.
            if (gResourcePaths.modCurrent != kDefaultContentIndex) {
                gTextCache.DrawText(static_cast<int16_t>(gDisplaySettings.screenWidth - 20), 50,
                                    Color{255, 255, 255, 0}, 2, 2, gResourcePaths.modCurrent);
            }
            mainMenu_.Draw();
            break;
        case kOptions:
            DrawBackground(optionsBackground_);
            backButton_.Draw();
            break;
        case kMods:
            DrawBackground(modsBackground_);
            backButton_.Draw();
            break;
        case kCredits:
            // The back button is not drawn, though a click on its place
            // still leaves.
            DrawBackground(gResourcePaths.bgCred);
            break;
        case kLoad:
            DrawBackground(gResourcePaths.bgLoad);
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
            help_.Draw(backButton_);
            break;
        default:
            break;
    }
    gImageCache.DrawMouse();
}
