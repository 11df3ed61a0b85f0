/*
 * Splits a run of entries into ButtonMenus of perPage cells and maps a pick on the current page
 * back to its entry number. Filling goes Clear, Add for each entry, then Finish. Clear can leave
 * page beyond the last page until Finish corrects it, and HandleEvent and Draw index pages by it,
 * so Finish must run before either. The cell pictures have to be named before Add, which sizes
 * each button from the normal one.
 */
#include "ui/PagedGrid.h"

#include "engine/ImageCache.h"
#include "engine/InputEvent.h"
#include "engine/XmlReaders.h"

void PagedGrid::LoadCells(const XmlNode* cells) {
    if (!NodeValid(cells)) return;
    LoadStr(slotImages[0], "img_b", cells);
    LoadStr(slotImages[1], "img_s", cells);
    LoadStr(slotImages[2], "img_h", cells);
    LoadStr(clickSound, "click", cells, false);
    LoadNum(gridX, "x", cells);
    LoadNum(gridY, "y", cells);
    LoadNum(gridW, "w", cells);
    LoadNum(gridH, "h", cells);
}

void PagedGrid::LoadArrows(const XmlNode* node) {
    if (!NodeValid(node)) return;
    prevButton.Load(node->first_node("prev"));
    nextButton.Load(node->first_node("next"));
}

void PagedGrid::Clear() {
    pages.assign(1, ButtonMenu{});
    pages.front().keyboard = true;
}

void PagedGrid::Add() {
    if (pages.empty()) Clear();
    if (pages.back().buttons.size() >= perPage) {
        pages.emplace_back();
        pages.back().keyboard = true;
    }
    const size_t k = pages.back().buttons.size();
    const Texture& normal = gImageCache.GetImage(slotImages[0]);
    pages.back().buttons.push_back(Button::Made(CellX(k), CellY(k), static_cast<uint16_t>(normal.w),
                                                static_cast<uint16_t>(normal.h), slotImages,
                                                clickSound));
}

void PagedGrid::Finish() {
    if (pages.empty()) Clear();
    // The orders list the buttons held at this moment, so they are built only now. With page 4
    // kept and 3 pages left, page becomes 2.
    for (ButtonMenu& menu : pages) menu.EnableKeyboard();
    if (page >= PageCount()) page = static_cast<uint16_t>(PageCount() - 1);
}

int32_t PagedGrid::HandleEvent(const SDL_Event& event) {
    // Nothing listed yet: a grid that was never filled.
    if (pages.empty()) return -1;
    const InputEvent in = InputEvent::Of(event);
    if (page > 0 &&
        (prevButton.HandleEvent(event) == Button::kLeftClick || in.Released(InputAction::kPunch))) {
        --page;
    }
    if (page + 1 < PageCount() &&
        (nextButton.HandleEvent(event) == Button::kLeftClick || in.Released(InputAction::kKick))) {
        ++page;
    }
    // The event that turned the page goes on to the new page's buttons.
    const int32_t index = pages[page].HandleEvent(event);
    if (index < 0) return -1;
    // Button 3 on page 2, with 12 to a page, is entry 27.
    return static_cast<int32_t>(page * perPage + index);
}

void PagedGrid::Draw(const DrawCell& cell) const {
    if (pages.empty()) return;
    const ButtonMenu& menu = pages[page];
    menu.Draw();
    const size_t first = static_cast<size_t>(page) * perPage;
    for (size_t k = 0; k < menu.buttons.size(); ++k) {
        const bool lit = menu.hoverIndex == static_cast<int32_t>(k) || menu.buttons[k].hover;
        if (cell) cell(first + k, CellX(k), CellY(k), lit);
    }
    if (page > 0) prevButton.Draw();
    if (page + 1 < PageCount()) nextButton.Draw();
}

void PagedGrid::ClearHighlights() {
    for (ButtonMenu& menu : pages) {
        menu.ClearHover();
        // ClearHover leaves pressed alone, so it is reset here.
        for (Button& button : menu.buttons) button.pressed = false;
    }
}
