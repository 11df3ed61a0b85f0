#include "app/Splash.h"

#include "app/LoadingScreen.h"
#include "app/ResourcePaths.h"
#include "engine/AudioPlayer.h"
#include "engine/ImageCache.h"
#include "engine/TextCache.h"

Splash::Splash() {
    image.Load("res/gfx/corvane.png");
    music = Mix_LoadMUS("res/sounds/music/corvane.ogg");
    if (music != nullptr) Mix_PlayMusic(music, 1);
}

Splash::~Splash() {
    image.Free();
    if (music != nullptr) Mix_FreeMusic(music);
}

void Splash::HandleEvent(const SDL_Event&, bool&, StateId&) {}

void Splash::Update(bool& change, StateId& next) {
    if (!firstFrame && !loaded) {
        gLoadingScreen.Load();
        gImageCache.LoadCommonImages();
        gAudioPlayer.LoadEffects(gResourcePaths.soundEffects);
        gTextCache.LoadFonts(gResourcePaths.fonts);
        loaded = true;
    }
    if (loaded) {
        change = true;
        next = kStateMainMenu;
    }
}

void Splash::Draw() {
    image.Draw(x, y);
    firstFrame = false;
}
