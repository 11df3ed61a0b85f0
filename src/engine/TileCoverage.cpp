/*
 * Sorts the squares of a picture into clear, opaque and mixed, so a large draw can leave out clear
 * parts and mark opaque ones as needing no blending. The constructor gathers alpha minima, maxima
 * and bounds for each square, then looks at the texels round it, because a filtered sample near
 * the edge takes those in too. Split uses the result to cut a rectangle into pieces that do not
 * overlap, each marked solid or not. Boxes hold inclusive bounds while they are gathered and have
 * exclusive right and bottom edges once the constructor is done.
 */
#include "engine/TileCoverage.h"

#include <algorithm>
#include <climits>

namespace {

// Grows `box` (kept as inclusive texel bounds) to hold the texel (x, y).
void Hold(TileCoverage::Box& box, int x, int y) {
    box.x0 = std::min(box.x0, x);
    box.y0 = std::min(box.y0, y);
    box.x1 = std::max(box.x1, x);
    box.y1 = std::max(box.y1, y);
}

}  // namespace

// Expects four bytes a texel, with `alphaByte` the place of alpha among them and `pitch` the bytes
// from one row to the next. Sizes round up to whole squares: were kTile 32, a width of 70 would
// give 3 columns, the last 6 texels wide.
TileCoverage::TileCoverage(const uint8_t* pixels, int width, int height, int pitch, int alphaByte)
    : width_(width),
      height_(height),
      columns_((width + kTile - 1) / kTile),
      rows_((height + kTile - 1) / kTile) {
    if (width <= 0 || height <= 0) {
        width_ = height_ = columns_ = rows_ = 0;
        return;
    }
    // The lowest and highest alpha of each square and the texels around it,
    // and the inclusive bounds of its own texels that are not clear.
    std::vector<uint8_t> low(static_cast<size_t>(columns_ * rows_), 255);
    std::vector<uint8_t> high(low.size(), 0);
    // These bounds start inside out, so the first texel held sets all four sides. The zero boxes
    // of cores_ mean "no core", which Split recognises by x0 not being below x1.
    boxes_.assign(low.size(), Box{INT_MAX, INT_MAX, INT_MIN, INT_MIN});
    cores_.assign(low.size(), Box{0, 0, 0, 0});
    // The lowest alpha of each square's part of each row and of each column.
    std::vector<uint8_t> rowLow(static_cast<size_t>(columns_ * height), 255);
    std::vector<uint8_t> columnLow(static_cast<size_t>(rows_ * width), 255);
    auto alpha = [&](int x, int y) {
        // Wraps round, as a repeating texture does: x = -1 reads the last column and x = width the
        // first. A square at the left edge is therefore opaque only if the texels it meets on the
        // right edge are too.
        x = (x + width) % width;
        y = (y + height) % height;
        return pixels[static_cast<size_t>(y) * static_cast<size_t>(pitch) +
                      static_cast<size_t>(x) * 4 + static_cast<size_t>(alphaByte)];
    };
    for (int y = 0; y < height; ++y) {
        const uint8_t* row =
            pixels + static_cast<size_t>(y) * static_cast<size_t>(pitch) + alphaByte;
        const size_t base = static_cast<size_t>((y / kTile) * columns_);
        uint8_t* columnLo = columnLow.data() + static_cast<size_t>((y / kTile) * width);
        for (int column = 0; column < columns_; ++column) {
            const int end = std::min(width, (column + 1) * kTile);
            uint8_t rowLo = 255, hi = high[base + column];
            int first = -1, last = -1;
            for (int x = column * kTile; x < end; ++x) {
                const uint8_t a = row[x * 4];
                rowLo = std::min(rowLo, a);
                columnLo[x] = std::min(columnLo[x], a);
                hi = std::max(hi, a);
                if (a != 0) {
                    if (first < 0) first = x;
                    last = x;
                }
            }
            rowLow[static_cast<size_t>(y * columns_ + column)] = rowLo;
            low[base + column] = std::min(low[base + column], rowLo);
            high[base + column] = hi;
            if (first >= 0) {
                Hold(boxes_[base + column], first, y);
                Hold(boxes_[base + column], last, y);
            }
        }
    }
    tiles_.resize(low.size(), kMixed);
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            const size_t i = static_cast<size_t>(row * columns_ + column);
            uint8_t lo = low[i], hi = high[i];
            const int x0 = column * kTile, x1 = std::min(width, x0 + kTile);
            const int y0 = row * kTile, y1 = std::min(height, y0 + kTile);
            Box& box = boxes_[i];
            // A texel of the ring round the square that is not clear reaches
            // the square's texels next to it.
            const auto ring = [&](int x, int y) {
                const uint8_t a = alpha(x, y);
                lo = std::min(lo, a);
                hi = std::max(hi, a);
                if (a != 0) Hold(box, x, y);
            };
            // These two rows take in the corners, and the loop below adds the sides. A clear
            // square with one visible texel in this ring becomes mixed, not empty.
            for (int x = x0 - 1; x <= x1; ++x) {
                ring(x, y0 - 1);
                ring(x, y1);
            }
            for (int y = y0; y < y1; ++y) {
                ring(x0 - 1, y);
                ring(x1, y);
            }
            tiles_[i] = hi == 0 ? kEmpty : lo == 255 ? kOpaque : kMixed;
            // A mixed square has held at least one texel, its own or the ring's, so `box` has real
            // bounds by now. Inclusive bounds of 10 to 20 end as 9 to 22: a texel of margin on
            // each side, and one more at the far side to make it exclusive.
            if (tiles_[i] == kMixed) {
                // A row (a column) is opaque to a filtered sample when it,
                // the ones beside it and the texels at their ends all are.
                const auto solidRow = [&](int y) {
                    // The rows above and below may belong to the neighbouring squares; rowLow is
                    // kept for the whole height, so it answers for them as well.
                    for (int near = y - 1; near <= y + 1; ++near) {
                        const int wrapped = (near + height) % height;
                        if (rowLow[static_cast<size_t>(wrapped * columns_ + column)] != 255 ||
                            alpha(x0 - 1, near) != 255 || alpha(x1, near) != 255) {
                            return false;
                        }
                    }
                    return true;
                };
                const auto solidColumn = [&](int x) {
                    for (int near = x - 1; near <= x + 1; ++near) {
                        const int wrapped = (near + width) % width;
                        if (columnLow[static_cast<size_t>(row * width + wrapped)] != 255 ||
                            alpha(near, y0 - 1) != 255 || alpha(near, y1) != 255) {
                            return false;
                        }
                    }
                    return true;
                };
                // The longest run of solid lines from `from` to `to`.
                const auto longest = [](int from, int to, const auto& solid) {
                    int best = from, bestEnd = from;
                    for (int at = from; at < to;) {
                        if (!solid(at)) {
                            ++at;
                            continue;
                        }
                        int end = at + 1;
                        while (end < to && solid(end)) ++end;
                        if (end - at > bestEnd - best) best = at, bestEnd = end;
                        at = end;
                    }
                    return std::pair{best, bestEnd};
                };
                const auto [top, bottom] = longest(y0, y1, solidRow);
                const auto [left, right] = longest(x0, x1, solidColumn);
                // The band with the larger area wins, rows on a tie: in a 32 by 32 square, 10
                // solid rows (320) lose to 12 solid columns (384). With neither, both areas are 0
                // and the core stays empty. The else branch needs no such test, as it is reached
                // only with at least one solid column.
                if ((bottom - top) * (x1 - x0) >= (right - left) * (y1 - y0)) {
                    if (top < bottom) cores_[i] = {x0, top, x1, bottom};
                } else {
                    cores_[i] = {left, y0, right, y1};
                }
                // One texel out, for the filter, and no further than the square.
                box = {std::max(x0, box.x0 - 1), std::max(y0, box.y0 - 1), std::min(x1, box.x1 + 2),
                       std::min(y1, box.y1 + 2)};
            } else {
                box = {x0, y0, x1, y1};
            }
        }
    }
}

