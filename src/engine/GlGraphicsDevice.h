#pragma once

#include <unordered_map>
#include <vector>

#include "engine/BackdropCache.h"
#include "engine/DrawBatch.h"
#include "engine/FillCounter.h"
#include "engine/GraphicsDevice.h"
#include "engine/TileCoverage.h"
#include "engine/Viewport.h"

// The OpenGL 1.x device: linear-filtered textures, client-side arrays drawn
// as one quad per image, in the orthographic projection set at start-up.
// A large picture drawn large (a level's layer, a screen's background) goes
// as the pieces of it that show, blended only where something behind them
// can show through. A frame's quads are held until a texture changes or the
// frame is shown, so that what nearer opaque pieces hide is never filled,
// and the backdrop of a still level is kept as one picture, as is the frame
// in front of it, drawn afresh only where something moved.
class GlGraphicsDevice : public GraphicsDevice {
public:
    uint32_t Upload(SDL_Surface* surface) override;
    void Delete(uint32_t id) override;
    void DrawQuad(uint32_t id, const Rect* clip, float x, float y, float w, float h) override;
    void Present() override;
    void EndBackdrop() override;

    // Where the logical screen shows in a window `windowH` pixels high; kept,
    // so that drawing that went to another target can come back to it.
    void SetViewport(const Viewport& shown, int windowH);
    void UseViewport() const;
    const Viewport& Shown() const { return shown_; }

private:
    // Adds `pieces_` of texture `id` (w by h texels) with its texel (0, 0)
    // at (x, y).
    void AddPieces(uint32_t id, float x, float y, float w, float h);
    // Draws the held quads.
    void Flush();
    // The cache's kept picture, with what lies in `area` (logical units) of
    // it drawn afresh from the held quads, on the picture `under` (0 for
    // none), and kept in turn.
    void Patch(BackdropCache& cache, const float area[4], uint32_t under);
    // At the frame's end, over a kept backdrop: the whole frame as kept
    // last time, with only where its quads changed drawn afresh.
    void FinishScene();
    // The logical screen's size, from the projection onto the viewport.
    static void LogicalSize(float& w, float& h);
    // Whether the window has the depth buffer the held quads need.
    bool CanCull();

    std::unordered_map<uint32_t, TileCoverage> coverage_;
    // Reused from draw to draw.
    std::vector<TileCoverage::Piece> pieces_;
    DrawBatch batch_;
    FillCounter fill_;
    BackdropCache backdrop_;
    // The whole frame, figures, dialog and all, while the backdrop is kept.
    BackdropCache scene_;
    // This frame's backdrop was the kept picture.
    bool backdropShown_ = false;
    // Frames in a row that changed too much to patch the kept scene.
    int sceneMisses_ = 0;
    // Some of this frame's quads were drawn before its end, not by a patch.
    bool flushedEarly_ = false;
    bool patching_ = false;
    // Unknown until the first draw, when the window is open.
    int depthBits_ = -1;
    bool culling_ = true;
    // The depth buffer holds the last flush's quads.
    bool depthDirty_ = false;
    Viewport shown_{0, 0, 1280, 720};
    int windowH_ = 720;
};

// The OpenGL device behind the window's filter, for the window to tell it
// where the picture goes.
GlGraphicsDevice& WindowDevice();
