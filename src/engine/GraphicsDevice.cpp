#include "engine/GraphicsDevice.h"

#include "engine/CropMap.h"
#include "engine/GlGraphicsDevice.h"
#include "engine/StillFrameFilter.h"

namespace {
GlGraphicsDevice glDevice;
// A window shows only frames that differ from the one it shows already.
StillFrameFilter window(glDevice);
GraphicsDevice* current = &window;
}  // namespace

GraphicsDevice& Graphics() { return *current; }

void GraphicsDevice::DrawCropped(uint32_t id, const CropMap& crop, const Rect* clip, float x,
                                 float y) {
    crop.Draw(*this, id, x, y, clip);
}

StillFrameFilter& WindowFilter() { return window; }

GlGraphicsDevice& WindowDevice() { return glDevice; }

void SetGraphics(GraphicsDevice* device) { current = device != nullptr ? device : &window; }
