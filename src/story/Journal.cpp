/*
 * Keeps the player's quests and draws them as a row of tabs above a list of entries. Loading the
 * layout comes first, because adding a quest copies the tab images and position from it. Quests
 * and tabs are parallel lists, so one index names both; the selection, the newest quest and the
 * first tab in the row are such indexes. Events move the selection, and the row then scrolls to
 * follow it, both before input is tested and while drawing. Saving writes quests with their
 * entries, and loading replays them through the same path that adds new ones.
 */
#include "story/Journal.h"

#include <algorithm>
#include <cstdint>

#include "core/ReadingSettings.h"
#include "engine/ImageCache.h"
#include "engine/InputEvent.h"
#include "engine/MousePosition.h"
#include "engine/TextCache.h"
#include "engine/Translation.h"
#include "engine/XmlReaders.h"
#include "engine/XmlWriter.h"

// A file that doesn't load or has no "objectives" root leaves the layout untouched, and a missing
// section skips only its own fields.
void Journal::Load(const std::string& path) {
    XmlFile file;
    if (!file.Load(path)) return;
    const XmlNode* root = file.Root("objectives");
    if (root == nullptr) return;
    if (const XmlNode* node = RequireChild(root, "bg")) {
        LoadStr(bg, "img", node);
        LoadXY(bgX, bgY, node);
        headings.LoadEach(node, "heading");
    }
    if (const XmlNode* node = RequireChild(root, "text")) {
        LoadXY(textX, textY, node);
        LoadNum(textInc, "inc", node);
        LoadNum(textFont, "font", node);
        // Without a box of its own the text keeps the background's margins.
        float panelW = 0, panelH = 0;
        gImageCache.Size(bg, panelW, panelH);
        // The width loses the left margin twice, the height only the top one. A background 600 by
        // 400 at 100, 50 with text at 130, 90 gives 600 - 2 * 30 = 540 wide and 400 - 40 = 360
        // high.
        textW = static_cast<int16_t>(static_cast<int32_t>(panelW) - 2 * (textX - bgX));
        textH = static_cast<int16_t>(static_cast<int32_t>(panelH) - (textY - bgY));
        // Set before the optional "line" is read, so wrapped lines fall back to the spacing
        // between entries.
        textLine = textInc;
        LoadNum(textW, "w", node, false);
        LoadNum(textH, "h", node, false);
        LoadNum(textLine, "line", node, false);
        // A box of no size (a background too small to hold the text) sets
        // no limit rather than a letter a line.
        if (textW <= 0) textW = INT16_MAX;
        if (textH <= 0) textH = INT16_MAX;
        if (const XmlNode* active = RequireChild(node, "active")) {
            LoadColor(activeColor, active);
        }
        if (const XmlNode* done = RequireChild(node, "done")) {
            LoadColor(doneColor, done);
        }
    }
    if (const XmlNode* node = RequireChild(root, "tab")) {
        LoadStr(tabImages[0], "img_b", node);
        LoadStr(tabImages[1], "img_s", node);
        LoadStr(tabImages[2], "img_h", node);
        LoadXY(tabX, tabY, node);
        LoadNum(tabFont, "font", node);
        LoadNum(tabInc, "inc", node);
        // Cleared first since "w" is optional: 0 means a row without limit, which never scrolls
        // and shows no arrows.
        tabRowW = 0;
        LoadNum(tabRowW, "w", node, false);
        LoadColor(tabColor, node);
        LoadColor(tabSelectedColor, node, "r_s", "g_s", "b_s");
        tabAlign = 0;
        LoadNum(tabAlign, "align", node, false);
    }
    closeButton.Load(root->first_node("close"));
}

const Quest* Journal::Find(const std::string& title) const {
    for (const Quest& quest : quests_) {
        if (quest.title == title) return &quest;
    }
    return nullptr;
}

// A known title gains an entry at its end; a new one gets a quest and a tab, pushed together so
// their indexes stay equal. Either way that quest becomes the newest, but the selection doesn't
// move.
void Journal::AddEntry(const std::string& title, const std::string& text) {
    for (size_t i = 0; i < quests_.size(); ++i) {
        if (quests_[i].title == title) {
            quests_[i].entries.push_back(text);
            newest_ = i;
            return;
        }
    }
    newest_ = quests_.size();
    quests_.push_back(Quest{title, {text}});
    Button& tab = tabs.buttons.emplace_back();
    tab.visible = true;
    tab.imgNormal = tabImages[0];
    tab.imgPressed = tabImages[1];
    tab.imgHover = tabImages[2];
    const int32_t n = static_cast<int32_t>(tabs.buttons.size()) - 1;
    // The place in an unscrolled row; PlaceTabs shifts it once the row has scrolled.
    tab.x = static_cast<int16_t>(tabX + n * tabInc);
    tab.y = tabY;
    const Texture& pressed = gImageCache.GetImage(tabImages[1]);
    tab.w = static_cast<uint16_t>(pressed.w);
    tab.h = static_cast<uint16_t>(pressed.h);
    const Texture& normal = gImageCache.GetImage(tabImages[0]);
    tab.caption.Set(title, static_cast<int16_t>(tab.x + static_cast<int32_t>(normal.w) / 2),
                    static_cast<int16_t>(tab.y + static_cast<int32_t>(normal.h) / 2), tabColor,
                    tabSelectedColor, tabFont, tabAlign);
    tab.caption.translate = true;  // the quest's title, as the story names it
}

