#include "screens/LevelFade.h"

#include <string>

#include "engine/ImageCache.h"
#include "engine/Texture.h"

int LevelFade::Step() const {
    if (!timer_.IsStarted()) return 0;
    const uint32_t ticks = timer_.GetTicks();
    if (ticks >= kMs) return 0;
    return 1 + static_cast<int>(ticks * kSteps / kMs);
}

void LevelFade::Draw(int32_t screenWidth, int32_t screenHeight) const {
    const int step = Step();
    if (step == 0) return;
    const std::string name = "fade_" + std::to_string(step);
    // Without its shades the fade leaves the picture alone rather than
    // stretch the missing-picture sign over the screen.
    if (!gImageCache.Has(ImageCache::kCommonSlot, name)) return;
    const Texture& shade = gImageCache.GetImage(name);
    DrawQuad(shade.id, nullptr, 0, 0, static_cast<float>(screenWidth),
             static_cast<float>(screenHeight));
}
