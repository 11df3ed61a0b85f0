/*
 * Holds pieces in the order they were added and hands them out in two passes, opaque ones from
 * last to first and then blended ones from first to last. Neighbours in a pass that share a
 * texture are merged into one run. Each piece carries its draw number from the moment it is added,
 * so reversing the order does not change its depth.
 */
#include "engine/DrawBatch.h"

#include <cstddef>

void DrawBatch::Add(uint32_t id, bool opaque, float x0, float y0, float x1, float y1, float s0,
                    float t0, float s1, float t1) {
    pieces_.push_back({id, opaque, quads_, x0, y0, x1, y1, s0, t0, s1, t1});
}

double DrawBatch::Area(const float* vertices, int count) {
    double area = 0;
    for (int i = 0; i + 4 <= count; i += 4) {
        const float* quad = vertices + static_cast<ptrdiff_t>(i) * 3;
        // Width comes from the first two corners and height from the second and third, in the
        // order Append writes them.
        area += static_cast<double>(quad[3] - quad[0]) * static_cast<double>(quad[7] - quad[4]);
    }
    return area;
}

float DrawBatch::Depth(int quad) {
    // The added 1 and 2 keep depths off both ends: draw 0 gets about -0.99976 and draw 8191 about
    // 0.99976.
    return -1.0f + 2.0f * static_cast<float>(quad + 1) / static_cast<float>(kCapacity + 2);
}

void DrawBatch::Append(const Piece& p) {
    const float z = Depth(p.quad);
    vertices_.insert(vertices_.end(), {p.x0, p.y0, z, p.x1, p.y0, z, p.x1, p.y1, z, p.x0, p.y1, z});
    coords_.insert(coords_.end(), {p.s0, p.t0, p.s1, p.t0, p.s1, p.t1, p.s0, p.t1});
}

void DrawBatch::Emit(const Drawer& draw, bool opaque) {
    uint32_t run = 0;
    auto send = [&] {
        if (!vertices_.empty()) {
            draw(run, opaque, vertices_.data(), coords_.data(),
                 static_cast<int>(vertices_.size() / 3));
        }
        vertices_.clear();
        coords_.clear();
    };
    auto add = [&](const Piece& piece) {
        if (piece.opaque != opaque) return;
        // The gathered run must go out under its old id before run changes. Nothing is sent while
        // the buffers are empty, so the starting 0 never reaches the drawer.
        if (piece.id != run) send();
        run = piece.id;
        Append(piece);
    };
    if (opaque) {
        for (auto piece = pieces_.rbegin(); piece != pieces_.rend(); ++piece) add(*piece);
    } else {
        for (const Piece& piece : pieces_) add(piece);
    }
    // No change of texture follows the last run, so it is sent here.
    send();
}

void DrawBatch::Flush(const Drawer& draw) {
    Emit(draw, true);
    Emit(draw, false);
    pieces_.clear();
    quads_ = 0;
}
