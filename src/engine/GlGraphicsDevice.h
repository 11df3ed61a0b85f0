#pragma once

#include "engine/GraphicsDevice.h"

// The OpenGL 1.x device: linear-filtered textures, client-side arrays drawn
// as one quad per image, in the orthographic projection set at start-up.
class GlGraphicsDevice : public GraphicsDevice {
public:
    uint32_t Upload(SDL_Surface* surface) override;
    void Delete(uint32_t id) override;
    void DrawQuad(uint32_t id, const Rect* clip, float x, float y, float w, float h) override;
    void Present() override;
};
