#pragma once

#include <cstdint>

#include "engine/Texture.h"

// Shown from inside the loaders while the main loop is blocked: a background
// and a four-frame animation, presented at once on every call. The animation
// advances only when a loader calls in, never faster than every 126 ms.
// Start-up never shows it, so its pictures are read on the first call.
class LoadingScreen {
public:
    void Load();
    bool Loaded() const { return loaded_; }
    void DrawFrame();
    void FreeAll();

    Texture background;
    Texture frames[4];
    uint8_t current = 0;
    float offsetX = 0;
    float offsetY = 0;
    uint32_t timerStart = 0;
    bool timerRunning = false;

private:
    bool loaded_ = false;
};

extern LoadingScreen gLoadingScreen;
