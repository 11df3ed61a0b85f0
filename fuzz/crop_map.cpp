// A crop map beside a small picture: loaded with it, measured through the
// image cache, and drawn whole and by clips inside, across and outside the
// whole picture.
#include <SDL.h>

#include <string>

#include "engine/CropMap.h"
#include "engine/ImageCache.h"
#include "engine/Texture.h"
#include "support/FuzzCase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzCase input(data, size, "sheet.crop.xml");
    const std::string picture = FuzzCase::Folder() + "sheet.bmp";
    // The picture does not depend on the input, so it is written once per process and later inputs
    // reuse it. A failed save is remembered too, and each later input then returns at once.
    static const bool written = [&picture] {
        SDL_Surface* s =
            SDL_CreateRGBSurface(SDL_SWSURFACE, 20, 40, 32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000);
        // With the masks above, 0xFF3366CC is alpha 0xFF, blue 0x33, green 0x66 and red 0xCC, one
        // opaque colour over all 20 by 40 pixels.
        SDL_FillRect(s, nullptr, 0xFF3366CCu);
        const bool saved = SDL_SaveBMP(s, picture.c_str()) == 0;
        SDL_FreeSurface(s);
        return saved;
    }();
    if (!written) return 0;

    Texture sheet;
    if (sheet.Load(picture)) {
        for (const Rect& clip : {Rect{0, 0, 32, 32}, Rect{20, 8, 30, 10}, Rect{-5, -5, 10, 10},
                                 Rect{32000, 32000, 65535, 65535}}) {
            sheet.Draw(0, 0, &clip);
        }
        sheet.Draw(3, 4);
        sheet.Free();
    }
    gImageCache.deferred = {"sheet"};
    gImageCache.LoadImageList(
        false, ImageCache::kScreenSlot,
        input.Write("list.xml", "<res><image name=\"sheet\" path=\"" + picture + "\"/></res>"));
    float w = 0, h = 0;
    gImageCache.Size("sheet", w, h);
    gImageCache.GetImage("sheet").Draw(0, 0);
    // The cache is global and outlives this call, so its slot and deferred names are emptied here
    // to keep one input from affecting the next.
    gImageCache.FreeSlot(ImageCache::kScreenSlot);
    gImageCache.deferred.clear();
    return 0;
}
