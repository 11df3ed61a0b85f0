#include "screens/OptionsScreen.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <vector>

#include "core/LanguageSetting.h"
#include "core/ResourcePaths.h"
#include "core/VolumeSettings.h"
#include "engine/ImageCache.h"
#include "engine/InputEvent.h"
#include "engine/KeyBindings.h"
#include "engine/Translation.h"
#include "engine/XmlReaders.h"

OptionsScreen gOptionsScreen;

namespace {

bool EscapePressed(const SDL_Event& event) {
    return InputEvent::Of(event).Pressed(InputAction::kBack);
}

// The volume of every mixing channel; without open audio there are none.
void SetEffectsVolume(int volume) {
    if (Mix_AllocateChannels(-1) > 0) Mix_Volume(-1, volume);
}

// The volumes in force. Without open audio the mixer has no channel to ask,
// so the effects volume comes from the settings file instead, and saving the
// options does not turn it down to nothing.
VolumeSettings CurrentVolumes(const std::string& settingsPath) {
    VolumeSettings volume;
    if (Mix_AllocateChannels(-1) > 0) {
        volume.effects = Mix_Volume(0, -1);
    } else {
        XmlFile file(settingsPath);
        if (const XmlNode* root = file.Root("settings"); root != nullptr) volume.Read(root);
    }
    volume.music = Mix_VolumeMusic(-1);
    return volume;
}

}  // namespace

void OptionsScreen::LoadLayout(const XmlNode* node) {
    if (loaded || !NodeValid(node)) return;
    loaded = true;
    LoadStr(background, "bg", node);
    headings.LoadEach(node, "heading");
    keyBindingMenu.LoadLayout(node->first_node("keybind"));
    saveButton.Load(node->first_node("save"));
    restartNotice.Load(node->first_node("restart"));
    saveFailedNotice.Load(node->first_node("failed"));
    resolutionMenu.LoadLayout(node->first_node("resolution"));
    fullscreenButton.Load(node->first_node("fullscreen"));
    offImages = {fullscreenButton.imgNormal, fullscreenButton.imgPressed,
                 fullscreenButton.imgHover};
    onImages = {offImages[1], offImages[0], offImages[2]};
    pendingFullscreen = gDisplaySettings.fullscreen;
    ShowFullscreenChoice();
    if (const XmlNode* language = node->first_node("language")) {
        languageButton.Load(language);
        ShowLanguage();
    }
    // A slider missing from the layout still saves the volume in force.
    const VolumeSettings volumes = CurrentVolumes(settingsPath);
    musicSlider.value = volumes.music;
    effectsSlider.value = volumes.effects;
    if (const XmlNode* volume = RequireChild(node, "volume")) {
        musicSlider.Load(volume->first_node("music"), volumes.music);
        effectsSlider.Load(volume->first_node("effects"), volumes.effects);
    }
    reading.LoadLayout(node->first_node("reading"));
}

void OptionsScreen::ShowLanguage() {
    languageButton.caption.text = gTranslation.LanguageName(gTranslation.Language());
    languageButton.caption.translate = false;
}

void OptionsScreen::NextLanguage() {
    const std::vector<std::string> languages = gTranslation.Languages();
    const auto at = std::find(languages.begin(), languages.end(), gTranslation.Language());
    const auto next =
        at == languages.end() || at + 1 == languages.end() ? languages.begin() : at + 1;
    gLanguageSetting.code = *next;
    gTranslation.SetLanguage(*next);
    ShowLanguage();
}

void OptionsScreen::ShowFullscreenChoice() {
    const auto& images = pendingFullscreen ? onImages : offImages;
    fullscreenButton.imgNormal = images[0];
    fullscreenButton.imgPressed = images[1];
    fullscreenButton.imgHover = images[2];
}

std::vector<PadPointer::Target> OptionsScreen::PadTargets(const Button& back) const {
    std::vector<PadPointer::Target> targets;
    if (resolutionMenu.state == ResolutionMenu::kList) {
        // The size list covers the screen: its sizes, custom and cancel.
        for (const Button& size : resolutionMenu.sizeMenu.buttons) {
            if (size.visible && size.w > 0)
                targets.push_back({Rect{size.x, size.y, size.w, size.h}});
        }
        for (const Button* button : {&resolutionMenu.customButton, &resolutionMenu.cancelButton}) {
            if (button->visible && button->w > 0) {
                targets.push_back({Rect{button->x, button->y, button->w, button->h}});
            }
        }
        return targets;
    }
    for (const Slider* slider : {&musicSlider, &effectsSlider}) {
        if (slider->imgBar.empty()) continue;
        targets.push_back({Rect{slider->knobX, slider->knobY, slider->knobW, slider->knobH}, true});
    }
    auto add = [&targets](const Button& button) {
        if (button.visible && button.w > 0)
            targets.push_back({Rect{button.x, button.y, button.w, button.h}});
    };
    add(reading.speedButton);
    add(reading.sizeButton);
    add(resolutionMenu.changeButton);
    add(resolutionMenu.aspectButton);
    add(fullscreenButton);
    add(languageButton);
    for (const ButtonMenu* column :
         {&keyBindingMenu.primaryButtons, &keyBindingMenu.altButtons, &keyBindingMenu.padButtons}) {
        for (const Button& cell : column->buttons) add(cell);
    }
    add(back);
    add(saveButton);
    return targets;
}

