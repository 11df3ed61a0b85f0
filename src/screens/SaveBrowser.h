#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "engine/XmlFile.h"
#include "ui/Button.h"
#include "ui/ButtonCaption.h"
#include "ui/ButtonMenu.h"

// One saved game as the browser lists it.
struct SaveInfo {
    std::string name;        // the file name without its extension
    std::string location;    // the level it was saved in
    std::string difficulty;  // as written in the file
    std::string time;        // when it was written, local time
    std::string path;
};

// The saved games of the save folder as pages of slots, newest first, twelve
// to a page in four columns. One browser serves the whole program: the main
// menu's Load and Continue, the pause menu and the game-over screen.
class SaveBrowser {
public:
    // The word a slot shows for a difficulty as the file writes it.
    static std::string DifficultyWord(const std::string& difficulty);
    // The date a slot shows for a file written at `when`.
    static std::string DateText(std::time_t when);

    // Reads the "load" layout (page arrows, the slot pictures and grid, and
    // the four texts of a slot), then refreshes.
    void LoadLayout(const XmlNode* node);
    // Lists the save folder again. Only regular files with the save
    // extension (exactly, case included) count, so the writer's temporary
    // files, other files and folders never show. The page on show stays,
    // or becomes the last one when there are fewer now.
    void Refresh();
    // True when a save was picked; Picked() then names it.
    bool HandleEvent(const SDL_Event& event);
    // The current page; the caller draws the background and its back button.
    void Draw() const;
    // Picks the newest save for Continue; false when there is none.
    bool Newest();
    // The path of the save last picked.
    const std::string& Picked() const { return picked_; }
    size_t Count() const { return saves.size(); }
    uint16_t PageCount() const { return static_cast<uint16_t>(pages.size()); }

    std::vector<SaveInfo> saves;
    std::vector<ButtonMenu> pages;
    uint16_t page = 0;
    uint16_t perPage = 12;
    Button prevButton;
    Button nextButton;
    // Normal, pressed and hover picture of a slot.
    std::array<std::string, 3> slotImages;
    std::string clickSound;
    // Four columns from (gridX, gridY), a cell every (gridW, gridH).
    int16_t gridX = 0;
    int16_t gridY = 0;
    uint16_t gridW = 0;
    uint16_t gridH = 0;
    // Placed inside a slot, each drawn as its prefix and the value.
    ButtonCaption nameText;
    ButtonCaption locationText;
    ButtonCaption difficultyText;
    ButtonCaption timeText;

private:
    void AddSlot();
    std::string picked_;
    int16_t CellX(size_t k) const { return static_cast<int16_t>(gridX + (k % 4) * gridW); }
    int16_t CellY(size_t k) const { return static_cast<int16_t>(gridY + (k / 4) * gridH); }
};

// The program-wide browser.
extern SaveBrowser gSaveBrowser;
