#include "engine/GraphicsDevice.h"

#include "engine/GlGraphicsDevice.h"

namespace {
GlGraphicsDevice glDevice;
GraphicsDevice* current = &glDevice;
}  // namespace

GraphicsDevice& Graphics() { return *current; }

void SetGraphics(GraphicsDevice* device) { current = device != nullptr ? device : &glDevice; }
