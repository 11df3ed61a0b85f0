#include <gtest/gtest.h>

#include <array>

#include "engine/TileCoverage.h"

namespace {

constexpr int kT = TileCoverage::kTile;
using Kind = TileCoverage::Kind;

// Four squares wide, nine high: three rows of air, three of stone, three
// half see-through; one solid texel in the air at the right edge.
class TileCoverageTest : public ::testing::Test {
protected:
    static constexpr int kW = 4 * kT, kH = 9 * kT;
    TileCoverageTest() : pixels(static_cast<size_t>(kW * kH * 4), 0) {
        for (int y = 0; y < kH; ++y) {
            const uint8_t alpha = y < 3 * kT ? 0 : y < 6 * kT ? 255 : 128;
            for (int x = 0; x < kW; ++x) Alpha(x, y) = alpha;
        }
        Alpha(kW - 1, kT + 26) = 255;
        coverage = TileCoverage(pixels.data(), kW, kH, kW * 4, 3);
    }
    uint8_t& Alpha(int x, int y) { return pixels[static_cast<size_t>((y * kW + x) * 4 + 3)]; }

    std::vector<uint8_t> pixels;
    TileCoverage coverage;
};

// A square is only empty or opaque when the texels around it agree: linear
// filtering blends one texel across its edge, wrapping round the picture.
TEST_F(TileCoverageTest, SquaresAreClassedWithTheTexelsAroundThem) {
    const Kind e = TileCoverage::kEmpty, m = TileCoverage::kMixed, o = TileCoverage::kOpaque;
    const Kind expected[9][4] = {
        {m, m, m, m},  // the top edge wraps to the half see-through bottom
        {m, e, e, m},  // the solid texel, and across the wrap from it
        {m, m, m, m},  // stone below
        {m, m, m, m}, {o, o, o, o}, {m, m, m, m}, {m, m, m, m}, {m, m, m, m}, {m, m, m, m},
    };
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 4; ++column) {
            EXPECT_EQ(coverage.At(column, row), expected[row][column]) << column << "," << row;
        }
    }
}

// Each piece is drawn over what is behind it, so the pieces must reach every
// texel a linearly filtered sample can see anything through (a texel that
// is not clear, or next to one, across the picture's wrapping edges), each
// exactly once, and may leave out the rest. Unblended pieces are opaque to
// every sample.
TEST_F(TileCoverageTest, SplittingDrawsWhatCanShowOnceAndLeavesOutTheClear) {
    struct Case {
        const char* name;
        int x, y, w, h;
        size_t pieces;
        long area;
    };
    const Case cases[] = {
        // The air's edge rows and the solid texel's few, the stone, the rest.
        {"whole picture", 0, 0, kW, kH, 39, 4L * kT * 2 + 9 + 6L * kW * kT},
        // Misses the air's edges and the solid texel.
        {"a clip across the kinds", 32, 40, 200, 300, 17, 200L * (1 + 64 + 64 + 20)},
    };
    const auto shows = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (Alpha((x + dx + kW) % kW, (y + dy + kH) % kH) != 0) return true;
            }
        }
        return false;
    };
    std::vector<TileCoverage::Piece> pieces;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(coverage.Split(c.x, c.y, c.w, c.h, pieces));
        EXPECT_EQ(pieces.size(), c.pieces);
        std::vector<int> drawn(static_cast<size_t>(kW * kH), 0);
        long area = 0;
        for (const TileCoverage::Piece& piece : pieces) {
            EXPECT_GE(piece.x, c.x);
            EXPECT_GE(piece.y, c.y);
            EXPECT_LE(piece.x + piece.w, c.x + c.w);
            EXPECT_LE(piece.y + piece.h, c.y + c.h);
            // The stone, but for its rows next to the air and the half
            // see-through, goes unblended.
            EXPECT_EQ(piece.opaque, piece.y >= 3 * kT + 1 && piece.y + piece.h <= 6 * kT - 1);
            area += long{piece.w} * piece.h;
            for (int y = piece.y; y < piece.y + piece.h; ++y) {
                for (int x = piece.x; x < piece.x + piece.w; ++x)
                    ++drawn[static_cast<size_t>(y * kW + x)];
            }
        }
        EXPECT_EQ(area, c.area);
        int missed = 0, twice = 0;
        for (int y = c.y; y < c.y + c.h; ++y) {
            for (int x = c.x; x < c.x + c.w; ++x) {
                const int times = drawn[static_cast<size_t>(y * kW + x)];
                missed += shows(x, y) && times == 0;
                twice += times > 1;
            }
        }
        EXPECT_EQ(missed, 0);
        EXPECT_EQ(twice, 0);
    }
    // All of one kind or not worth splitting: drawn whole.
    EXPECT_FALSE(coverage.Split(0, 6 * kT, kW, 3 * kT, pieces));  // all half see-through
    EXPECT_FALSE(coverage.Split(0, 0, kT, kH, pieces));           // a narrow strip
    EXPECT_FALSE(coverage.Split(kT, 0, kW, kH, pieces));          // past the right edge
    EXPECT_FALSE(coverage.Split(-1, 0, kW, kH, pieces));

    const TileCoverage sky = TileCoverage::Opaque(300, 200);
    ASSERT_TRUE(sky.Split(0, 0, 300, 200, pieces));
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_TRUE(pieces[0].opaque);
    EXPECT_EQ(pieces[0].w, 300);
}

// A post standing the picture's full height: its inside goes unblended in
// each square it crosses, its edges (one texel in, one out) blended.
TEST(TileCoverageColumnsTest, APostsInsideGoesUnblended) {
    constexpr int w = 2 * kT, h = 2 * kT;
    std::vector<uint8_t> pixels(static_cast<size_t>(w * h * 4), 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 20; x < 40; ++x) pixels[static_cast<size_t>((y * w + x) * 4 + 3)] = 255;
    }
    const TileCoverage post(pixels.data(), w, h, w * 4, 3);
    std::vector<TileCoverage::Piece> pieces;
    ASSERT_TRUE(post.Split(0, 0, w, h, pieces));
    std::vector<std::array<int, 5>> got;
    for (const TileCoverage::Piece& p : pieces) got.push_back({p.x, p.y, p.w, p.h, p.opaque});
    const std::vector<std::array<int, 5>> expected = {
        {19, 0, 2, kT, 0},  {21, 0, 18, kT, 1},  {39, 0, 2, kT, 0},
        {19, kT, 2, kT, 0}, {21, kT, 18, kT, 1}, {39, kT, 2, kT, 0},
    };
    EXPECT_EQ(got, expected);
}

}  // namespace
