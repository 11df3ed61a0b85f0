// The image, font, sound-effect and music lists: the same input read as
// each, then what it lists used as the game would.
#include <string>

#include "engine/AudioPlayer.h"
#include "engine/ImageCache.h"
#include "engine/TextCache.h"
#include "engine/XmlReaders.h"
#include "support/FuzzCase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzCase input(data, size, "list.xml");
    gImageCache.LoadImageList(false, ImageCache::kScreenSlot, input.Path());
    gImageCache.LoadImageList(true, ImageCache::kCommonSlot, input.Path());
    gTextCache.LoadFonts(input.Path());
    gAudioPlayer.LoadEffects(input.Path());
    gAudioPlayer.musicList = input.Path();

    // Every name the input gives, looked up as a picture, a sound and a tune.
    XmlFile file;
    file.LoadText(input.Text());
    const XmlNode* root = file.Document().first_node();
    int names = 0;
    for (const XmlNode* node = root != nullptr ? root->first_node() : nullptr;
         node != nullptr && names < 16; node = node->next_sibling(), ++names) {
        const std::string name = Read<std::string>(node, "name", "", false);
        gImageCache.GetImage(name).Draw(0, 0);
        gAudioPlayer.PlayEffect(0, name);
        if (gAudioPlayer.LoadMusic(name, name)) gAudioPlayer.FadeInMusic(0);
    }
    // Every font, with more texts than a small cache holds.
    for (uint16_t font = 0; font <= gTextCache.fonts.size() && font < 8; ++font) {
        for (const char* text : {"Tollbrook", "toll", "", "The bridge keeper"}) {
            gTextCache.DrawText(10, 10, Color{}, font, font % 3, text);
        }
        gTextCache.DrawWrappedText(0, 0, Color{}, font, 5, 20, "Two coppers, to cross.");
    }
    return 0;
}