// Gives the squares of a picture with full alpha without reading pixels. cores_ is left unfilled,
// which holds because Split looks up a core only for a mixed square.
TileCoverage TileCoverage::Opaque(int width, int height) {
    TileCoverage coverage;
    if (width <= 0 || height <= 0) return coverage;
    coverage.width_ = width;
    coverage.height_ = height;
    coverage.columns_ = (width + kTile - 1) / kTile;
    coverage.rows_ = (height + kTile - 1) / kTile;
    coverage.tiles_.assign(static_cast<size_t>(coverage.columns_ * coverage.rows_), kOpaque);
    coverage.boxes_.resize(coverage.tiles_.size());
    for (int row = 0; row < coverage.rows_; ++row) {
        for (int column = 0; column < coverage.columns_; ++column) {
            coverage.boxes_[static_cast<size_t>(row * coverage.columns_ + column)] = {
                column * kTile, row * kTile, std::min(width, (column + 1) * kTile),
                std::min(height, (row + 1) * kTile)};
        }
    }
    return coverage;
}

// False leaves `pieces` as it was: the rectangle is too small, reaches outside the picture, or has
// no clear, opaque or trimmed square. True with no pieces means there is nothing to draw.
bool TileCoverage::Split(int x, int y, int w, int h, std::vector<Piece>& pieces) const {
    // A sprite's frame or a word is a quad or two of squares: not worth it.
    if (w < 2 * kTile || h < 2 * kTile) return false;
    if (x < 0 || y < 0 || x + w > width_ || y + h > height_) return false;
    // The - 1 keeps an end that falls on a border out of the next square: with kTile 32, x 10 and
    // w 86 end at 96, and 95 / 32 gives column 2, not 3.
    const int firstColumn = x / kTile, lastColumn = (x + w - 1) / kTile;
    const int firstRow = y / kTile, lastRow = (y + h - 1) / kTile;
    // The part of a square's content inside the rectangle.
    const auto shown = [&](int column, int row) {
        const Box& box = Content(column, row);
        return Box{std::max(x, box.x0), std::max(y, box.y0), std::min(x + w, box.x1),
                   std::min(y + h, box.y1)};
    };
    bool trimmed = false, empty = false, opaque = false, mixed = false;
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const Kind kind = At(column, row);
            empty |= kind == kEmpty;
            opaque |= kind == kOpaque;
            mixed |= kind == kMixed;
            if (kind == kMixed && !trimmed) {
                const Box part = shown(column, row);
                const int left = std::max(x, column * kTile), top = std::max(y, row * kTile);
                const int right = std::min(x + w, (column + 1) * kTile);
                const int bottom = std::min(y + h, (row + 1) * kTile);
                trimmed = part.x0 > left || part.y0 > top || part.x1 < right || part.y1 < bottom;
            }
        }
    }
    if (!empty && !opaque && !trimmed) return false;
    pieces.clear();
    if (!empty && !mixed) {
        pieces.push_back({x, y, w, h, true});
        return true;
    }
    for (int row = firstRow; row <= lastRow; ++row) {
        const int top = std::max(y, row * kTile);
        const int bottom = std::min(y + h, (row + 1) * kTile);
        for (int column = firstColumn; column <= lastColumn;) {
            const Kind kind = At(column, row);
            if (kind == kMixed) {
                // Each mixed square goes as the box of what it shows: its
                // opaque band, if any, unblended, the rest round it blended.
                const Box part = shown(column, row);
                const Box& core = Core(column, row);
                const auto add = [&](int x0, int y0, int x1, int y1, bool solid) {
                    x0 = std::max(x0, part.x0);
                    y0 = std::max(y0, part.y0);
                    x1 = std::min(x1, part.x1);
                    y1 = std::min(y1, part.y1);
                    // Pieces can come out empty, where the rectangle cuts off the square's content
                    // or the band leaves no room beside it, and are dropped here.
                    if (x0 < x1 && y0 < y1) pieces.push_back({x0, y0, x1 - x0, y1 - y0, solid});
                };
                // The band spans the square one way, so at most three of these five remain. With
                // content 0 to 32 across and 4 to 30 down, and a core of rows 10 to 20, they are a
                // blended 32 by 6, a solid 32 by 10 and a blended 32 by 10.
                if (core.x0 < core.x1) {
                    add(part.x0, part.y0, part.x1, core.y0, false);
                    add(part.x0, core.y0, core.x0, core.y1, false);
                    add(core.x0, core.y0, core.x1, core.y1, true);
                    add(core.x1, core.y0, part.x1, core.y1, false);
                    add(part.x0, core.y1, part.x1, part.y1, false);
                } else {
                    add(part.x0, part.y0, part.x1, part.y1, false);
                }
                ++column;
                continue;
            }
            // Neighbouring opaque squares go as one piece.
            int next = column + 1;
            while (next <= lastColumn && At(next, row) == kind) ++next;
            // A run of clear squares adds no piece, which is how it is left out of the draw.
            if (kind == kOpaque) {
                const int left = std::max(x, column * kTile);
                const int right = std::min(x + w, next * kTile);
                pieces.push_back({left, top, right - left, bottom - top, true});
            }
            column = next;
        }
    }
    return true;
}
