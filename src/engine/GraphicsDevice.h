#pragma once

#include <cstdint>
#include <string>

#include "engine/Rect.h"

struct SDL_Surface;
class CropMap;

// What a texture shows: a picture (named as the image cache or its file knows
// it) or one rendered line of text.
enum class TextureKind { kImage, kText };

// Everything that reaches the GPU goes through the current device: texture
// upload and deletion, the single quad-drawing primitive, and presenting a
// frame. Tests and scripted play install a recorder in its place, so screens
// can be checked draw by draw, by the names of what they drew, without a
// window.
class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    // Uploads the surface's pixels; returns the texture name (0 on failure).
    virtual uint32_t Upload(SDL_Surface* surface) = 0;
    virtual void Delete(uint32_t id) = 0;
    // Draws texture `id` as a w by h quad at (x, y), or only its `clip`
    // part (then at the clip's size).
    virtual void DrawQuad(uint32_t id, const Rect* clip, float x, float y, float w, float h) = 0;
    // Draws the part `clip` (all of it when null) of a picture whose file
    // `id` holds it cropped, its top-left at (x, y): by default the quads of
    // the pieces it touches. A recorder notes the one picture drawn, in the
    // whole picture's terms, as the level and move files give it.
    virtual void DrawCropped(uint32_t id, const CropMap& crop, const Rect* clip, float x, float y);
    // Shows the frame drawn so far and starts the next one on black.
    virtual void Present() = 0;
    // The picture in the window was lost or stretched (exposed, resized,
    // shown again): the next frame must reach the screen even if it draws
    // what was there before.
    virtual void Invalidate() {}
    // What the frame drew so far lies behind everything still to come and
    // changes only when it is drawn differently (a level's layers behind its
    // figures): a device may keep its picture and show that again.
    virtual void EndBackdrop() {}
    // Says what texture `id` shows, so a recorder can name what was drawn.
    // Called once per upload, never per draw; the GPU has no use for it.
    virtual void Label(uint32_t /*id*/, TextureKind /*kind*/, const std::string& /*name*/) {}
    // Whether uploads must carry pixels. A device that only needs to know
    // what was drawn takes sizes alone, and pictures need not be decoded.
    virtual bool NeedsPixels() const { return true; }
    // A texture known by its size only, for a device that needs no pixels;
    // 0 from a device that does.
    virtual uint32_t UploadSize(int /*w*/, int /*h*/) { return 0; }
};

GraphicsDevice& Graphics();
// Installs `device` (not owned); null restores the OpenGL device, which
// leaves out frames that would not change the window.
void SetGraphics(GraphicsDevice* device);