bool OptionsScreen::HandleEvent(const SDL_Event& event, Button& back) {
    // The focus starts afresh when the size list opens or closes.
    if (resolutionMenu.state != padTargetsOf_) padPointer.Reset();
    padTargetsOf_ = resolutionMenu.state;
    if (keyBindingMenu.state == KeyBindingMenu::kIdle &&
        (resolutionMenu.state == ResolutionMenu::kClosed ||
         resolutionMenu.state == ResolutionMenu::kList)) {
        bool left = false;
        const auto send = [&](const SDL_Event& made) { left = HandleEvent(made, back) || left; };
        const auto adjust = [this](int target, int step) {
            // The sliders come first among the targets, music before effects.
            Slider& slider =
                target == 0 && !musicSlider.imgBar.empty() ? musicSlider : effectsSlider;
            slider.SetValue(slider.value + step * 8);
            if (&slider == &musicSlider) {
                Mix_VolumeMusic(slider.value);
            } else {
                SetEffectsVolume(slider.value);
            }
        };
        if (padPointer.HandleEvent(event, PadTargets(back), send, adjust)) return left;
    }
    const int32_t toggle = fullscreenButton.HandleEvent(event);
    if (toggle == Button::kLeftClick || toggle == Button::kRightClick) {
        SwitchFullscreen(!gDisplaySettings.fullscreen);
        FollowFullscreen();
    }
    if (languageButton.visible && languageButton.HandleEvent(event) == Button::kLeftClick) {
        NextLanguage();
    }
    // The key press a waiting key button takes is that button's alone:
    // Escape then gives up the wait without leaving the screen.
    if (keyBindingMenu.HandleEvent(event)) return false;
    if (musicSlider.HandleEvent(event)) Mix_VolumeMusic(musicSlider.value);
    if (effectsSlider.HandleEvent(event)) SetEffectsVolume(effectsSlider.value);
    reading.HandleEvent(event);
    resolutionMenu.HandleEvent(event);
    if (EscapePressed(event) || back.HandleEvent(event) == Button::kLeftClick) {
        keyBindingMenu.Reset();
        padPointer.Reset();
        saveFailed = false;
        return true;
    }
    if (saveButton.HandleEvent(event) == Button::kLeftClick) saveFailed = !Save();
    return false;
}

bool OptionsScreen::Save() {
    // Both files are written each time, even when one fails, so that as much
    // of the player's choice as possible is kept.
    const bool controls = gKeyBindings.SaveBindings(gResourcePaths.controls);
    const bool settings =
        WriteSettings(pendingFullscreen, resolutionMenu.chosen.w, resolutionMenu.chosen.h,
                      musicSlider.value, effectsSlider.value, settingsPath);
    return controls && settings;
}

bool OptionsScreen::RestartNeeded() const {
    return resolutionMenu.chosen.w != gDisplaySettings.resolutionWidth ||
           resolutionMenu.chosen.h != gDisplaySettings.resolutionHeight;
}

void OptionsScreen::Update() {
    resolutionMenu.Update();
    FollowFullscreen();
}

void OptionsScreen::FollowFullscreen() {
    if (pendingFullscreen == gDisplaySettings.fullscreen) return;
    pendingFullscreen = gDisplaySettings.fullscreen;
    ShowFullscreenChoice();
}

void OptionsScreen::Draw(const Button& back) const {
    gImageCache.GetImage(background).Draw(0, 0);
    headings.Draw();
    // A slider the layout leaves out has no pictures and is not drawn.
    for (const Slider* slider : {&musicSlider, &effectsSlider}) {
        if (!slider->imgBar.empty()) slider->Draw();
    }
    fullscreenButton.Draw();
    reading.Draw();
    if (languageButton.visible) languageButton.Draw();
    keyBindingMenu.Draw();
    resolutionMenu.Draw();
    saveButton.Draw();
    back.Draw();
    if (RestartNeeded()) restartNotice.Draw();
    if (saveFailed) saveFailedNotice.Draw();
}
