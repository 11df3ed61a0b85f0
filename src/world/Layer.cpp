/*
 * Reads a layer's placement and draws it shifted by the camera, picking an animated strip's frame
 * from elapsed time.
 */
#include "world/Layer.h"

#include "engine/ImageCache.h"
#include "engine/XmlReaders.h"

void Layer::Load(const XmlNode* node) {
    LoadXY(x, y, node);
    clip.w = Read<uint16_t>(node, "w", clip.w);
    clip.h = Read<uint16_t>(node, "h", clip.h);
    // Depth and animation are optional: a plain layer leaves them out.
    vx = Read<int16_t>(node, "vx", vx, false);
    vy = Read<int16_t>(node, "vy", vy, false);
    delay = Read<uint16_t>(node, "delay", delay, false);
    image = Read<std::string>(node, "img", image);
    repeat = FindAttr("repeat", node, false) != nullptr;
}

void Layer::Draw(int cameraX, int cameraY) {
    const Texture& texture = gImageCache.GetImage(image);
    if (delay > 0 && clip.w > 0) {
        // A remainder narrower than a frame is dropped: 350 / 100 gives 3 frames.
        const auto frames = static_cast<uint32_t>(texture.w) / clip.w;
        if (frames > 1) {
            if (!animation_.IsStarted()) animation_.Start();
            // With a delay of 100 and 4 frames 64 wide, 250 ms gives frame 2, at x = 128.
            clip.x = static_cast<int16_t>(animation_.GetTicks() / delay % frames * clip.w);
        }
    }
    // With the camera at 200 and vx = 50, the layer shifts left by 200 - 100 = 100.
    const int drawX = x - cameraX + cameraX * vx / 100;
    const int drawY = y - cameraY + cameraY * vy / 100;
    texture.Draw(static_cast<float>(drawX), static_cast<float>(drawY), &clip);
}
