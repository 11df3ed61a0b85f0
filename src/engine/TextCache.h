#pragma once

#include <SDL_ttf.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Texture.h"

// One rendered string, keyed by (text, r, g, b, font).
struct TextEntry {
    std::string text;
    Color color;
    uint16_t font = 0;
    Texture texture;
    bool empty = true;
};

// Fonts by id and a fixed-size cache of rendered strings, replaced in cyclic
// order once full. Layouts keep the number of distinct visible strings below
// the cache size ("cache_size" in the font list).
class TextCache {
public:
    // Reads the font list (root "fonts": "cache_size", "font" id/path/size).
    void LoadFonts(const std::string& path);
    // align: 0 top-left at (x, y), 1 centred on (x, y), 2 right edge at x.
    void DrawText(int16_t x, int16_t y, Color color, uint16_t font, int32_t align,
                  const std::string& text);
    // Left-aligned lines of at most `lineWidth` characters, broken after the
    // last space, comma or full stop that fits, or at a line feed.
    void DrawWrappedText(int16_t x, int16_t y, Color color, uint16_t font, uint16_t lineWidth,
                         uint16_t lineHeight, const std::string& text);
    // The text as it fits in `width` pixels of that font: whole, or cut
    // short with "..." at its end. Unchanged when the font is not loaded.
    std::string Fit(uint16_t font, const std::string& text, int32_t width) const;
    void FreeAll();

    std::vector<TTF_Font*> fonts;
    std::vector<TextEntry> entries;
    unsigned nextVictim = 0;
    // How many strings were rendered so far (a cache miss each).
    unsigned renderCount = 0;
};

extern TextCache gTextCache;
