#include "engine/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/GraphicsDevice.h"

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

}  // namespace

bool Texture::FromSurface(SDL_Surface* surface) {
    if (surface == nullptr) return false;
    w = static_cast<float>(surface->w);
    h = static_cast<float>(surface->h);
    id = Graphics().Upload(surface);
    return true;
}

bool Texture::Load(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) return false;
    SDL_Surface* converted = ToAlphaFormat(loaded);
    SDL_FreeSurface(loaded);
    const bool ok = FromSurface(converted);
    if (converted != nullptr) SDL_FreeSurface(converted);
    if (ok) Graphics().Label(id, TextureKind::kImage, path);
    return ok;
}

void Texture::Draw(float x, float y, const Rect* clip) const { DrawQuad(id, clip, x, y, w, h); }

void Texture::Free() {
    Graphics().Delete(id);
    *this = Texture{};
}

void DrawQuad(uint32_t id, const Rect* clip, float x, float y, float w, float h) {
    Graphics().DrawQuad(id, clip, x, y, w, h);
}
