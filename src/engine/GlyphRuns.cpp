/*
 * Cuts text into stretches that each use one font, then measures them or renders them side by side
 * into one surface. SplitRuns picks the font of each character, and RunsWidth and RenderRuns both
 * take its result, so measuring and drawing agree on the fonts. ProvidesAll and ChainProvides ask
 * the same question of a font without building runs. Nothing is kept between calls, and the fonts
 * stay the caller's.
 */
#include "engine/GlyphRuns.h"

#include <algorithm>
#include <cstring>

#include "engine/Utf8.h"

namespace {

// The range test has to come before the cast, which would drop the high bits: U+1F600 would be
// looked up as 0xF600.
bool Provides(TTF_Font* font, char32_t code) {
    // SDL_ttf 2.0 knows the Basic Multilingual Plane alone.
    return font != nullptr && code <= 0xFFFF &&
           TTF_GlyphIsProvided(font, static_cast<Uint16>(code)) != 0;
}

// A tab (0x09) counts as a control character here, so callers must deal with it before asking.
bool Control(char32_t code) { return code < 0x20 || code == 0x7F || (code >= 0x80 && code < 0xA0); }

}  // namespace

bool ProvidesAll(TTF_Font* font, const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        const Utf8Char c = DecodeUtf8(text, i);
        i += c.size;
        if (c.code != '\t' && !Control(c.code) && !Provides(font, c.code)) return false;
    }
    return true;
}

bool ChainProvides(const std::vector<TTF_Font*>& chain, char32_t code) {
    return std::any_of(chain.begin(), chain.end(),
                       [code](TTF_Font* font) { return Provides(font, code); });
}

std::vector<GlyphRun> SplitRuns(const std::vector<TTF_Font*>& chain, const std::string& text) {
    std::vector<GlyphRun> runs;
    // Without a first font there are no runs, even if a fallback could draw the text.
    if (chain.empty() || chain.front() == nullptr) return runs;
    for (size_t i = 0; i < text.size();) {
        const Utf8Char c = DecodeUtf8(text, i);
        i += c.size;
        char32_t code = c.code;
        if (code == '\t') code = ' ';
        if (Control(code)) continue;
        TTF_Font* font = nullptr;
        for (TTF_Font* candidate : chain) {
            if (Provides(candidate, code)) {
                font = candidate;
                break;
            }
        }
        if (font == nullptr) continue;
        // A run grows while the font stays the same, so two letters in font A, one in B and one
        // more in A make three runs. A character left out does not end a run.
        if (runs.empty() || runs.back().font != font) runs.push_back({font, std::string()});
        AppendUtf8(runs.back().text, code);
    }
    return runs;
}

// A run that cannot be measured adds nothing to the total.
int RunsWidth(const std::vector<GlyphRun>& runs) {
    int total = 0;
    for (const GlyphRun& run : runs) {
        int w = 0;
        int h = 0;
        if (TTF_SizeUTF8(run.font, run.text.c_str(), &w, &h) == 0) total += w;
    }
    return total;
}

// The caller owns the surface returned. A single run is handed back just as SDL_ttf made it, with
// no copy.
SDL_Surface* RenderRuns(const std::vector<GlyphRun>& runs, Color color) {
    if (runs.empty()) return nullptr;
    if (runs.size() == 1)
        return TTF_RenderUTF8_Blended(runs[0].font, runs[0].text.c_str(), color.ToSdl());
    std::vector<SDL_Surface*> parts;
    int ascent = 0;
    for (const GlyphRun& run : runs) ascent = std::max(ascent, TTF_FontAscent(run.font));
    int width = 0;
    int height = 0;
    for (const GlyphRun& run : runs) {
        SDL_Surface* part = TTF_RenderUTF8_Blended(run.font, run.text.c_str(), color.ToSdl());
        // Null parts are kept too, so that parts[k] still belongs to runs[k] in the copy below.
        parts.push_back(part);
        if (part == nullptr) continue;
        width += part->w;
        // Each part is lowered until its baseline meets that of the tallest ascent. With ascents
        // 20 and 16 and part heights 25 and 24, the second starts at row 4 and ends at 28, so the
        // height is 28.
        height = std::max(height, ascent - TTF_FontAscent(run.font) + part->h);
    }
    SDL_Surface* first = nullptr;
    for (SDL_Surface* part : parts) {
        if (part != nullptr && part->format->BytesPerPixel == 4) {
            first = part;
            break;
        }
    }
    SDL_Surface* whole = nullptr;
    if (first != nullptr && width > 0 && height > 0) {
        const SDL_PixelFormat* f = first->format;
        whole = SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 32, f->Rmask, f->Gmask, f->Bmask,
                                     f->Amask);
    }
    if (whole != nullptr) {
        // Copied, not blended: the runs sit side by side, and each keeps the
        // coverage SDL_ttf gave its letters.
        SDL_FillRect(whole, nullptr, 0);
        SDL_LockSurface(whole);
        int x = 0;
        for (size_t k = 0; k < parts.size(); ++k) {
            SDL_Surface* part = parts[k];
            if (part == nullptr) continue;
            if (part->format->BytesPerPixel == 4 && part->format->Rmask == first->format->Rmask) {
                const int top = ascent - TTF_FontAscent(runs[k].font);
                SDL_LockSurface(part);
                for (int row = 0; row < part->h && top + row < height; ++row) {
                    std::memcpy(
                        static_cast<Uint8*>(whole->pixels) + (top + row) * whole->pitch + x * 4,
                        static_cast<const Uint8*>(part->pixels) + row * part->pitch,
                        static_cast<size_t>(part->w) * 4);
                }
                SDL_UnlockSurface(part);
            }
            // Moves on even when the part was not copied, because its width is already counted in
            // the whole.
            x += part->w;
        }
        SDL_UnlockSurface(whole);
    }
    for (SDL_Surface* part : parts) {
        if (part != nullptr) SDL_FreeSurface(part);
    }
    return whole;
}
