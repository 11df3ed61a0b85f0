#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/XmlFile.h"
#include "ui/Button.h"
#include "ui/ButtonMenu.h"

// A list shown as pages of buttons in a grid of four columns, twelve to a
// page, with arrows to page through it. The screen that owns it keeps the
// entries; entry n is the n-th cell added.
class PagedGrid {
public:
    // The cell pictures ("img_b", "img_s", "img_h"), the optional "click"
    // sound and the grid ("x", "y" of the first cell, "w", "h" from one cell
    // to the next) from the attributes of `cells`.
    void LoadCells(const XmlNode* cells);
    // The "prev" and "next" arrows, children of `node`.
    void LoadArrows(const XmlNode* node);

    // No cells, one empty page; the page on show is kept for Finish.
    void Clear();
    // The cell of the next entry, on a new page only when the last is full.
    void Add();
    // Once every cell is added: keyboard order on every page, and the page
    // on show brought back to the last one when there are fewer now.
    void Finish();

    // The arrows, and the release of either paging key, turn the page; then
    // the current page's buttons answer. The entry picked, or -1.
    int32_t HandleEvent(const SDL_Event& event);
    using DrawCell = std::function<void(size_t entry, int16_t x, int16_t y, bool lit)>;
    // The current page's buttons, `cell` for each of its entries at its
    // cell's corner (lit when under the pointer or chosen by the keys), then
    // the arrows that lead somewhere.
    void Draw(const DrawCell& cell) const;
    // Nothing lit or pressed on any page: the grid opens fresh next time.
    void ClearHighlights();

    uint16_t PageCount() const { return static_cast<uint16_t>(pages.size()); }
    int16_t CellX(size_t k) const { return static_cast<int16_t>(gridX + (k % 4) * gridW); }
    int16_t CellY(size_t k) const { return static_cast<int16_t>(gridY + (k / 4) * gridH); }

    std::vector<ButtonMenu> pages;
    uint16_t page = 0;
    uint16_t perPage = 12;
    Button prevButton;
    Button nextButton;
    // Normal, pressed and hover picture of a cell.
    std::array<std::string, 3> slotImages;
    std::string clickSound;
    int16_t gridX = 0;
    int16_t gridY = 0;
    uint16_t gridW = 0;
    uint16_t gridH = 0;
};
