#include "screens/SaveBrowser.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>
#include <utility>

#include "core/ResourcePaths.h"
#include "engine/ImageCache.h"
#include "engine/KeyBindings.h"
#include "engine/TextCache.h"
#include "engine/XmlReaders.h"

namespace fs = std::filesystem;

SaveBrowser gSaveBrowser;

namespace {

bool KeyUp(const SDL_Event& event, int binding) {
    return event.type == SDL_KEYUP && gKeyBindings.Matches(binding, event.key.keysym.sym);
}

std::time_t ToTimeT(fs::file_time_type time) {
    return std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(time));
}

// Only the root's level and difficulty are wanted; a file that cannot be
// read still gets its slot, with both left empty.
void ReadHeader(SaveInfo& info) {
    XmlFile file(info.path);
    if (!file.Loaded()) return;
    const XmlNode* root = file.Root("save");
    if (root == nullptr) return;
    LoadStr(info.location, "loc", root);
    LoadStr(info.difficulty, "diff", root);
}

}  // namespace

std::string SaveBrowser::DifficultyWord(const std::string& difficulty) {
    if (difficulty == "0") return "Easy";
    if (difficulty == "1") return "Normal";
    if (difficulty == "2") return "Hard";
    return "Insane";
}

std::string SaveBrowser::DateText(std::time_t when) {
    std::tm local{};
    if (localtime_r(&when, &local) == nullptr) return "";
    char text[64];
    const size_t n = std::strftime(text, sizeof text, "%d %b %Y %H:%M", &local);
    return std::string(text, n);
}

void SaveBrowser::LoadLayout(const XmlNode* node) {
    if (NodeValid(node)) {
        prevButton.Load(node->first_node("prev"));
        nextButton.Load(node->first_node("next"));
        if (const XmlNode* slot = RequireChild(node, "slot")) {
            LoadStr(slotImages[0], "img_b", slot);
            LoadStr(slotImages[1], "img_s", slot);
            LoadStr(slotImages[2], "img_h", slot);
            LoadStr(clickSound, "click", slot, false);
            LoadNum(gridX, "x", slot);
            LoadNum(gridY, "y", slot);
            LoadNum(gridW, "w", slot);
            LoadNum(gridH, "h", slot);
            nameText.Load(slot->first_node("name"));
            locationText.Load(slot->first_node("loc"));
            difficultyText.Load(slot->first_node("diff"));
            timeText.Load(slot->first_node("time"));
        }
    }
    Refresh();
}

void SaveBrowser::Refresh() {
    saves.clear();
    pages.assign(1, ButtonMenu{});
    pages.front().keyboard = true;

    std::error_code ec;
    const fs::path dir(gResourcePaths.saveDir);
    std::vector<std::pair<fs::file_time_type, fs::path>> found;
    if (fs::is_directory(dir, ec)) {
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code fileError;
            if (!it->is_regular_file(fileError)) continue;
            if (it->path().extension().string() != gResourcePaths.saveExt) continue;
            // Each time is read once: a file written during the sort must
            // not change the order under it.
            const fs::file_time_type time = it->last_write_time(fileError);
            if (fileError) continue;
            found.emplace_back(time, it->path());
        }
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [time, path] : found) {
        SaveInfo info;
        info.name = path.stem().string();
        // The folder as the settings give it, so the path reads as the
        // player's own ("save/name.tbk").
        info.path = gResourcePaths.saveDir + path.filename().string();
        info.time = DateText(ToTimeT(time));
        ReadHeader(info);
        saves.push_back(std::move(info));
        AddSlot();
    }
    for (ButtonMenu& menu : pages) menu.EnableKeyboard();
    if (page >= PageCount()) page = static_cast<uint16_t>(PageCount() - 1);
}

void SaveBrowser::AddSlot() {
    if (pages.back().buttons.size() >= perPage) {
        pages.emplace_back();
        pages.back().keyboard = true;
    }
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
}

bool SaveBrowser::HandleEvent(const SDL_Event& event) {
    // Nothing listed yet: a browser that was never refreshed.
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
    if (entry >= saves.size()) return false;
    // The browser opens fresh next time, with nothing lit from this pick.
    for (ButtonMenu& menu : pages) {
        menu.ClearHover();
        for (Button& button : menu.buttons) button.pressed = false;
    }
    picked_ = saves[entry].path;
    return true;
}

void SaveBrowser::Draw() const {
    if (pages.empty()) return;
    const ButtonMenu& menu = pages[page];
    menu.Draw();
    const size_t first = static_cast<size_t>(page) * perPage;
    for (size_t k = 0; k < menu.buttons.size() && first + k < saves.size(); ++k) {
        const SaveInfo& info = saves[first + k];
        const bool lit = menu.hoverIndex == static_cast<int32_t>(k) || menu.buttons[k].hover;
        const int16_t x = CellX(k), y = CellY(k);
        const auto draw = [&](const ButtonCaption& text, const std::string& value) {
            if (text.enabled) text.DrawOffset(x, y, lit, value);
        };
        // The name box takes more than a slot shows: a long name ends in "...".
        const int32_t nameWidth = menu.buttons[k].w - 2 * nameText.x;
        draw(nameText, gTextCache.Fit(nameText.font, info.name, nameWidth));
        draw(locationText, info.location);
        draw(timeText, info.time);
        draw(difficultyText, DifficultyWord(info.difficulty));
    }
    if (page > 0) prevButton.Draw();
    if (page + 1 < PageCount()) nextButton.Draw();
}

bool SaveBrowser::Newest() {
    if (saves.empty()) return false;
    picked_ = saves.front().path;
    return true;
}
