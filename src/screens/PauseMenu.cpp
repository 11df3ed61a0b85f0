#include "screens/PauseMenu.h"

#include <algorithm>

#include "engine/EventKey.h"
#include "engine/ImageCache.h"
#include "engine/XmlReaders.h"
#include "screens/HelpSlides.h"
#include "screens/OptionsScreen.h"

namespace {

// The menu's buttons, by their order in the layout.
constexpr int32_t kSaveButton = 0, kLoadButton = 1, kOptionsButton = 2, kHelpButton = 3,
                  kQuitButton = 4, kResumeButton = 5;

bool EscapeDown(const SDL_Event& event) {
    return event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE;
}

void DrawImage(const ImageElement& image) {
    if (!image.img.empty()) image.Draw();
}

}  // namespace

void PauseMenu::Load(const XmlNode* node) {
    if (!NodeValid(node)) return;
    menu.Load(node->first_node("menu"));
    backButton.Load(node->first_node("back"));
    const XmlNode* save = node->first_node("save");
    saveName.Load(save);
    if (save != nullptr) {
        saveBackground.Load(save->first_node("bg"));
        saveHeadings.LoadEach(save->first_node("bg"), "heading");
    }
    background.Load(node->first_node("bg"));
    headings.LoadEach(node->first_node("bg"), "heading");
    saveFailedNotice.Load(node->first_node("failed"));
}

void PauseMenu::Open() {
    saveFailed = false;
    menu.SyncHover();
}

int32_t PauseMenu::HandleEvent(const SDL_Event& event) {
    switch (screen) {
        case kMenu:
            return HandleMenu(event);
        case kSaveName:
            return HandleSaveName(event);
        case kOptions:
            if (gOptionsScreen.HandleEvent(event, backButton)) screen = kMenu;
            return kStay;
        case kHelp:
            if (gHelpSlides.HandleEvent(event, backButton)) screen = kMenu;
            return kStay;
        default:
            screen = kMenu;
            return kStay;
    }
}

int32_t PauseMenu::HandleMenu(const SDL_Event& event) {
    const int32_t picked = menu.HandleEvent(event);
    if (picked != -1) saveFailed = false;
    switch (picked) {
        case kSaveButton:
            screen = kSaveName;
            keysDownInBox_.clear();
            break;
        case kLoadButton:
            return kBrowseSaves;
        case kOptionsButton:
            screen = kOptions;
            break;
        case kHelpButton:
            screen = kHelp;
            break;
        case kQuitButton:
            return kQuit;
        case kResumeButton:
            return kResume;
        default:
            break;
    }
    return EscapeDown(event) ? kResume : kStay;
}

int32_t PauseMenu::HandleSaveName(const SDL_Event& event) {
    const int32_t key = EventKey(event);
    if (event.type == SDL_KEYDOWN) keysDownInBox_.push_back(key);
    bool confirmed = saveName.HandleEvent(event);
    if (event.type == SDL_KEYUP) {
        const auto held = std::find(keysDownInBox_.begin(), keysDownInBox_.end(), key);
        if (held == keysDownInBox_.end()) {
            confirmed = false;
        } else {
            keysDownInBox_.erase(held);
        }
    }
    if (confirmed) {
        screen = kMenu;
        menu.SyncHover();
        return kSave;
    }
    if (EscapeDown(event)) {
        screen = kMenu;
        menu.SyncHover();
    }
    return kStay;
}

void PauseMenu::Update() {
    if (screen == kSaveName) saveName.Update();
    if (screen == kOptions) gOptionsScreen.Update();
}

void PauseMenu::Draw() const {
    switch (screen) {
        case kMenu:
            DrawImage(background);
            headings.Draw();
            menu.Draw();
            if (saveFailed) saveFailedNotice.Draw();
            break;
        case kSaveName:
            DrawImage(saveBackground);
            saveHeadings.Draw();
            saveName.Draw();
            break;
        case kOptions:
            gOptionsScreen.Draw(backButton);
            break;
        case kHelp:
            gHelpSlides.Draw(backButton);
            break;
        default:
            break;
    }
}
