#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/XmlFile.h"
#include "ui/ButtonMenu.h"

// The replies the player may pick, as buttons whose pictures are the reply
// texts themselves in three colours (normal, selected, under the pointer).
class ReplyMenu {
public:
    // Reads the button menu of the element, its colours "col_b", "col_s",
    // "col_h", its "font", the background "bg" and its place "x", "y",
    // and the optional "bullet" picture drawn at "bullet_x", "bullet_y"
    // from the top left of each reply shown.
    void Load(const XmlNode* element);
    // One visible button per reply, in order, as far as the menu has
    // buttons; the rest are hidden. The rendered texts are kept under names
    // of this menu's own, so no picture of the game is ever replaced; a text
    // that cannot be rendered leaves its button hidden.
    void SetReplies(const std::vector<std::string>& replies);
    void Draw() const;
    // The index of the picked reply, or -1.
    int32_t HandleEvent(const SDL_Event& event);
    // How many replies can be picked now.
    size_t VisibleCount() const;
    // The names the rendered texts of button `index` are kept under.
    static std::string ImageName(size_t index, char state);

    std::string bg;
    int16_t x = 0;
    int16_t y = 0;
    ButtonMenu menu;
    Color colB{};
    Color colS{};
    Color colH{};
    uint16_t font = 0;
    // The buttons' widths as laid out: a reply must fit in its button's.
    std::vector<uint16_t> layoutWidths;
    std::string bullet;
    int16_t bulletX = 0;
    int16_t bulletY = 0;
};
