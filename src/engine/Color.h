#pragma once

#include <SDL.h>

#include <cstdint>

// Laid out exactly like SDL_Color so text rendering can take it as it is.
struct Color {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t unused = 0;

    SDL_Color ToSdl() const { return SDL_Color{r, g, b, 0}; }
    bool SameRgb(const Color& o) const { return r == o.r && g == o.g && b == o.b; }
};

static_assert(sizeof(Color) == sizeof(SDL_Color));
