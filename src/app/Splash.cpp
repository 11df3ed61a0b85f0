#include "app/Splash.h"

#include <malloc.h>

#include <utility>

#include "core/LoadingScreen.h"
#include "core/ResourcePaths.h"
#include "engine/AudioPlayer.h"
#include "engine/ImageCache.h"
#include "engine/TextCache.h"

Splash::Splash(std::string notice) : notice_(std::move(notice)) {
    image.Load(kCard);
    music = Audio().LoadMusic("res/sounds/music/corvane.ogg");
    Audio().PlayMusic(music, 1);
}

Splash::~Splash() {
    image.Free();
    Audio().FreeMusic(music);
}

void Splash::HandleEvent(const SDL_Event&, bool&, StateId&) {}

void Splash::Update(bool& change, StateId& next) {
    if (!firstFrame && !loaded) {
        const ResourcePaths& paths = gResourcePaths;
        // The loading screen and the pictures of the start-up lists are read
        // when first shown: the menu needs only a handful of them.
        gImageCache.loadingStep = [] { gLoadingScreen.DrawFrame(); };
        gImageCache.LoadCommonImages(paths.common, paths.mainMenuImages);
        gAudioPlayer.musicList = paths.soundMusic;
        gAudioPlayer.LoadEffects(paths.soundEffects);
        gTextCache.LoadFonts(paths.fonts);
        // Decoding leaves megabytes of freed buffers in the heap; give them
        // back before the menu settles in.
        malloc_trim(0);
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
