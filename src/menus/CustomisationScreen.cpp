/*
 * Shows the pages of look cards and turns two presses on one card into the player's image paths.
 * LoadLayout fills three lists that belong together: the pages, the looks of all buttons in one
 * run, and where each page starts in that run. HandleEvent first lets the arrows turn the page,
 * then gives the event to the page on show and finds the looks behind the pressed button with
 * LooksOf. The mark in chosen_ counts buttons of the current page only, so it is dropped whenever
 * the page turns.
 */
#include "menus/CustomisationScreen.h"

#include <algorithm>
#include <cstdlib>

#include "core/ResourcePaths.h"
#include "engine/Complaint.h"
#include "engine/InputEvent.h"
#include "engine/Placeholders.h"
#include "engine/TextCache.h"
#include "engine/XmlReaders.h"

// Starts from one blank page, which is what stays when the node or its pages are missing: LooksOf
// then finds nothing to choose, and the code that indexes pages_ still has a page.
void CustomisationScreen::LoadLayout(const XmlNode* node) {
    pages_.assign(1, ButtonMenu{});
    firstLook_.assign(1, 0);
    looks_.clear();
    page_ = 0;
    if (!NodeValid(node)) return;
    title_.Load(node->first_node("title"));
    confirm_.Load(node->first_node("confirm"));
    prevButton_.Load(node->first_node("prev"));
    nextButton_.Load(node->first_node("next"));

    const XmlNode* pagesNode = node->first_node("orlan");
    if (!NodeValid(pagesNode)) return;
    // The pages are the "menu" children; "size" only repeats their number,
    // so a size that disagrees is reported and the pages as written count.
    std::vector<const XmlNode*> menus;
    for (const XmlNode* menu = pagesNode->first_node("menu"); menu != nullptr;
         menu = menu->next_sibling("menu")) {
        menus.push_back(menu);
    }
    const uint16_t size = Read<uint16_t>(pagesNode, "size", 1, false);
    if (size != menus.size()) {
        Complaint(pagesNode, "page-count")
            << "customize: orlan size=\"" << size << "\" but " << menus.size()
            << " menu elements; showing " << std::max<size_t>(menus.size(), 1) << " pages";
    }
    if (menus.empty()) return;
    pages_.assign(menus.size(), ButtonMenu{});
    // The blank page's start goes, since the loop adds one start for each page and the two lists
    // must stay the same length.
    firstLook_.clear();
    for (size_t p = 0; p < menus.size(); ++p) {
        pages_[p].Load(menus[p]);
        firstLook_.push_back(looks_.size());
        int number = 0;
        for (const XmlNode* button = menus[p]->first_node("button"); button != nullptr;
             button = button->next_sibling("button"), ++number) {
            // Each button gets its entry even before a path is found, because a look is found by
            // the button's place on its page; leaving one out would shift the looks of all later
            // buttons. The reference stays good as nothing more is added to looks_ until this
            // button is read.
            std::vector<PlayerLook>& looks = looks_.emplace_back();
            for (const XmlNode* path = button->first_node("path"); path != nullptr;
                 path = path->next_sibling("path")) {
                PlayerLook& look = looks.emplace_back();
                LoadStr(look.normal, "normal", path);
                LoadStr(look.digital, "digital", path);
                LoadStr(look.young, "young", path);
                LoadStr(look.face, "face", path);
                LoadStr(look.face_y, "face_y", path);
            }
            if (looks.empty()) {
                Complaint(button, "look-without-path")
                    << "customize: button " << number << " of page " << p
                    << " has no path; it chooses nothing";
            }
        }
    }
}

// A page's looks end where the next page's begin, or at the end of the list for the last page.
// With pages of 3 and 2 buttons the starts are 0 and 3: button 1 of page 1 is look 4, while button
// 3 of page 0 would be look 3, already the next page's, and gives null.
const std::vector<PlayerLook>* CustomisationScreen::LooksOf(size_t page, int32_t index) const {
    if (page >= pages_.size() || index < 0) return nullptr;
    const size_t look = firstLook_[page] + static_cast<size_t>(index);
    const size_t end = page + 1 < firstLook_.size() ? firstLook_[page + 1] : looks_.size();
    return look < end ? &looks_[look] : nullptr;
}

// The page last turned to is kept; only the mark and the highlights start anew.
void CustomisationScreen::Show() {
    chosen_ = -1;
    for (ButtonMenu& page : pages_) page.ClearHover();
    pages_[page_].SyncHover();
    prevButton_.SyncHover();
    nextButton_.SyncHover();
}

void CustomisationScreen::TurnTo(uint16_t page) {
    // The keyboard's choice stays on the page it was made on.
    pages_[page_].ClearHover();
    chosen_ = -1;
    page_ = page;
    pages_[page_].SyncHover();
}

bool CustomisationScreen::HandleEvent(const SDL_Event& event) {
    // Cannot wrap below zero, as pages_ holds at least one page.
    const size_t last = pages_.size() - 1;
    // Both arrows are given the event before the page number is tested, so they follow it even on
    // a page where they turn nothing.
    const bool prev = prevButton_.HandleEvent(event) == Button::kLeftClick;
    const InputEvent in = InputEvent::Of(event);
    if (page_ > 0 && (prev || in.Released(InputAction::kPunch))) TurnTo(page_ - 1);
    const bool next = nextButton_.HandleEvent(event) == Button::kLeftClick;
    if (page_ < last && (next || in.Released(InputAction::kKick))) TurnTo(page_ + 1);

    const int32_t pressed = pages_[page_].HandleEvent(event);
    const std::vector<PlayerLook>* looks = LooksOf(page_, pressed);
    // An event that presses no card, or a card without looks, leaves an earlier mark standing.
    if (looks == nullptr || looks->empty()) return false;
    // A look decides how the whole game shows the player: one press only
    // marks it, so a stray click or a pad's A on the first card begins nothing.
    if (pressed != chosen_) {
        chosen_ = pressed;
        return false;
    }
    chosen_ = -1;
    // With several looks the remainder picks one: a random 7 among 3 looks gives index 1, the
    // second.
    const PlayerLook& look = looks->size() == 1
                                 ? looks->front()
                                 : (*looks)[static_cast<size_t>(std::rand()) % looks->size()];
    gPlayerImagePaths.normal = look.normal;
    gPlayerImagePaths.digital = look.digital;
    gPlayerImagePaths.young = look.young;
    gPlayerImagePaths.face = look.face;
    gPlayerImagePaths.face_y = look.face_y;
    return true;
}

std::string CustomisationScreen::ConfirmLine() const {
    if (chosen_ < 0 || !confirm_.enabled) return "";
    const Button& card = pages_[page_].buttons[static_cast<size_t>(chosen_)];
    return Fill(confirm_.Shown(), {{"look", card.caption.Shown()}});
}

void CustomisationScreen::Draw() const {
    title_.Draw();
    pages_[page_].Draw();
    if (chosen_ >= 0) {
        // The marked card stays lit wherever the pointer or the focus goes.
        Button marked = pages_[page_].buttons[static_cast<size_t>(chosen_)];
        // Set on a copy, so the page's own highlight is left as it was.
        marked.hover = true;
        marked.Draw();
        const std::string line = ConfirmLine();
        if (!line.empty()) {
            gTextCache.DrawText(confirm_.x, confirm_.y, confirm_.color, confirm_.font,
                                confirm_.align, line);
        }
    }
    if (page_ > 0) prevButton_.Draw();
    if (page_ + 1u < pages_.size()) nextButton_.Draw();
}
