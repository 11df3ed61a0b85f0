#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/XmlFile.h"
#include "ui/Button.h"
#include "ui/ButtonMenu.h"

// One content index on offer: its file name without the extension, and its
// path.
struct ModEntry {
    std::string name;
    std::string path;
};

// Pages of content packs: the game's own content first, then every mod file
// of the mod folder. Choosing one makes it the content index the next game
// is built from.
class ModsMenu {
public:
    // Reads the "mod" layout, then lists the mod folder.
    void LoadLayout(const XmlNode* node);
    void Scan();
    void Draw() const;
    // True when a pack was chosen (the content index in use is then set).
    bool HandleEvent(const SDL_Event& event);
    uint16_t PageCount() const { return static_cast<uint16_t>(pages.size()); }

    std::string background;
    // Normal, pressed and hover image of an entry's button.
    std::array<std::string, 3> slotImages;
    std::string clickSound;
    // Four columns from (gridX, gridY), a cell every (gridW, gridH).
    int16_t gridX = 0;
    int16_t gridY = 0;
    uint16_t gridW = 0;
    uint16_t gridH = 0;
    // Where an entry's name goes inside its cell.
    int16_t nameX = 0;
    int16_t nameY = 0;
    uint16_t nameFont = 0;
    Color nameColour;
    Button prevButton;
    Button nextButton;
    std::vector<ModEntry> mods;
    std::vector<ButtonMenu> pages;
    uint16_t page = 0;
    uint16_t perPage = 12;

private:
    void Add(ModEntry entry);
    int16_t CellX(size_t k) const { return static_cast<int16_t>(gridX + (k % 4) * gridW); }
    int16_t CellY(size_t k) const { return static_cast<int16_t>(gridY + (k / 4) * gridH); }
};
