#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/XmlFile.h"
#include "ui/ButtonMenu.h"
#include "ui/LabelList.h"

// What the player sees once knocked out: a backdrop, one quote drawn by
// chance and a menu whose first button loads a saved game and whose second
// quits to the main menu.
class GameOverScreen {
public:
    static constexpr int32_t kLoadGame = 0;
    static constexpr int32_t kQuit = 1;

    // Reads the "game_over" element of the heads-up display's layout.
    void Load(const XmlNode* node);
    void Draw() const;
    // The menu's answer: kLoadGame, kQuit, or -1 for anything else.
    int32_t HandleEvent(const SDL_Event& event);
    // Chooses the quote to show from a source of non-negative random numbers
    // (the program's seeded generator unless a test passes its own).
    void PickQuote(const std::function<int()>& random = std::rand);
    // The quote on show; empty when there are none.
    std::string Quote() const;

    std::string background;
    // The words written over the background: its title and headings.
    LabelList headings;
    int16_t backgroundX = 0;
    int16_t backgroundY = 0;
    int16_t quoteX = 0;
    int16_t quoteY = 0;
    uint16_t quoteFont = 0;
    Color quoteColor;
    // 0 left, 1 centred, 2 right.
    int32_t quoteAlign = 1;
    std::vector<std::string> quotes;
    uint16_t quoteIndex = 0;
    ButtonMenu menu;
};
