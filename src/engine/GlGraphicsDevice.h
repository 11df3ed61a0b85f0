#pragma once

#include <unordered_map>
#include <vector>

#include "engine/GraphicsDevice.h"
#include "engine/TileCoverage.h"
#include "engine/Viewport.h"

// The OpenGL 1.x device: linear-filtered textures, client-side arrays drawn
// as one quad per image, in the orthographic projection set at start-up.
// A large picture drawn large (a level's layer, a screen's background) goes
// as the pieces of it that show, blended only where something behind them
// can show through.
class GlGraphicsDevice : public GraphicsDevice {
public:
    uint32_t Upload(SDL_Surface* surface) override;
    void Delete(uint32_t id) override;
    void DrawQuad(uint32_t id, const Rect* clip, float x, float y, float w, float h) override;
    void Present() override;

    // Where the logical screen shows in a window `windowH` pixels high; kept,
    // so that drawing that went to another target can come back to it.
    void SetViewport(const Viewport& shown, int windowH);
    void UseViewport() const;
    const Viewport& Shown() const { return shown_; }

private:
    // Draws `pieces_` of texture `id` (w by h texels) with its texel (0, 0)
    // at (x, y): the opaque ones unblended, then the rest.
    void DrawPieces(uint32_t id, float x, float y, float w, float h);

    std::unordered_map<uint32_t, TileCoverage> coverage_;
    // Reused from draw to draw.
    std::vector<TileCoverage::Piece> pieces_;
    std::vector<float> vertices_;
    std::vector<float> coords_;
    Viewport shown_{0, 0, 1280, 720};
    int windowH_ = 720;
};

// The OpenGL device behind the window's filter, for the window to tell it
// where the picture goes.
GlGraphicsDevice& WindowDevice();
