#include "screens/LetterGrid.h"

#include <algorithm>

#include "engine/ImageCache.h"
#include "engine/TextCache.h"
#include "engine/Texture.h"
#include "engine/Translation.h"
#include "engine/Utf8.h"
#include "engine/XmlReaders.h"

void LetterGrid::Load(const XmlNode* node) {
    cells_.clear();
    columns_ = rows_ = 0;
    lit_ = -1;
    if (node == nullptr) return;
    LoadXY(x_, y_, node);
    LoadNum(stepX_, "step_x", node);
    LoadNum(stepY_, "step_y", node);
    LoadNum(w_, "w", node);
    LoadNum(h_, "h", node);
    LoadNum(font_, "font", node);
    LoadColor(color_, node);
    LoadColor(litColor_, node, "r_s", "g_s", "b_s");
    LoadStr(key_, "key", node);
    LoadStr(keyLit_, "key_lit", node);
    // Without pictures of their own the wide keys stretch the small ones.
    wide_ = Read<std::string>(node, "wide", key_, false);
    wideLit_ = Read<std::string>(node, "wide_lit", keyLit_, false);
    for (const XmlNode* row = node->first_node("row"); row != nullptr;
         row = row->next_sibling("row")) {
        const std::string letters = NodeText(row);
        int col = 0;
        for (size_t at = 0; at < letters.size();) {
            const size_t size = std::max<size_t>(1, DecodeUtf8(letters, at).size);
            cells_.push_back(Cell{letters.substr(at, size), col++, rows_, 1, Choice::kLetter});
            at += size;
        }
        columns_ = std::max(columns_, col);
        ++rows_;
    }
    // The last row: the three words, each three cells wide, from the left.
    int col = 0;
    for (const auto& [attribute, choice] :
         {std::pair{"space", Choice::kLetter}, std::pair{"delete", Choice::kDelete},
          std::pair{"done", Choice::kDone}}) {
        Cell cell{Read<std::string>(node, attribute, attribute), col, rows_, 3, choice};
        col += 3;
        cells_.push_back(cell);
    }
    columns_ = std::max(columns_, col);
    ++rows_;
}

int LetterGrid::CellAt(int col, int row) const {
    for (size_t i = 0; i < cells_.size(); ++i) {
        const Cell& cell = cells_[i];
        if (cell.row == row && cell.col <= col && col < cell.col + cell.span) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void LetterGrid::Move(int dx, int dy) {
    if (cells_.empty()) return;
    if (lit_ < 0) {
        lit_ = static_cast<int>(cells_.size()) - 1;
        return;
    }
    const Cell& from = cells_[static_cast<size_t>(lit_)];
    const auto wrap = [](int value, int count) { return (value % count + count) % count; };
    if (dx != 0) {
        // A wide cell is stepped over whole; a row shorter than the widest
        // wraps from its last cell to its first.
        int col = dx > 0 ? from.col + from.span : from.col - 1;
        for (int tries = 0; tries<columns_; ++tries, col += dx> 0 ? 1 : -1) {
            const int found = CellAt(wrap(col, columns_), from.row);
            if (found >= 0) {
                lit_ = found;
                return;
            }
        }
        return;
    }
    if (dy == 0) return;
    // Up and down keep the column of the cell's middle, or the row's last
    // cell where the row is shorter.
    const int row = wrap(from.row + dy, rows_);
    for (int col = from.col + from.span / 2; col >= 0; --col) {
        const int found = CellAt(col, row);
        if (found >= 0) {
            lit_ = found;
            return;
        }
    }
}

LetterGrid::Choice LetterGrid::Choose(std::string& letter) const {
    if (lit_ < 0) return Choice::kNone;
    const Cell& cell = cells_[static_cast<size_t>(lit_)];
    // The space key's cell shows its word but types a space.
    letter = cell.span > 1 && cell.choice == Choice::kLetter ? " " : cell.text;
    return cell.choice;
}

void LetterGrid::Draw() const {
    for (size_t i = 0; i < cells_.size(); ++i) {
        const Cell& cell = cells_[i];
        const bool lit = static_cast<int>(i) == lit_;
        const float left = static_cast<float>(x_ + cell.col * stepX_);
        const float top = static_cast<float>(y_ + cell.row * stepY_);
        const float width = static_cast<float>(cell.span * stepX_ - (stepX_ - w_));
        const bool wide = cell.span > 1;
        const Texture& plate =
            gImageCache.GetImage(wide ? (lit ? wideLit_ : wide_) : (lit ? keyLit_ : key_));
        DrawQuad(plate.id, nullptr, left, top, width, h_);
        gTextCache.DrawText(static_cast<int16_t>(left + width / 2),
                            static_cast<int16_t>(top + h_ / 2), lit ? litColor_ : color_, font_, 1,
                            cell.span > 1 ? Tr(cell.text) : cell.text);
    }
}
