#pragma once

#include <SDL.h>

#include <array>
#include <string>

#include "core/DisplaySettings.h"
#include "engine/XmlFile.h"
#include "screens/KeyBindingMenu.h"
#include "screens/ReadingChoices.h"
#include "screens/ResolutionMenu.h"
#include "ui/Button.h"
#include "ui/LabelList.h"
#include "ui/PadPointer.h"
#include "ui/Slider.h"
#include "ui/TextElement.h"

// Volumes, text speed and size, window size, full screen, language and keys.
// Volumes, text, keys, full screen and the language apply at once; the window
// size at the next start, which a notice says while it differs from the one in
// use. Nothing reaches the disk until Save. One screen serves the whole
// program: the main menu and the pause menu both show `gOptionsScreen`, each
// passing its own back button.
class OptionsScreen {
public:
    // Reads the "option" layout the first time only; later calls do nothing,
    // so choices not yet saved survive a new main menu.
    void LoadLayout(const XmlNode* node);
    // True when the player leaves (Escape or a left click on `back`).
    bool HandleEvent(const SDL_Event& event, Button& back);
    // What a pad's focus goes between: the volumes, the window's buttons,
    // the key table, save and back.
    std::vector<PadPointer::Target> PadTargets(const Button& back) const;
    void Draw(const Button& back) const;
    // A frame while it shows, for its text boxes and for the full-screen
    // switch to follow Alt+Enter.
    void Update();

    // Writes the controls file and the settings file; false when either
    // could not be written (the old file then stays whole).
    bool Save();
    // The window size chosen differs from the one in use.
    bool RestartNeeded() const;

    bool loaded = false;
    std::string background;
    // The panels' headings and the key table's column titles.
    LabelList headings;
    KeyBindingMenu keyBindingMenu;
    Button saveButton;
    TextElement restartNotice;
    // Shown after a save that failed, until one succeeds or the screen is left.
    TextElement saveFailedNotice;
    bool saveFailed = false;
    ResolutionMenu resolutionMenu;
    Button fullscreenButton;
    // Normal, pressed and hover image of the toggle when off, and when on
    // (the off set with normal and pressed exchanged).
    std::array<std::string, 3> offImages;
    std::array<std::string, 3> onImages;
    // Follows the mode in force: the switch changes it at once, and Save
    // keeps it for the next start.
    bool pendingFullscreen = false;
    // The language: its name in its own language; a click shows the next
    // one at once, and Save keeps it. Absent from older layouts.
    Button languageButton;
    Slider musicSlider;
    Slider effectsSlider;
    ReadingChoices reading;
    // The screen is made for the mouse; a pad moves this focus over it.
    PadPointer padPointer;
    // The size list's state the focus's targets were last taken in.
    int padTargetsOf_ = 0;
    std::string settingsPath = kSettingsPath;

private:
    void ShowFullscreenChoice();
    // Alt+Enter or a refused mode may leave a mode other than the toggle's.
    void FollowFullscreen();
    void ShowLanguage();
    void NextLanguage();
};

extern OptionsScreen gOptionsScreen;
