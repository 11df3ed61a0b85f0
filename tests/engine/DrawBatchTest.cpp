#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/DrawBatch.h"

namespace {

struct DrawnRun {
    uint32_t id;
    bool opaque;
    std::vector<float> depths;  // one per quad of the run
    bool operator==(const DrawnRun&) const = default;
};

std::vector<DrawnRun> Flushed(DrawBatch& batch) {
    std::vector<DrawnRun> runs;
    batch.Flush([&](uint32_t id, bool opaque, const float* vertices, const float*, int count) {
        DrawnRun run{id, opaque, {}};
        for (int v = 0; v < count; v += 4) run.depths.push_back(vertices[v * 3 + 2]);
        runs.push_back(run);
    });
    return runs;
}

void Piece(DrawBatch& batch, uint32_t id, bool opaque) {
    batch.Add(id, opaque, 0, 0, 64, 64, 0, 0, 1, 1);
}

// A sky, a deck in opaque and see-through pieces, a walker, a parapet: the
// opaque pieces must come nearest first so the depth test hides what lies
// behind them, and everything blended in the order it was drawn, at the
// depth of its own draw, so it shows over what it was drawn over.
TEST(DrawBatchTest, OpaqueGoesNearToFarAndTheRestInDrawOrder) {
    DrawBatch batch;
    Piece(batch, 1, true);  // sky
    batch.EndQuad();
    Piece(batch, 2, true);  // deck
    Piece(batch, 2, false);
    Piece(batch, 2, true);
    batch.EndQuad();
    Piece(batch, 3, false);  // walker
    batch.EndQuad();
    Piece(batch, 4, false);  // parapet
    Piece(batch, 4, true);
    batch.EndQuad();
    const float sky = DrawBatch::Depth(0), deck = DrawBatch::Depth(1);
    const float walker = DrawBatch::Depth(2), parapet = DrawBatch::Depth(3);
    EXPECT_LT(sky, deck);
    EXPECT_LT(deck, walker);
    EXPECT_LT(walker, parapet);
    const std::vector<DrawnRun> expected = {
        {4, true, {parapet}}, {2, true, {deck, deck}}, {1, true, {sky}},
        {2, false, {deck}},   {3, false, {walker}},    {4, false, {parapet}},
    };
    EXPECT_EQ(Flushed(batch), expected);
    EXPECT_TRUE(batch.Empty());
}

// The depths of a full batch stay apart in a 16-bit depth buffer, and the
// batch starts again from the far end once flushed.
TEST(DrawBatchTest, AFullBatchKeepsItsDepthsApart) {
    DrawBatch batch;
    while (!batch.Full()) {
        Piece(batch, 1, true);
        batch.EndQuad();
    }
    const float step = 65535.0f / 2;
    for (int quad : {0, DrawBatch::kCapacity / 2, DrawBatch::kCapacity - 2}) {
        EXPECT_GE((DrawBatch::Depth(quad + 1) - DrawBatch::Depth(quad)) * step, 4.0f) << quad;
    }
    EXPECT_GT(DrawBatch::Depth(0), -1.0f);
    EXPECT_LT(DrawBatch::Depth(DrawBatch::kCapacity - 1), 1.0f);
    Flushed(batch);
    EXPECT_FALSE(batch.Full());
    Piece(batch, 1, true);
    batch.EndQuad();
    EXPECT_EQ(Flushed(batch), (std::vector<DrawnRun>{{1, true, {DrawBatch::Depth(0)}}}));
}

}  // namespace
