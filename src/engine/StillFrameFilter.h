#pragma once

#include <cstdint>
#include <vector>

#include "engine/GraphicsDevice.h"

// Stands in front of the device that shows frames and passes a frame on only
// when its picture differs from the one already on screen. A menu or a dialog
// waiting to be read then costs the loop's update and a list of quads per
// frame, not a full redraw and swap: under a software renderer that is most of
// a core saved.
//
// A frame's picture is the list of quads drawn in it (texture, clip, place and
// size; drawing has no other state), as long as no texture changes. So quads
// are held back until Present and compared with the frame on screen. Any
// upload or deletion (a new text, a picture loaded or freed) sends the held
// quads on first, so they draw what they were meant to, and makes the frame
// go out whatever it shows. So does Invalidate, for a screen the window
// system lost or stretched.
//
// Once it knows the logical screen's size, quads wholly outside it are left
// out: an animated exit arrow at the far end of a level must not keep a
// still screen redrawing, and the GPU has nothing to do with them either.
class StillFrameFilter : public GraphicsDevice {
public:
    explicit StillFrameFilter(GraphicsDevice& target) : target_(target) {}

    // The logical screen all drawing is in; 0 by 0 keeps every quad.
    void SetScreen(int w, int h) {
        screenW_ = static_cast<float>(w);
        screenH_ = static_cast<float>(h);
    }

    uint32_t Upload(SDL_Surface* surface) override;
    void Delete(uint32_t id) override;
    void DrawQuad(uint32_t id, const Rect* clip, float x, float y, float w, float h) override;
    void Present() override;
    void Invalidate() override;
    void EndBackdrop() override;
    void Label(uint32_t id, TextureKind kind, const std::string& name) override;
    bool NeedsPixels() const override { return target_.NeedsPixels(); }
    uint32_t UploadSize(int w, int h) override;

    // Frames passed on and frames left out since the filter was made.
    uint64_t FramesShown() const { return shown_; }
    uint64_t FramesSkipped() const { return skipped_; }

private:
    struct Quad {
        uint32_t id = 0;
        bool clipped = false;
        // Not a quad: the end of the backdrop, passed on in its place.
        bool backdrop = false;
        int16_t clipX = 0, clipY = 0;
        uint16_t clipW = 0, clipH = 0;
        float x = 0, y = 0, w = 0, h = 0;
        bool operator==(const Quad&) const = default;
    };

    void Send(const Quad& quad);
    // Whether a quad could show on the screen at all.
    bool OnScreen(const Quad& quad) const;
    // From here to the end of the frame quads go straight through.
    void Commit();

    GraphicsDevice& target_;
    float screenW_ = 0;
    float screenH_ = 0;
    std::vector<Quad> drawing_;
    std::vector<Quad> onScreen_;
    // The frame will be shown, its quads so far already sent.
    bool committed_ = false;
    // The picture on screen is no longer known: the next frame goes out.
    bool stale_ = true;
    uint64_t shown_ = 0;
    uint64_t skipped_ = 0;
};

// The filter in front of the OpenGL device, for start-up to tell it the
// logical screen's size.
StillFrameFilter& WindowFilter();
