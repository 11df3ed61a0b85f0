#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "engine/Color.h"

// A stretch of text drawn in one font.
struct GlyphRun {
    TTF_Font* font = nullptr;
    std::string text;
};

// The text cut into runs by the first font of `chain` (a font, then its
// fallbacks) that has each character. A character none has is left out
// rather than drawn as a box, and so are control characters (a tab is a
// space). Invalid UTF-8 reads as U+FFFD.
std::vector<GlyphRun> SplitRuns(const std::vector<TTF_Font*>& chain, const std::string& text);
// Whether `font` alone draws every character of `text` that SplitRuns would
// keep: then a chain starting with it needs none of its fallbacks.
bool ProvidesAll(TTF_Font* font, const std::string& text);
// Whether any font of the chain draws `code`.
bool ChainProvides(const std::vector<TTF_Font*>& chain, char32_t code);
int RunsWidth(const std::vector<GlyphRun>& runs);
// One surface of all runs side by side on a common baseline, or null when
// there is nothing to render with.
SDL_Surface* RenderRuns(const std::vector<GlyphRun>& runs, Color color);
