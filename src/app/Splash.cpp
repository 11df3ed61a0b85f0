#include "app/Splash.h"

#include <malloc.h>

#include <algorithm>
#include <utility>

#include "core/LoadingScreen.h"
#include "core/ResourcePaths.h"
#include "engine/AudioPlayer.h"
#include "engine/ImageCache.h"
#include "engine/TextCache.h"
#include "engine/Translation.h"
#include "engine/Utf8.h"

namespace {

// The word under the studio's name, one space-and-a-half between its letters
// as on the card, in whatever language the player reads.
std::string Spaced(const std::string& word) {
    std::string out;
    for (size_t at = 0; at < word.size();) {
        const size_t size = std::max<size_t>(1, DecodeUtf8(word, at).size);
        if (!out.empty()) out += "  ";
        out += word.substr(at, size);
        at += size;
    }
    return out;
}

}  // namespace

Splash::Splash(std::string notice) : notice_(std::move(notice)) {
    image.Load(kCard);
    // The fonts come first so the card's word is written on its first frame;
    // they are quick to open beside the pictures and sounds loaded later.
    gTextCache.LoadFonts(gResourcePaths.fonts);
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
    gTextCache.DrawText(static_cast<int16_t>(x + kWordX), static_cast<int16_t>(y + kWordY),
                        kWordColor, kWordFont, 1, Spaced(Tr("PRESENTS")));
    firstFrame = false;
}
