#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Where a picture is see-through, in squares of kTile texels: empty (nothing
// shows), opaque (nothing behind shows) or mixed. A level's layers are
// mostly one or the other: the parapet in front is a band of stone with air
// above it, the sky hides all behind it. Drawing only what shows, and
// without blending where nothing behind can show, leaves the picture exactly
// as it was at a fraction of the fill a software renderer pays per pixel.
//
// A square counts as empty or opaque only if the texels around it (one
// deep, wrapping at the picture's edges as the texture does) agree, since
// linear filtering reaches one texel past a square's edge. A mixed square
// also keeps the box round its texels that a sample can see anything
// through (any texel within one of a visible one): outside it the square is
// clear, so only the box is drawn, blended. Its longest band of rows or of
// columns that is opaque from edge to edge, texels around it included (the
// wall below a roof's edge, a baluster), goes unblended like an opaque
// square.
class TileCoverage {
public:
    static constexpr int kTile = 64;
    enum Kind : uint8_t { kEmpty, kMixed, kOpaque };

    // Texels [x0, x1) by [y0, y1) of the picture.
    struct Box {
        int x0, y0, x1, y1;
    };
    // A texel rectangle of the picture and how to draw it.
    struct Piece {
        int x, y, w, h;
        bool opaque;
    };

    TileCoverage() = default;
    // From 32-bit pixels, alpha in the byte at `alphaByte` of each.
    TileCoverage(const uint8_t* pixels, int width, int height, int pitch, int alphaByte);
    // A picture without an alpha channel.
    static TileCoverage Opaque(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Kind At(int column, int row) const {
        return tiles_[static_cast<size_t>(row * columns_ + column)];
    }
    // What of a mixed square can show; a whole square of any other kind.
    const Box& Content(int column, int row) const {
        return boxes_[static_cast<size_t>(row * columns_ + column)];
    }
    // The opaque band of a mixed square; empty (x0 == x1) if none.
    const Box& Core(int column, int row) const {
        return cores_[static_cast<size_t>(row * columns_ + column)];
    }

    // Splits the texel rectangle (x, y, w, h) into the pieces worth drawing,
    // replacing `pieces`. False, with `pieces` untouched, when splitting
    // gains nothing: the rectangle is small, leaves the picture, or is all
    // mixed squares showing in full; then it is drawn whole and blended, as
    // any picture is.
    bool Split(int x, int y, int w, int h, std::vector<Piece>& pieces) const;

private:
    int width_ = 0;
    int height_ = 0;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<Kind> tiles_;
    std::vector<Box> boxes_;
    std::vector<Box> cores_;
};
