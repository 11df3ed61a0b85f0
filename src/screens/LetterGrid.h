#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/XmlFile.h"

// The save box's letters on screen, for a player with no keyboard: rows of
// letters and digits, then Space, Delete and Done, each three cells wide.
// Nothing is lit until the player moves into the grid, so typing on a
// keyboard and Return work as in any text box.
class LetterGrid {
public:
    // What choosing the lit cell asks for.
    enum class Choice { kNone, kLetter, kDelete, kDone };

    // Reads "letters": "x", "y" (the first cell's top left), "step_x",
    // "step_y", "w", "h" (a cell), "font", the colours r/g/b and
    // r_s/g_s/b_s (lit), the pictures "key" and "key_lit" (and, optionally,
    // "wide" and "wide_lit" for the last row's keys), one "row" child
    // per row of letters (its text, one cell a character), and the last
    // row's words "space", "delete", "done".
    void Load(const XmlNode* node);
    bool Loaded() const { return !cells_.empty(); }
    // Unlit, as the box opens.
    void Reset() { lit_ = -1; }
    bool Lit() const { return lit_ >= 0; }
    // Moves the light by whole cells, wrapping at the edges; the first move
    // lights the cell of Done.
    void Move(int dx, int dy);
    // The lit cell: what it asks for, and for a letter its text.
    Choice Choose(std::string& letter) const;
    void Draw() const;

private:
    struct Cell {
        std::string text;
        int col = 0, row = 0, span = 1;
        Choice choice = Choice::kLetter;
    };
    // The cell covering column `col` of row `row`.
    int CellAt(int col, int row) const;

    std::vector<Cell> cells_;
    int columns_ = 0, rows_ = 0;
    int lit_ = -1;
    int16_t x_ = 0, y_ = 0, stepX_ = 0, stepY_ = 0;
    uint16_t w_ = 0, h_ = 0, font_ = 0;
    Color color_{255, 255, 255, 0};
    Color litColor_{255, 255, 255, 0};
    std::string key_, keyLit_, wide_, wideLit_;
};
