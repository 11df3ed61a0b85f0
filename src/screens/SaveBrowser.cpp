#include "screens/SaveBrowser.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "core/ContentPack.h"
#include "core/PlayTime.h"
#include "core/ResourcePaths.h"
#include "core/SaveHeader.h"
#include "engine/ImageCache.h"
#include "engine/Placeholders.h"
#include "engine/TextCache.h"
#include "engine/Translation.h"
#include "engine/XmlReaders.h"

namespace fs = std::filesystem;

SaveBrowser gSaveBrowser;

namespace {

// File times count from the file clock's own epoch, so they are moved to the system clock before
// they can become a time_t.
std::time_t ToTimeT(fs::file_time_type time) {
    return std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(time));
}

// The root is read as a loaded game reads it, so the slot shows what the
// game would play; a file that is not a saved game is marked damaged.
void ReadHeader(SaveInfo& info) {
    XmlFile file(info.path);
    const XmlNode* root = file.Loaded() ? file.Root("save") : nullptr;
    if (root == nullptr) {
        info.damaged = true;
        return;
    }
    // Quietly: the list is read again at every look, and what is wrong with
    // a save is said when it is loaded.
    const SaveHeader header = ReadSaveHeader(root, info.path, false);
    info.location = PlaceName(header.level, header.place);
    info.difficulty = header.difficulty;
    info.playTime = header.playTime;
    info.kind = header.kind;
    info.pack = header.pack;
    info.packLabel = PackLabel(header.pack, header.packName);
    // A save that does not say which pack it is of loads into the one in use.
    if (info.pack.empty() || SamePack(info.pack, gResourcePaths.modCurrent)) return;
    const std::optional<std::string> pack = PackToPlay(header.pack, header.packName);
    info.packMissing = !pack;
    info.otherPack = !pack || !SamePack(*pack, gResourcePaths.modCurrent);
}

}  // namespace

std::string SaveBrowser::DifficultyWord(int32_t difficulty) {
    switch (difficulty) {
        case 0:
            return Tr("Easy");
        case 1:
            return Tr("Normal");
        case 2:
            return Tr("Hard");
        default:
            return Tr("Insane");
    }
}

std::string SaveBrowser::LocationText(const SaveInfo& info) {
    if (info.damaged) return Tr("Damaged save");
    if (!info.otherPack) return Tr(info.location);
    // A save that cannot be played here says only what it needs: the
    // level's name and the pack's would not fit on the slot together.
    const std::string& pack = info.packLabel;
    return info.packMissing
               ? Fill(Tr("needs {pack}"), {{"pack", pack}})
               : Fill(Tr("{place} ({pack})"), {{"place", Tr(info.location)}, {"pack", pack}});
}

std::string SaveBrowser::CardName(const SaveInfo& info) {
    if (info.kind == "auto") return Tr("Autosave");
    if (info.kind == "quick") return Tr("Quick save");
    return info.name;
}

std::string SaveBrowser::DateText(std::time_t when) {
    std::tm local{};
    if (localtime_r(&when, &local) == nullptr) return "";
    // The month by the catalogue, not the C library: the game does not
    // depend on the system having the player's locale.
    static constexpr const char* kMonths[] = {
        TrMark("Jan"), TrMark("Feb"), TrMark("Mar"), TrMark("Apr"), TrMark("May"), TrMark("Jun"),
        TrMark("Jul"), TrMark("Aug"), TrMark("Sep"), TrMark("Oct"), TrMark("Nov"), TrMark("Dec")};
    char day[8], year[16], time[8];
    std::strftime(day, sizeof day, "%d", &local);
    std::strftime(year, sizeof year, "%Y", &local);
    std::strftime(time, sizeof time, "%H:%M", &local);
    const int month = local.tm_mon >= 0 && local.tm_mon < 12 ? local.tm_mon : 0;
    // TRANSLATORS: when a game was saved: "05 Mar 2026 09:07".
    return Fill(Tr("{day} {month} {year} {time}"),
                {{"day", day}, {"month", Tr(kMonths[month])}, {"year", year}, {"time", time}});
}

void SaveBrowser::LoadLayout(const XmlNode* node) {
    if (NodeValid(node)) {
        headings.LoadEach(node, "heading");
        grid.LoadArrows(node);
        if (const XmlNode* slot = RequireChild(node, "slot")) {
            grid.LoadCells(slot);
            nameText.Load(slot->first_node("name"));
            locationText.Load(slot->first_node("loc"));
            difficultyText.Load(slot->first_node("diff"));
            timeText.Load(slot->first_node("time"));
            playedText = ButtonCaption{};
            if (const XmlNode* played = slot->first_node("played"); played != nullptr) {
                playedText.Load(played);
                playedTemplate = playedText.text;
                playedText.text.clear();
            }
        }
    }
    Refresh();
}

void SaveBrowser::Refresh() {
    saves.clear();
    grid.Clear();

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
        grid.Add();
    }
    grid.Finish();
}

bool SaveBrowser::HandleEvent(const SDL_Event& event) {
    const int32_t entry = grid.HandleEvent(event);
    if (entry < 0 || static_cast<size_t>(entry) >= saves.size()) return false;
    // The browser opens fresh next time, with nothing lit from this pick.
    grid.ClearHighlights();
    picked_ = saves[static_cast<size_t>(entry)].path;
    return true;
}

void SaveBrowser::Draw() const {
    headings.Draw();
    grid.Draw([this](size_t entry, int16_t x, int16_t y, bool lit) {
        if (entry >= saves.size()) return;
        const SaveInfo& info = saves[entry];
        const auto draw = [&](const ButtonCaption& text, const std::string& value) {
            if (text.enabled) text.DrawOffset(x, y, lit, value);
        };
        // The name box takes more than a slot shows: a long name ends in "...".
        const int32_t nameWidth = gImageCache.GetImage(grid.slotImages[0]).w - 2 * nameText.x;
        draw(nameText, gTextCache.Fit(nameText.font, CardName(info), nameWidth));
        draw(locationText, LocationText(info));
        draw(timeText, info.time);
        // A damaged save has no difficulty to speak of.
        if (!info.damaged) draw(difficultyText, DifficultyWord(info.difficulty));
        if (!info.damaged && playedText.enabled) {
            draw(playedText, Fill(Tr(playedTemplate), {{"time", PlayTimeShown(info.playTime)}}));
        }
    });
}

bool SaveBrowser::Newest() {
    const auto newest = std::find_if(saves.begin(), saves.end(),
                                     [](const SaveInfo& info) { return info.Loadable(); });
    if (newest == saves.end()) return false;
    picked_ = newest->path;
    return true;
}

bool SaveBrowser::HasLoadable() const {
    return std::any_of(saves.begin(), saves.end(),
                       [](const SaveInfo& info) { return info.Loadable(); });
}
