#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/XmlFile.h"
#include "ui/LabelList.h"
#include "ui/PagedGrid.h"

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
    uint16_t PageCount() const { return grid.PageCount(); }

    std::string background;
    // The screen's heading and the line under the packs.
    LabelList headings;
    // Where an entry's name goes inside its cell.
    int16_t nameX = 0;
    int16_t nameY = 0;
    uint16_t nameFont = 0;
    Color nameColour;
    // The pages of entry buttons and their arrows.
    PagedGrid grid;
    std::vector<ModEntry> mods;

private:
    void Add(ModEntry entry);
};
