#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/XmlFile.h"
#include "ui/Button.h"
#include "ui/ButtonMenu.h"
#include "ui/ImageElement.h"
#include "ui/LabelList.h"
#include "ui/TextElement.h"
#include "ui/TextInput.h"

// The menu over a paused game: save under a typed name, load, options, help,
// quit to the main menu, resume. Escape resumes from the menu and backs out
// of each of its screens to the menu.
class PauseMenu {
public:
    // Screens.
    static constexpr int32_t kMenu = 0, kSaveName = 1, kOptions = 2, kHelp = 3;
    // What the game is asked to do.
    static constexpr int32_t kStay = 0, kSave = 1, kQuit = 3, kResume = 4, kBrowseSaves = 5;

    // Reads the "pause" element of the heads-up display's layout.
    void Load(const XmlNode* node);
    // Lights the button under the pointer as the menu comes up.
    void Open();
    int32_t HandleEvent(const SDL_Event& event);
    void Draw() const;
    // A frame while it shows, for its text boxes.
    void Update();
    const std::string& SaveNameText() const { return saveName.GetText(); }
    // The last save did not reach the disk: the menu says so until the
    // player picks something.
    void ShowSaveFailed() { saveFailed = true; }

    int32_t screen = kMenu;
    ImageElement background;
    // The words written over the background: its title and headings.
    LabelList headings;
    // Save, Load, Options, Help, Quit to the main menu, Resume, in that order.
    ButtonMenu menu;
    Button backButton;
    TextInput saveName;
    ImageElement saveBackground;
    LabelList saveHeadings;
    TextElement saveFailedNotice;
    bool saveFailed = false;

private:
    int32_t HandleMenu(const SDL_Event& event);
    int32_t HandleSaveName(const SDL_Event& event);

    // Keys pressed while the save box was open. Only the release of one of
    // them may confirm the name: the release of the key that picked Save
    // must not save at once under the name the box still holds.
    std::vector<int32_t> keysDownInBox_;
};
