/*
 * Lists the content packs on offer and writes the path of the one picked into
 * gResourcePaths.modCurrent. Scan fills two lists in step, a cell in grid and an entry in mods, so
 * the number grid gives for a press or a drawn cell is also the place in mods.
 */
#include "menus/ModsMenu.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/GameFolders.h"
#include "core/ResourcePaths.h"
#include "engine/ImageCache.h"
#include "engine/TextCache.h"
#include "engine/XmlReaders.h"

namespace fs = std::filesystem;

// The packs are listed even when the layout node is missing.
void ModsMenu::LoadLayout(const XmlNode* node) {
    if (NodeValid(node)) {
        LoadStr(background, "bg", node);
        headings.LoadEach(node, "heading");
        grid.LoadCells(node);
        LoadNum(nameFont, "font", node);
        LoadColor(nameColour, node);
        if (const XmlNode* name = RequireChild(node, "name")) {
            LoadNum(nameX, "x", name);
            LoadNum(nameY, "y", name);
        }
        grid.LoadArrows(node);
    }
    Scan();
}

void ModsMenu::Scan() {
    mods.clear();
    grid.Clear();
    grid.page = 0;
    // The game's own content comes first, so a player can always go back
    // to it after trying a mod.
    Add({fs::path(kDefaultContentIndex).stem().string(), kDefaultContentIndex});

    // The packs that come with the game, then the player's own (an
    // installed game keeps those in the player's data folder).
    for (const std::string& folder : {gResourcePaths.modPath, gGameFolders.PlayerModDir()}) {
        // Gathered and sorted folder by folder, as a directory is read in no set order; sorting
        // both together would mix the player's packs among the game's.
        std::vector<fs::path> found;
        std::error_code ec;
        const fs::path dir(folder);
        if (folder.empty() || !fs::is_directory(dir, ec)) continue;
        // With error codes in place of exceptions, a folder that fails partway ends its own
        // listing and keeps what was found.
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code fileError;
            if (!it->is_regular_file(fileError)) continue;
            // Compared exactly, so an extension in another letter case is passed over.
            if (it->path().extension().string() != gResourcePaths.modExt) continue;
            found.push_back(it->path());
        }
        std::sort(found.begin(), found.end());
        for (const fs::path& path : found) Add({path.stem().string(), path.string()});
    }
    grid.Finish();
}

// The one place either list grows, which keeps their numbering the same.
void ModsMenu::Add(ModEntry entry) {
    grid.Add();
    mods.push_back(std::move(entry));
}

bool ModsMenu::HandleEvent(const SDL_Event& event) {
    const int32_t entry = grid.HandleEvent(event);
    if (entry < 0 || static_cast<size_t>(entry) >= mods.size()) return false;
    gResourcePaths.modCurrent = mods[static_cast<size_t>(entry)].path;
    return true;
}

void ModsMenu::Draw() const {
    gImageCache.GetImage(background).Draw(0, 0);
    headings.Draw();
    grid.Draw([this](size_t entry, int16_t x, int16_t y, bool) {
        if (entry >= mods.size()) return;
        gTextCache.DrawText(static_cast<int16_t>(x + nameX), static_cast<int16_t>(y + nameY),
                            nameColour, nameFont, 0, mods[entry].name);
    });
}