void Journal::ShowNewest() {
    // With no quests the newest index is 0 and fails this test, so the selection is left alone.
    if (newest_ < quests_.size()) selected = static_cast<uint16_t>(newest_);
}

// Walks back from the newest entry, adding heights until the next one would overflow the box, and
// returns the index of the oldest that fits. With a box of 100, an entry step of 20 and a line
// step of 15, three-line entries take 20 + 2 * 15 = 50, so the last two show. Every entry needs at
// least one line here, which Draw sees to.
size_t Journal::FirstShown(const std::vector<std::vector<std::string>>& lines) const {
    size_t first = lines.size();
    int32_t used = 0;
    while (first > 0) {
        const int32_t height =
            gReadingSettings.Scaled(textInc) +
            static_cast<int32_t>(lines[first - 1].size() - 1) * gReadingSettings.Scaled(textLine);
        // The newest entry shows even when it alone is taller than the box.
        if (first < lines.size() && used + height > textH) break;
        used += height;
        --first;
    }
    return first;
}

size_t Journal::TabsInRow() const {
    if (tabRowW <= 0 || tabInc <= 0) return SIZE_MAX;
    const int32_t tabW = gImageCache.GetImage(tabImages[0]).w;
    // The first tab takes its full width and each further one a step: a row of 500 with tabs of
    // 120 and a step of 100 holds 380 / 100 + 1 = 4. A row too narrow for one tab still holds one.
    return static_cast<size_t>(std::max<int32_t>(1, (tabRowW - tabW) / tabInc + 1));
}

// Scrolls no further than needed to bring the selection into the row, and remembers the result
// even though the method is const. With room for 4 and the row starting at 0, selecting quest 5
// moves the start to 5 - 4 + 1 = 2.
size_t Journal::FirstTab() const {
    const size_t room = TabsInRow();
    if (room >= quests_.size()) return firstTab_ = 0;
    if (selected < firstTab_) firstTab_ = selected;
    if (selected >= firstTab_ + room) firstTab_ = selected - room + 1;
    // Keeps the row full at its end. The subtraction can't wrap, as the early return took the case
    // where everything fits.
    firstTab_ = std::min(firstTab_, quests_.size() - room);
    return firstTab_;
}

void Journal::PlaceTab(Button& tab, size_t index, size_t first) const {
    const Texture& normal = gImageCache.GetImage(tabImages[0]);
    // Signed, because tabs scrolled off to the left have a negative slot.
    const auto slot = static_cast<int32_t>(index) - static_cast<int32_t>(first);
    tab.x = static_cast<int16_t>(tabX + slot * tabInc);
    tab.caption.Set(quests_[index].title, static_cast<int16_t>(tab.x + normal.w / 2),
                    static_cast<int16_t>(tab.y + normal.h / 2), tabColor, tabSelectedColor, tabFont,
                    tabAlign);
    tab.caption.translate = true;
}

void Journal::PlaceTabs() {
    const size_t first = FirstTab(), room = TabsInRow();
    for (size_t i = 0; i < tabs.buttons.size() && i < quests_.size(); ++i) {
        Button& tab = tabs.buttons[i];
        // The first test must come first: the unsigned difference would wrap for tabs before the
        // row.
        tab.visible = i >= first && i - first < room;
        PlaceTab(tab, i, first);
    }
}

SDL_Rect Journal::ArrowRect(bool right) const {
    // In the margins beside the row, as tall as a tab.
    const int16_t tabH = static_cast<int16_t>(gImageCache.GetImage(tabImages[0]).h);
    const int16_t x =
        right ? static_cast<int16_t>(tabX + tabRowW + 2) : static_cast<int16_t>(tabX - 24);
    return SDL_Rect{x, tabY, 22, static_cast<uint16_t>(tabH)};
}

bool Journal::ArrowShows(bool right) const {
    const size_t room = TabsInRow();
    if (room >= quests_.size()) return false;
    const size_t first = FirstTab();
    return right ? first + room < quests_.size() : first > 0;
}

