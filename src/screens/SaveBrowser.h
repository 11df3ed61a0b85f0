#pragma once

#include <SDL.h>

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "engine/XmlFile.h"
#include "ui/ButtonCaption.h"
#include "ui/LabelList.h"
#include "ui/PagedGrid.h"

// One saved game as the browser lists it.
struct SaveInfo {
    std::string name;        // the file name without its extension
    std::string location;    // the name of the place it was saved in
    int32_t difficulty = 0;  // as the game will play it
    std::string time;        // when it was written, local time
    uint32_t playTime = 0;   // milliseconds played
    std::string kind;        // "auto", "quick" or empty, as the save's header says
    std::string path;
    std::string pack;          // the content pack it belongs to; empty when it does not say
    std::string packLabel;     // what that pack is called
    bool damaged = false;      // not XML, or not a saved game: nothing to load
    bool otherPack = false;    // of another pack than the one chosen
    bool packMissing = false;  // of a pack that is not installed
    // Whether loading it can give a game.
    bool Loadable() const { return !damaged && !packMissing; }
};

// The saved games of the save folder as pages of slots, newest first, twelve
// to a page in four columns. One browser serves the whole program: the main
// menu's Load and Continue, the pause menu and the game-over screen.
class SaveBrowser {
public:
    // The word a slot shows for a difficulty as the game plays it: above
    // Hard everything is Insane.
    static std::string DifficultyWord(int32_t difficulty);
    // What a slot's location text says: the level, with the pack's name
    // after it when the save is of another pack than the one chosen, the
    // pack it needs when that is not installed, or that it is damaged.
    static std::string LocationText(const SaveInfo& info);
    // What a slot's name says: the player's own name for the save, or what
    // the game's own saves are (an autosave, the quick save).
    static std::string CardName(const SaveInfo& info);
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
    // Picks the newest save that can be loaded, for Continue; false when
    // there is none. A damaged newer one is passed over.
    bool Newest();
    // Whether Continue has a save to load.
    bool HasLoadable() const;
    // The path of the save last picked.
    const std::string& Picked() const { return picked_; }
    size_t Count() const { return saves.size(); }
    uint16_t PageCount() const { return grid.PageCount(); }

    std::vector<SaveInfo> saves;
    // The pages of slots and their arrows.
    PagedGrid grid;
    // The screen's heading.
    LabelList headings;
    // Placed inside a slot, each drawn as its prefix and the value.
    ButtonCaption nameText;
    ButtonCaption locationText;
    ButtonCaption difficultyText;
    ButtonCaption timeText;
    // Optional: the time played, drawn as its text with the time for
    // "{time}" (the template is kept apart, so it is not drawn as a prefix).
    ButtonCaption playedText;
    std::string playedTemplate;

private:
    std::string picked_;
};

// The program-wide browser.
extern SaveBrowser gSaveBrowser;
