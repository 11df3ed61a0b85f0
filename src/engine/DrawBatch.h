#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// The quads of a frame, held so that what a nearer opaque quad hides is never
// textured. A software renderer pays for every pixel it fills; on a level the
// sky, the far roofs and the deck lie one over another, and painting them
// back to front fills the screen two and a half times.
//
// Each quad gets a depth by its place in the frame (later is nearer). The
// opaque ones go first, near to far, writing depth, so the renderer rejects
// the hidden pixels of the farther ones before it samples them; then the
// rest go in their own order, blended, tested against that depth but not
// writing it. Each pixel ends as painting in order would leave it: the
// nearest opaque quad over it, then every blended one drawn after that quad,
// in turn.
class DrawBatch {
public:
    // A run of quads of one texture: `count` vertices of x, y, z and of s, t.
    using Drawer = std::function<void(uint32_t id, bool opaque, const float* vertices,
                                      const float* coords, int count)>;

    // The quads one batch can order. The depth buffer must tell them apart:
    // with 16 bits, a few steps of it between neighbours.
    static constexpr int kCapacity = 8192;

    // Adds the screen rectangle (x0, y0)-(x1, y1) of texture `id`, showing
    // its texture coordinates (s0, t0)-(s1, t1). The pieces added until
    // EndQuad are one draw and share its depth.
    void Add(uint32_t id, bool opaque, float x0, float y0, float x1, float y1, float s0, float t0,
             float s1, float t1);
    // Closes the current draw; the next piece starts a nearer one.
    void EndQuad() { ++quads_; }
    // Whether another draw fits before the batch must be flushed.
    bool Full() const { return quads_ >= kCapacity; }
    bool Empty() const { return pieces_.empty(); }
    // Drops the held pieces undrawn.
    void Clear() {
        pieces_.clear();
        quads_ = 0;
    }
    // Hands the runs to `draw`: opaque near to far, then blended in order.
    // The depth buffer must be cleared before the next batch.
    void Flush(const Drawer& draw);

    // The screen area of a run's `count` vertices, as Drawer gets them.
    static double Area(const float* vertices, int count);

    // The z of the n-th draw, in the projection's -1 (far) to 1 (near).
    static float Depth(int quad);

private:
    struct Piece {
        uint32_t id;
        bool opaque;
        int quad;
        float x0, y0, x1, y1, s0, t0, s1, t1;
    };
    void Append(const Piece& piece);
    void Emit(const Drawer& draw, bool opaque);

    std::vector<Piece> pieces_;
    int quads_ = 0;
    // The run being gathered, reused from flush to flush.
    std::vector<float> vertices_;
    std::vector<float> coords_;
};