bool Journal::HandleEvent(const SDL_Event& event) {
    // The stored tabs must match the scrolled row before the click is tested against them.
    PlaceTabs();
    const int32_t index = tabs.HandleEvent(event);
    if (index != -1) selected = static_cast<uint16_t>(index);
    const InputEvent pointer = InputEvent::Of(event);
    if (pointer.kind == InputEvent::kPointerDown && pointer.mouseButton == SDL_BUTTON_LEFT) {
        for (const bool right : {false, true}) {
            const SDL_Rect r = ArrowRect(right);
            const int32_t mx = gMousePosition.hoverX, my = gMousePosition.hoverY;
            if (ArrowShows(right) && mx >= r.x && mx < r.x + r.w && my >= r.y && my < r.y + r.h) {
                // The first quest hidden on that side comes into the row.
                const size_t first = FirstTab();
                // Selecting the hidden neighbour is what scrolls the row, by one tab. Going left
                // can't pass below 0, since that arrow shows only when the first tab is above 0.
                selected = static_cast<uint16_t>(right ? first + TabsInRow() : first - 1);
                PlaceTabs();
            }
        }
    }
    // A pad turns from quest to quest with its directions; the tabs are
    // the mouse's.
    const InputEvent in = InputEvent::Of(event);
    if (in.device == InputDevice::kPad && in.AnyPress() && !quests_.empty()) {
        const bool next = in.Has(InputAction::kMenuDown) || in.Has(InputAction::kMenuRight);
        const bool back = in.Has(InputAction::kMenuUp) || in.Has(InputAction::kMenuLeft);
        // The selection stops at either end instead of going round.
        if (next && selected + 1u < quests_.size()) ++selected;
        if (back && selected > 0) --selected;
    }
    return closeButton.HandleEvent(event) == Button::kLeftClick;
}

void Journal::Draw() const {
    gImageCache.GetImage(bg).Draw(bgX, bgY);
    headings.Draw();
    const size_t first = FirstTab(), room = TabsInRow();
    for (size_t i = 0; i < tabs.buttons.size(); ++i) {
        if (i < first || i - first >= room) continue;
        // A copy, so that placing and pressing it for drawing leaves the stored button as it was.
        Button tab = tabs.buttons[i];
        if (i < quests_.size()) PlaceTab(tab, i, first);
        // The quest on show keeps its tab pressed, so the player sees which
        // one the entries belong to.
        if (i == selected) tab.pressed = true;
        tab.Draw();
    }
    for (const bool right : {false, true}) {
        if (!ArrowShows(right)) continue;
        const SDL_Rect r = ArrowRect(right);
        gTextCache.DrawText(static_cast<int16_t>(r.x + r.w / 2),
                            static_cast<int16_t>(r.y + r.h / 2), tabSelectedColor, tabFont, 1,
                            right ? "›" : "‹");
    }
    if (selected < quests_.size()) {
        const std::vector<std::string>& entries = quests_[selected].entries;
        // At the player's text size, the spacing growing with it.
        const uint16_t font = gTextCache.Sized(textFont, gReadingSettings.textSize);
        const int32_t line = gReadingSettings.Scaled(textLine);
        std::vector<std::vector<std::string>> lines;
        for (const std::string& entry : entries) {
            lines.push_back(gTextCache.Wrap(font, textW, Tr(entry)));
            // Keeps an entry that wraps to nothing one line high; FirstShown subtracts one from
            // the line count.
            if (lines.back().empty()) lines.back().emplace_back();
        }
        int32_t y = textY;
        for (size_t k = FirstShown(lines); k < entries.size(); ++k) {
            const Color color = k + 1 == entries.size() ? activeColor : doneColor;
            for (const std::string& text : lines[k]) {
                gTextCache.DrawText(textX, static_cast<int16_t>(y), color, font, 0, text);
                y += line;
            }
            // The loop already moved down one line step per line, so this swaps the last one for
            // the entry step. The total matches the height FirstShown counted: three lines at 15
            // plus 20 - 15 make 50.
            y += gReadingSettings.Scaled(textInc) - line;
        }
    }
    closeButton.Draw();
}

void Journal::Clear() {
    quests_.clear();
    tabs.buttons.clear();
    // The hovered index would otherwise point at a removed tab.
    tabs.hoverIndex = -1;
    selected = 0;
    newest_ = 0;
    firstTab_ = 0;
}

void Journal::Save(XmlWriter& writer, XmlNode* saveElement) const {
    for (const Quest& quest : quests_) {
        XmlNode* node = writer.Add(saveElement, "quest");
        writer.Attr(node, "title", quest.title);
        // The newest index is valid here, as the loop body runs only when quests exist and they
        // are only removed all at once.
        if (&quest == &quests_[newest_]) writer.Attr(node, "newest", "true");
        for (const std::string& entry : quest.entries) writer.Add(node, "info", entry);
    }
}

// Adds to whatever quests are present, so an empty journal has to be ensured beforehand. A quest
// without entries isn't restored.
void Journal::LoadSave(const XmlNode* saveElement) {
    if (saveElement == nullptr) return;
    int32_t newest = -1;
    for (const XmlNode* quest = saveElement->first_node("quest"); quest != nullptr;
         quest = quest->next_sibling("quest")) {
        const std::string title = Read<std::string>(quest, "title", "", false);
        for (const XmlNode* info = quest->first_node("info"); info != nullptr;
             info = info->next_sibling("info")) {
            AddEntry(title, NodeText(info));
        }
        if (Read<bool>(quest, "newest", false, false) && !quests_.empty()) {
            // Noted right after this quest's entries, because adding those of later quests moves
            // the newest index on.
            newest = static_cast<int32_t>(newest_);
        }
    }
    // Saves from before the mark: the quest read last stands for the newest.
    if (newest >= 0) newest_ = static_cast<size_t>(newest);
}
