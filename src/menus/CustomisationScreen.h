#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/XmlFile.h"
#include "ui/Button.h"
#include "ui/ButtonMenu.h"
#include "ui/TextElement.h"

// The five pictures of one look of the player character.
struct PlayerLook {
    std::string normal;
    std::string digital;
    std::string young;
    std::string face;
    std::string face_y;
};

// The choice of the player's look before a new game: pages of buttons, each
// standing for one look or for several of which one is drawn at random.
class CustomisationScreen {
public:
    // Reads the "customize" element of the main menu's layout.
    void LoadLayout(const XmlNode* node);
    // As the screen opens: only the button under the pointer is lit.
    void Show();
    // A look is taken in two presses of the same card, by mouse, keys or
    // pad alike: the first marks it and says how to begin, the second
    // writes it into the player's image paths and answers true.
    bool HandleEvent(const SDL_Event& event);
    void Draw() const;

    size_t PageCount() const { return pages_.size(); }
    uint16_t Page() const { return page_; }
    // The looks behind button `index` of page `page`, or null when there is
    // no such button.
    const std::vector<PlayerLook>* LooksOf(size_t page, int32_t index) const;
    // The card marked by a first press on this page, or -1.
    int32_t Chosen() const { return chosen_; }
    // The line under the marked card, as the player reads it.
    std::string ConfirmLine() const;

private:
    void TurnTo(uint16_t page);

    TextElement title_;
    // "{look}" in its text stands for the marked card's caption.
    TextElement confirm_;
    int32_t chosen_ = -1;
    Button prevButton_;
    Button nextButton_;
    // Never empty, so the page on show always exists.
    std::vector<ButtonMenu> pages_{1};
    // Where each page's buttons begin in `looks_`: pages may hold different
    // numbers of buttons.
    std::vector<size_t> firstLook_{0};
    uint16_t page_ = 0;
    std::vector<std::vector<PlayerLook>> looks_;
};
