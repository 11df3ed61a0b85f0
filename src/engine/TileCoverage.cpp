/*
 * Sorts a picture's squares by their alpha and uses the result to cut a rectangle into pieces to
 * draw. The constructor works in two passes: the first finds the alpha range inside each square,
 * the second widens it by the ring of texels around the square and picks the kind. Kinds are
 * stored row by row in tiles_, which Split reads through At. Split drops empty squares and joins
 * equal neighbours within a row, but not from one row to the next.
 */
#include "engine/TileCoverage.h"

#include <algorithm>

// Sizes round up to whole squares: a width of 100 gives (100 + 63) / 64 = 2 columns, the second
// only 36 texels wide. The pixels are read only during this call.
TileCoverage::TileCoverage(const uint8_t* pixels, int width, int height, int pitch, int alphaByte)
    : width_(width),
      height_(height),
      columns_((width + kTile - 1) / kTile),
      rows_((height + kTile - 1) / kTile) {
    // With a size of 0 by 0, Split refuses every rectangle, so the empty tiles_ is not read.
    if (width <= 0 || height <= 0) {
        width_ = height_ = columns_ = rows_ = 0;
        return;
    }
    // The lowest and highest alpha of each square and the texels around it.
    std::vector<uint8_t> low(static_cast<size_t>(columns_ * rows_), 255);
    // Starting from the opposite extremes lets the first texel set both bounds.
    std::vector<uint8_t> high(low.size(), 0);
    auto alpha = [&](int x, int y) {
        // The width is added first because % keeps a negative sign: at width 100, x -1 becomes 99
        // and x 100 becomes 0.
        x = (x + width) % width;
        y = (y + height) % height;
        return pixels[static_cast<size_t>(y) * static_cast<size_t>(pitch) +
                      static_cast<size_t>(x) * 4 + static_cast<size_t>(alphaByte)];
    };
    for (int y = 0; y < height; ++y) {
        // Starts at the first texel's alpha byte, so row[x * 4] is the alpha of texel x.
        const uint8_t* row =
            pixels + static_cast<size_t>(y) * static_cast<size_t>(pitch) + alphaByte;
        const size_t base = static_cast<size_t>((y / kTile) * columns_);
        for (int column = 0; column < columns_; ++column) {
            const int end = std::min(width, (column + 1) * kTile);
            // Carries on from the rows of this square already read.
            uint8_t lo = low[base + column], hi = high[base + column];
            for (int x = column * kTile; x < end; ++x) {
                lo = std::min(lo, row[x * 4]);
                hi = std::max(hi, row[x * 4]);
            }
            low[base + column] = lo;
            high[base + column] = hi;
        }
    }
    tiles_.resize(low.size(), kMixed);
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            const size_t i = static_cast<size_t>(row * columns_ + column);
            uint8_t lo = low[i], hi = high[i];
            const int x0 = column * kTile, x1 = std::min(width, x0 + kTile);
            const int y0 = row * kTile, y1 = std::min(height, y0 + kTile);
            // Only a square that is already all one kind can stay so.
            for (int x = x0 - 1; x <= x1 && (hi == 0 || lo == 255); ++x) {
                for (int y : {y0 - 1, y1}) {
                    lo = std::min(lo, alpha(x, y));
                    hi = std::max(hi, alpha(x, y));
                }
            }
            // The loop above took the corners too, so only the left and right sides remain.
            for (int y = y0; y < y1 && (hi == 0 || lo == 255); ++y) {
                for (int x : {x0 - 1, x1}) {
                    lo = std::min(lo, alpha(x, y));
                    hi = std::max(hi, alpha(x, y));
                }
            }
            // A single neighbour at 254 beside a square of 255s is enough to make it mixed.
            tiles_[i] = hi == 0 ? kEmpty : lo == 255 ? kOpaque : kMixed;
        }
    }
}

TileCoverage TileCoverage::Opaque(int width, int height) {
    TileCoverage coverage;
    if (width <= 0 || height <= 0) return coverage;
    coverage.width_ = width;
    coverage.height_ = height;
    coverage.columns_ = (width + kTile - 1) / kTile;
    coverage.rows_ = (height + kTile - 1) / kTile;
    coverage.tiles_.assign(static_cast<size_t>(coverage.columns_ * coverage.rows_), kOpaque);
    return coverage;
}

bool TileCoverage::Split(int x, int y, int w, int h, std::vector<Piece>& pieces) const {
    // A sprite's frame or a word is a quad or two of squares: not worth it.
    if (w < 2 * kTile || h < 2 * kTile) return false;
    // At does not check its arguments, so this test is what keeps the indices below in range.
    if (x < 0 || y < 0 || x + w > width_ || y + h > height_) return false;
    // The -1 keeps a rectangle that ends on a square's edge out of the next square: x 64 and w 128
    // cover columns 1 and 2, as 191 / 64 is 2.
    const int firstColumn = x / kTile, lastColumn = (x + w - 1) / kTile;
    const int firstRow = y / kTile, lastRow = (y + h - 1) / kTile;
    bool mixed = false, empty = false, opaque = false;
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const Kind kind = At(column, row);
            mixed |= kind == kMixed;
            empty |= kind == kEmpty;
            opaque |= kind == kOpaque;
        }
    }
    if (!empty && !opaque) return false;
    pieces.clear();
    if (!empty && !mixed) {
        pieces.push_back({x, y, w, h, true});
        return true;
    }
    for (int row = firstRow; row <= lastRow; ++row) {
        const int top = std::max(y, row * kTile);
        const int bottom = std::min(y + h, (row + 1) * kTile);
        // Neighbouring squares of one kind go as one piece.
        for (int column = firstColumn; column <= lastColumn;) {
            const Kind kind = At(column, row);
            int next = column + 1;
            while (next <= lastColumn && At(next, row) == kind) ++next;
            if (kind != kEmpty) {
                // Outer squares are trimmed to the rectangle. For x 32 and w 160 with columns
                // empty, opaque, opaque, the one piece runs from 64 to 192.
                const int left = std::max(x, column * kTile);
                const int right = std::min(x + w, next * kTile);
                pieces.push_back({left, top, right - left, bottom - top, kind == kOpaque});
            }
            column = next;
        }
    }
    // An all-empty rectangle also ends here, with no pieces: there is nothing to draw.
    return true;
}
