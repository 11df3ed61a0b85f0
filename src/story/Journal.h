#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/XmlFile.h"
#include "story/JournalAccess.h"
#include "ui/Button.h"
#include "ui/ButtonMenu.h"
#include "ui/LabelList.h"

class XmlWriter;

// One thing the player was asked to do, and what was learnt of it since.
struct Quest {
    std::string title;
    std::vector<std::string> entries;  // oldest first, never empty
};

// The objectives journal: a tab per quest, in the order the quests came,
// and the entries of the chosen one, the newest in its own colour.
class Journal : public JournalAccess {
public:
    // Reads the layout: root "objectives".
    void Load(const std::string& path);
    // Adds `text` to the quest titled exactly `title`, creating the quest
    // and its tab when it is new. The tab shown stays as it was until the
    // journal is opened again.
    void AddEntry(const std::string& title, const std::string& text) override;
    // Shows the quest that was written in last: what the player opens the
    // journal for is nearly always what just happened.
    void ShowNewest();
    // True when the close button was clicked.
    bool HandleEvent(const SDL_Event& event);
    void Draw() const;
    // Forgets every quest.
    void Clear();

    // One "quest" element per quest, each holding its entries as "info".
    void Save(XmlWriter& writer, XmlNode* saveElement) const;
    void LoadSave(const XmlNode* saveElement);

    const std::vector<Quest>& Quests() const { return quests_; }
    const Quest* Find(const std::string& title) const;

    std::string bg;
    // The words written over the background: its title and headings.
    LabelList headings;
    int16_t bgX = 0, bgY = 0;
    int16_t textX = 0, textY = 0, textInc = 0;
    // The entries' box: lines wrap at textW pixels, lines of one entry are
    // textLine apart, and what does not fit in textH leaves out the oldest.
    int16_t textW = 0, textH = 0, textLine = 0;
    uint16_t textFont = 0;
    Color activeColor{255, 255, 255, 0};
    Color doneColor{0, 0, 0, 0};
    std::array<std::string, 3> tabImages;  // normal, pressed, hovered
    int16_t tabX = 0, tabY = 0, tabInc = 0;
    // The width of the row of tabs; 0 for no limit. When more quests than
    // fit have come, the row shows a window of them around the one on show,
    // with an arrow at each end that has more behind it.
    int16_t tabRowW = 0;
    uint16_t tabFont = 0;
    Color tabColor{255, 255, 255, 0};
    Color tabSelectedColor{0, 0, 0, 0};
    int32_t tabAlign = 0;
    Button closeButton;
    ButtonMenu tabs;
    uint16_t selected = 0;

private:
    // The first entry of `entries` that fits the box with all after it.
    size_t FirstShown(const std::vector<std::vector<std::string>>& lines) const;
    // How many tabs the row holds, and the first one it shows: the window
    // moves only as far as it must to keep the quest on show in it.
    size_t TabsInRow() const;
    size_t FirstTab() const;
    // Puts quest `index`'s tab in its place in a row that starts at `first`,
    // its caption with it.
    void PlaceTab(Button& tab, size_t index, size_t first) const;
    // Places the tabs of the window and hides the others.
    void PlaceTabs();
    // The arrows at the row's ends: where each is, and whether it shows.
    SDL_Rect ArrowRect(bool right) const;
    bool ArrowShows(bool right) const;

    std::vector<Quest> quests_;
    size_t newest_ = 0;
    mutable size_t firstTab_ = 0;
};
