#include "engine/Texture.h"

#include <SDL.h>

#include "engine/CropMap.h"
#include "engine/FileProblem.h"
#include "engine/GraphicsDevice.h"
#include "engine/PicturePrefetch.h"

namespace {

// Converts to 32-bit with alpha. The display's own format is preferred; with
// no video mode (tools, tests) a fixed RGBA layout does the same job.
SDL_Surface* ToAlphaFormat(SDL_Surface* loaded) {
    if (SDL_GetVideoSurface() != nullptr) return SDL_DisplayFormatAlpha(loaded);
    SDL_PixelFormat format{};
    format.BitsPerPixel = 32;
    format.BytesPerPixel = 4;
    format.Rmask = 0x000000FF;
    format.Gmask = 0x0000FF00;
    format.Bmask = 0x00FF0000;
    format.Amask = 0xFF000000;
    format.Gshift = 8;
    format.Bshift = 16;
    format.Ashift = 24;
    format.alpha = 255;
    return SDL_ConvertSurface(loaded, &format, SDL_SWSURFACE);
}

// True when the GPU can take the decoded pixels as they are: 8-bit red, green
// and blue (and alpha) channels in either byte order, no colour key. Opaque
// pictures then skip the conversion to 32 bits with alpha.
bool Uploadable(const SDL_Surface* s) {
    const SDL_PixelFormat* f = s->format;
    if ((s->flags & SDL_SRCCOLORKEY) != 0 || f->palette != nullptr || f->Gmask != 0x00FF00) {
        return false;
    }
    const bool rgb = f->Rmask == 0x0000FF && f->Bmask == 0xFF0000;
    const bool bgr = f->Rmask == 0xFF0000 && f->Bmask == 0x0000FF;
    if (!rgb && !bgr) return false;
    if (f->BytesPerPixel == 3) return f->Amask == 0;
    return f->BytesPerPixel == 4 && f->Amask == 0xFF000000u;
}

}  // namespace

bool Texture::FromSurface(SDL_Surface* surface) {
    if (surface == nullptr) return false;
    crop = nullptr;
    w = static_cast<float>(surface->w);
    h = static_cast<float>(surface->h);
    id = Graphics().Upload(surface);
    return true;
}

bool Texture::Load(const std::string& path) {
    return FromPicture(ReadPicture(path, !Graphics().NeedsPixels()), path);
}

bool Texture::FromPicture(DecodedPicture picture, const std::string& path) {
    if (!picture.Ok()) {
        ReportUnreadable(path, picture.problem);
        return false;
    }
    bool ok = false;
    if (picture.pixels == nullptr) {
        id = Graphics().UploadSize(picture.width, picture.height);
        ok = id != 0;
        crop = nullptr;
        w = static_cast<float>(picture.width);
        h = static_cast<float>(picture.height);
    } else if (Uploadable(picture.pixels)) {
        ok = FromSurface(picture.pixels);
    } else {
        SDL_Surface* converted = ToAlphaFormat(picture.pixels);
        ok = FromSurface(converted);
        if (converted != nullptr) SDL_FreeSurface(converted);
    }
    if (ok) {
        crop = CropMap::For(path, picture.width, picture.height);
        if (crop != nullptr) {
            w = static_cast<float>(crop->Width());
            h = static_cast<float>(crop->Height());
        }
        // Known by its path until a cache gives it a name.
        Graphics().Label(id, TextureKind::kImage, path);
    }
    return ok;
}

void Texture::Draw(float x, float y, const Rect* clip) const {
    if (crop != nullptr) {
        Graphics().DrawCropped(id, *crop, clip, x, y);
    } else {
        DrawQuad(id, clip, x, y, w, h);
    }
}

void Texture::Free() {
    Graphics().Delete(id);
    *this = Texture{};
}

void DrawQuad(uint32_t id, const Rect* clip, float x, float y, float w, float h) {
    Graphics().DrawQuad(id, clip, x, y, w, h);
}
