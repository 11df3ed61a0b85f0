#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/XmlFile.h"
#include "screens/LetterGrid.h"
#include "ui/Button.h"
#include "ui/ButtonMenu.h"
#include "ui/ImageElement.h"
#include "ui/LabelList.h"
#include "ui/TextElement.h"
#include "ui/TextInput.h"

// The menu over a paused game: save under a name (a ready one, typed or
// picked from the letters on screen), load, options, help, quit to the main
// menu, resume. Escape resumes from the menu and backs out of each of its
// screens to the menu. A question (replace a save? leave unsaved play?)
// takes the screen until it is answered.
class PauseMenu {
public:
    // Screens.
    static constexpr int32_t kMenu = 0, kSaveName = 1, kOptions = 2, kHelp = 3, kQuestion = 4;
    // What the game is asked to do. kSave and kQuit come first; once the
    // game has asked the player (AskBeforeSaving, AskBeforeQuitting), a yes
    // gives kSaveOver or kQuitUnsaved.
    static constexpr int32_t kStay = 0, kSave = 1, kQuit = 3, kResume = 4, kBrowseSaves = 5,
                             kSaveOver = 6, kQuitUnsaved = 7;

    // Reads the "pause" element of the heads-up display's layout.
    void Load(const XmlNode* node);
    // Lights the button under the pointer as the menu comes up.
    void Open();
    // The name the save box offers when it opens (the place and the time).
    void SetReadyName(const std::string& name) { readyName_ = name; }
    // Puts the question to the player: a save of this name exists.
    void AskBeforeSaving(const std::string& name);
    // Puts the question to the player: play since the last save is lost.
    void AskBeforeQuitting();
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
    LetterGrid letters;
    // The question's background, its text and its two buttons (yes, no).
    ImageElement questionBackground;
    TextElement questionText;
    ButtonMenu questionMenu;
    TextElement saveFailedNotice;
    bool saveFailed = false;
    // The time played so far, given as the menu opens, and where it shows
    // ("{time}" in the text); the notice above takes its place while it shows.
    TextElement playedText;
    uint32_t playTime = 0;

private:
    int32_t HandleMenu(const SDL_Event& event);
    int32_t HandleSaveName(const SDL_Event& event);
    int32_t HandleQuestion(const SDL_Event& event);
    void OpenSaveBox();
    // Gives the save box the letter grid's choice; true when it was Done.
    bool ChooseLetter();
    void Ask(const std::string& text, int32_t yes);
    // What a question asked about, given back on yes.
    int32_t answerYes_ = kStay;
    std::string readyName_;
    // The layout's own text for the box, for a game that offers no name.
    std::string layoutName_;
    // The ready name shows until the player changes it: the first letter
    // typed or picked replaces it whole, Delete takes it all.
    bool readyShown_ = false;

    // Keys pressed while the save box was open. Only the release of one of
    // them may confirm the name: the release of the key that picked Save
    // must not save at once under the name the box still holds.
    std::vector<int32_t> keysDownInBox_;
    // Keys whose press the letters took: their release does nothing else.
    std::vector<int32_t> gridKeys_;
};
