#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <string>
#include <utility>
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
    // Reads the font list (root "fonts": "cache_size", "font" id/path/size,
    // and "fallback" paths, tried in order for what a font lacks, each
    // opened at the size of the font it stands in for).
    void LoadFonts(const std::string& path);
    // align: 0 top-left at (x, y), 1 centred on (x, y), 2 right edge at x.
    // With `within`, only the part of the text inside that rectangle shows.
    void DrawText(int16_t x, int16_t y, Color color, uint16_t font, int32_t align,
                  const std::string& text, const Rect* within = nullptr);
    // Left-aligned lines no wider than `width` pixels (see WrapText).
    void DrawWrappedText(int16_t x, int16_t y, Color color, uint16_t font, int32_t width,
                         uint16_t lineHeight, const std::string& text);
    std::vector<std::string> Wrap(uint16_t font, int32_t width, const std::string& text) const;
    // The distance from one line of the font to the next; 0 when the font
    // is not loaded.
    int32_t LineHeight(uint16_t font) const;
    // In pixels, with the fallbacks' letters; 0 when the font is not loaded.
    int32_t TextWidth(uint16_t font, const std::string& text) const;
    // The mean advance of the letters of the alphabet and the space: what
    // one character of a width given in characters stands for.
    int32_t AverageAdvance(uint16_t font) const;
    // Whether the font or one of its fallbacks draws `code`.
    bool Provides(uint16_t font, char32_t code) const;
    // The text rendered as DrawText shows it, or null without the font.
    SDL_Surface* Render(uint16_t font, Color color, const std::string& text) const;
    // The id of font `font` at `percent` of its size, opened the first time
    // it is asked for with the same fallbacks; the font itself at 100 or
    // when it is not loaded. Rendered strings are kept by font id, so each
    // size has its own.
    uint16_t Sized(uint16_t font, int32_t percent);
    // The text as it fits in `width` pixels of that font: whole, or cut
    // short with "..." at its end. Unchanged when the font is not loaded.
    std::string Fit(uint16_t font, const std::string& text, int32_t width) const;
    void FreeAll();

    std::vector<TTF_Font*> fonts;
    std::vector<TextEntry> entries;
    unsigned nextVictim = 0;
    // How many strings were rendered so far (a cache miss each).
    unsigned renderCount = 0;
    // The font files open, fallbacks included.
    size_t OpenFaces() const;

private:
    // Where each font of the list came from, for its other sizes.
    struct Source {
        std::string path;
        int size = 0;
    };
    std::vector<Source> sources_;
    // What each font id was opened from, for its fallbacks at its size.
    std::vector<Source> opened_;
    // The fallbacks of each font, at its size, in the font list's order.
    // Opened the first time a text of the font has a character it lacks:
    // most never need them, and a font of every script is megabytes to open
    // at each size before the first frame.
    mutable std::vector<std::vector<TTF_Font*>> fallbacks_;
    mutable std::vector<bool> fallbacksOpen_;
    std::vector<std::string> fallbackPaths_;
    // (font, percent) and the id of that size.
    std::vector<std::pair<uint32_t, uint16_t>> sized_;
    // Opens the font file at `size` into slot `id`; its fallbacks wait until
    // a text needs them.
    void Open(uint16_t id, const std::string& path, int size);

    // The font, then its fallbacks if `text` needs them; empty when the
    // font is not loaded.
    std::vector<TTF_Font*> Chain(uint16_t font, const std::string& text) const;
    void OpenFallbacks(uint16_t font) const;
    void CloseFallbacks(uint16_t font);

    // The last texts wrapped: a dialog box wraps the same text every frame,
    // and measuring it anew each time would cost a frame dozens of sizings.
    struct Wrapped {
        uint16_t font = 0;
        int32_t width = 0;
        std::string text;
        std::vector<std::string> lines;
    };
    mutable std::vector<Wrapped> wrapped_;
    mutable size_t nextWrapped_ = 0;
};

extern TextCache gTextCache;
