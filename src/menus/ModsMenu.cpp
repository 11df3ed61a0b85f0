#include "menus/ModsMenu.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/ResourcePaths.h"
#include "engine/ImageCache.h"
#include "engine/KeyBindings.h"
#include "engine/TextCache.h"
#include "engine/XmlReaders.h"

namespace fs = std::filesystem;

namespace {

bool KeyUp(const SDL_Event& event, int binding) {
    return event.type == SDL_KEYUP && gKeyBindings.Matches(binding, event.key.keysym.sym);
}

}  // namespace

void ModsMenu::LoadLayout(const XmlNode* node) {
    if (NodeValid(node)) {
        LoadStr(background, "bg", node);
        LoadStr(slotImages[0], "img_b", node);
        LoadStr(slotImages[1], "img_s", node);
        LoadStr(slotImages[2], "img_h", node);
        LoadStr(clickSound, "click", node, false);
        LoadNum(nameFont, "font", node);
        LoadColor(nameColour, node);
        LoadNum(gridX, "x", node);
        LoadNum(gridY, "y", node);
        LoadNum(gridW, "w", node);
        LoadNum(gridH, "h", node);
        if (const XmlNode* name = RequireChild(node, "name")) {
            LoadNum(nameX, "x", name);
            LoadNum(nameY, "y", name);
        }
        prevButton.Load(node->first_node("prev"));
        nextButton.Load(node->first_node("next"));
    }
    Scan();
}

void ModsMenu::Scan() {
    mods.clear();
    pages.clear();
    page = 0;
    // The game's own content comes first, so a player can always go back
    // to it after trying a mod.
    Add({fs::path(kDefaultContentIndex).stem().string(), kDefaultContentIndex});

    std::error_code ec;
    const fs::path dir(gResourcePaths.modPath);
    std::vector<fs::path> found;
    if (fs::is_directory(dir, ec)) {
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code fileError;
            if (!it->is_regular_file(fileError)) continue;
            if (it->path().extension().string() != gResourcePaths.modExt) continue;
            found.push_back(it->path());
        }
    }
    std::sort(found.begin(), found.end());
    for (const fs::path& path : found) Add({path.stem().string(), path.string()});
    for (ButtonMenu& menu : pages) menu.EnableKeyboard();
}

void ModsMenu::Add(ModEntry entry) {
    // A new page only when an entry needs one: a full last page is not
    // followed by an empty one.
    if (pages.empty() || pages.back().buttons.size() >= perPage) pages.emplace_back();
    const size_t k = pages.back().buttons.size();
    Button& button = pages.back().buttons.emplace_back();
    const Texture& normal = gImageCache.GetImage(slotImages[0]);
    button.x = CellX(k);
    button.y = CellY(k);
    button.w = static_cast<uint16_t>(normal.w);
    button.h = static_cast<uint16_t>(normal.h);
    button.imgNormal = slotImages[0];
    button.imgPressed = slotImages[1];
    button.imgHover = slotImages[2];
    button.clickSound = clickSound;
    button.visible = true;
    mods.push_back(std::move(entry));
}

bool ModsMenu::HandleEvent(const SDL_Event& event) {
    if (pages.empty()) return false;
    if (page > 0 && (prevButton.HandleEvent(event) == Button::kLeftClick ||
                     KeyUp(event, KeyBindings::kAttack1))) {
        --page;
    }
    if (page + 1 < PageCount() && (nextButton.HandleEvent(event) == Button::kLeftClick ||
                                   KeyUp(event, KeyBindings::kAttack2))) {
        ++page;
    }
    const int32_t index = pages[page].HandleEvent(event);
    if (index < 0) return false;
    const size_t entry = static_cast<size_t>(page) * perPage + static_cast<size_t>(index);
    if (entry >= mods.size()) return false;
    gResourcePaths.modCurrent = mods[entry].path;
    return true;
}

void ModsMenu::Draw() const {
    gImageCache.GetImage(background).Draw(0, 0);
    if (pages.empty()) return;
    pages[page].Draw();
    const size_t first = static_cast<size_t>(page) * perPage;
    for (size_t k = 0; k < pages[page].buttons.size() && first + k < mods.size(); ++k) {
        gTextCache.DrawText(static_cast<int16_t>(CellX(k) + nameX),
                            static_cast<int16_t>(CellY(k) + nameY), nameColour, nameFont, 0,
                            mods[first + k].name);
    }
    if (page > 0) prevButton.Draw();
    if (page + 1 < PageCount()) nextButton.Draw();
}
