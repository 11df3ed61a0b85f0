/*
 * Draws and presents a complete picture on each DrawFrame call, so it works while the main loop is
 * blocked. The pictures load on the first call and again on the first call after FreeAll. The
 * clock is looked at only during a call, and timerStart and timerRunning mark the interval being
 * timed.
 */
#include "core/LoadingScreen.h"

#include "core/DisplaySettings.h"
#include "engine/Clock.h"
#include "engine/GraphicsDevice.h"
#include "engine/TextCache.h"
#include "engine/Translation.h"

namespace {

// The word under the title, where the background leaves room for it: it is
// written rather than painted so that it shows in the player's language.
constexpr int16_t kWordY = 596;
constexpr uint16_t kWordFont = 5;
constexpr Color kWordColor{200, 184, 146, 0};

}  // namespace

LoadingScreen gLoadingScreen;

void LoadingScreen::Load() {
    FreeAll();
    background.Load("res/gfx/load/loading.png");
    static const char* const kFrames[4] = {"res/gfx/load/load_1.png", "res/gfx/load/load_2.png",
                                           "res/gfx/load/load_3.png", "res/gfx/load/load_4.png"};
    for (int i = 0; i < 4; ++i) frames[i].Load(kFrames[i]);
    // Frame 0 sets the position for all four. A frame of 100 by 50 on a 1280 by 720 screen is
    // drawn at 590, 640: centred, with its bottom edge 30 pixels above the screen's.
    offsetX = frames[0].w * 0.5f;
    offsetY = frames[0].h + 30;
    loaded_ = true;
}

void LoadingScreen::DrawFrame() {
    if (!loaded_) Load();
    background.Draw(0, 0);
    gTextCache.DrawText(static_cast<int16_t>(background.w / 2), kWordY, kWordColor, kWordFont, 1,
                        Tr("Loading"));
    const uint16_t halfWidth = gDisplaySettings.screenWidth / 2;
    frames[current].Draw(static_cast<float>(halfWidth) - offsetX,
                         static_cast<float>(gDisplaySettings.screenHeight) - offsetY);
    Graphics().Present();
    if (!timerRunning) {
        timerStart = Clock::Now();
        timerRunning = true;
    }
    if (Clock::Now() - timerStart > 125) {
        // A long gap between calls still advances one picture, and 3 wraps to 0. The next interval
        // starts at the next call, not here.
        current = static_cast<uint8_t>((current + 1) % 4);
        timerRunning = false;
    }
}

void LoadingScreen::FreeAll() {
    background.Free();
    for (Texture& frame : frames) frame.Free();
    loaded_ = false;
}
