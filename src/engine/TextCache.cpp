/*
 * Draws text through SDL_ttf and keeps each rendered string as a texture, so a string shown every
 * frame is rendered once for as long as it stays cached. LoadFonts fills the font slots and sizes
 * the cache; DrawText then looks a string up, renders it on a miss and draws its texture.
 * Measuring, wrapping and rendering all go through Chain and SplitRuns, so a width is that of the
 * runs drawn. The vectors indexed by font id have to grow together, and some const methods still
 * open fallback fonts or remember wrapped texts through mutable members.
 */
#include "engine/TextCache.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/FileProblem.h"
#include "engine/GlyphRuns.h"
#include "engine/GraphicsDevice.h"
#include "engine/PlayerContent.h"
#include "engine/TextWrap.h"
#include "engine/Utf8.h"
#include "engine/XmlReaders.h"

TextCache gTextCache;

namespace {

// Opens the font file ourselves: SDL_ttf would pass a path that holds '%'
// to a format string when it cannot open it.
TTF_Font* OpenFont(const std::string& path, int size) {
    const std::string file = ContentFile(path);
    if (const std::string problem = FileProblem(file); !problem.empty()) {
        ReportUnreadable(path, problem);
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
    if (stream == nullptr) {
        ReportUnreadable(path, SDL_GetError());
        return nullptr;
    }
    // The 1 hands the stream to SDL_ttf, which reads from it while the font is open and closes it
    // with the font, or when opening fails. Closing it here as well would free it twice.
    TTF_Font* font = TTF_OpenFontRW(stream, 1, size);
    if (font == nullptr) ReportUnreadable(path, TTF_GetError());
    return font;
}

}  // namespace

// A list that cannot be loaded or has no "fonts" root returns before anything is touched, so the
// fonts and cache of an earlier call stay in use.
void TextCache::LoadFonts(const std::string& path) {
    XmlFile file(path);
    if (!file.Loaded()) return;
    const XmlNode* root = file.Root("fonts");
    if (root == nullptr) return;

    uint16_t cacheSize = 20;
    LoadNum(cacheSize, "cache_size", root);
    for (TextEntry& entry : entries) {
        if (!entry.empty) entry.texture.Free();
    }
    entries.assign(cacheSize, TextEntry{});
    nextVictim = 0;

    wrapped_.clear();
    // The other sizes were opened from the list being replaced.
    for (const auto& [key, id] : sized_) {
        if (id < fonts.size()) {
            if (fonts[id] != nullptr) TTF_CloseFont(fonts[id]);
            fonts[id] = nullptr;
            CloseFallbacks(id);
        }
    }
    sized_.clear();
    // sources_ covers the list's ids but not the sizes Sized appended after them, so its length
    // cuts those slots off. The font loop below tests only fonts.size() before it grows all five
    // vectors, so they must start out equally long.
    fonts.resize(sources_.size());
    fallbacks_.resize(sources_.size());
    fallbacksOpen_.resize(sources_.size());
    opened_.resize(sources_.size());
    fallbackPaths_.clear();
    for (const XmlNode* node = root->first_node("fallback"); node != nullptr;
         node = node->next_sibling("fallback")) {
        std::string fallbackPath;
        if (!LoadStr(fallbackPath, "path", node)) continue;
        // Opened when first needed, but a file that is not there is said now.
        if (const std::string problem = FileProblem(ContentFile(fallbackPath)); !problem.empty()) {
            ReportUnreadable(fallbackPath, problem);
            continue;
        }
        fallbackPaths_.push_back(fallbackPath);
    }
    for (const XmlNode* node = root->first_node("font"); node != nullptr;
         node = node->next_sibling("font")) {
        uint16_t id = 0;
        std::string fontPath;
        int16_t size = 0;
        if (!LoadNum(id, "id", node) || !LoadStr(fontPath, "path", node) ||
            !LoadNum(size, "size", node)) {
            continue;
        }
        // Ids may come in any order and with gaps: a first id of 5 makes six slots, and 0 to 4
        // stay null, as fonts not loaded, unless the list names them later.
        if (fonts.size() < static_cast<size_t>(id) + 1) {
            fonts.resize(id + 1, nullptr);
            fallbacks_.resize(id + 1);
            fallbacksOpen_.resize(id + 1);
            opened_.resize(id + 1);
            sources_.resize(id + 1);
        }
        sources_[id] = Source{fontPath, size};
        Open(id, fontPath, size);
    }
}

// The slot may already hold a font, as on a second LoadFonts. Its fallbacks go with it, since they
// were opened at the old font's size. The slot must already exist in each vector used here.
void TextCache::Open(uint16_t id, const std::string& path, int size) {
    if (fonts[id] != nullptr) TTF_CloseFont(fonts[id]);
    CloseFallbacks(id);
    opened_[id] = Source{path, size};
    fonts[id] = OpenFont(path, size);
    if (fonts[id] == nullptr) return;
    TTF_SetFontHinting(fonts[id], TTF_HINTING_LIGHT);
}

void TextCache::OpenFallbacks(uint16_t id) const {
    if (fallbacksOpen_[id]) return;
    // Set before the files are tried, so a fallback that fails to open is not tried and reported
    // again at each text that lacks a letter. CloseFallbacks clears it for the next font in the
    // slot.
    fallbacksOpen_[id] = true;
    const Source& source = opened_[id];
    for (const std::string& fallbackPath : fallbackPaths_) {
        // A font never stands in for itself.
        if (fallbackPath == source.path) continue;
        if (TTF_Font* fallback = OpenFont(fallbackPath, source.size)) {
            TTF_SetFontHinting(fallback, TTF_HINTING_LIGHT);
            fallbacks_[id].push_back(fallback);
        }
    }
}

void TextCache::CloseFallbacks(uint16_t id) {
    if (id >= fallbacks_.size()) return;
    for (TTF_Font* fallback : fallbacks_[id]) TTF_CloseFont(fallback);
    fallbacks_[id].clear();
    fallbacksOpen_[id] = false;
}

size_t TextCache::OpenFaces() const {
    size_t open = 0;
    for (TTF_Font* font : fonts) open += font != nullptr ? 1 : 0;
    for (const std::vector<TTF_Font*>& chain : fallbacks_) open += chain.size();
    return open;
}

uint16_t TextCache::Sized(uint16_t font, int32_t percent) {
    if (percent == 100 || font >= sources_.size() || fonts[font] == nullptr) return font;
    const uint32_t key = (uint32_t{font} << 16) | static_cast<uint16_t>(percent);
    for (const auto& [known, id] : sized_) {
        if (known == key) return id;
    }
    // Ids are 16 bits wide, so no more sizes are added past this point and the caller gets the
    // font at its own size.
    if (fonts.size() >= 0xffff) return font;
    const auto id = static_cast<uint16_t>(fonts.size());
    fonts.push_back(nullptr);
    fallbacks_.emplace_back();
    fallbacksOpen_.push_back(false);
    opened_.emplace_back();
    const Source& source = sources_[font];
    // Rounds to the nearest size: 15 at 150 percent is (2250 + 50) / 100 = 23. The floor of 1
    // catches small percentages that would round to 0.
    Open(id, source.path, std::max(1, (source.size * percent + 50) / 100));
    sized_.emplace_back(key, id);
    return fonts[id] != nullptr ? id : font;
}

std::vector<TTF_Font*> TextCache::Chain(uint16_t font, const std::string& text) const {
    std::vector<TTF_Font*> chain;
    if (font >= fonts.size() || fonts[font] == nullptr) return chain;
    chain.push_back(fonts[font]);
    if (ProvidesAll(fonts[font], text)) return chain;
    OpenFallbacks(font);
    chain.insert(chain.end(), fallbacks_[font].begin(), fallbacks_[font].end());
    return chain;
}

SDL_Surface* TextCache::Render(uint16_t font, Color color, const std::string& text) const {
    const std::vector<TTF_Font*> chain = Chain(font, text);
    if (chain.empty()) return nullptr;
    std::vector<GlyphRun> runs = SplitRuns(chain, text);
    // An empty texture would have no size to place by.
    if (runs.empty()) runs.push_back({chain.front(), " "});
    return RenderRuns(runs, color);
}

int32_t TextCache::TextWidth(uint16_t font, const std::string& text) const {
    return RunsWidth(SplitRuns(Chain(font, text), text));
}

int32_t TextCache::LineHeight(uint16_t font) const {
    if (font >= fonts.size() || fonts[font] == nullptr) return 0;
    return TTF_FontLineSkip(fonts[font]);
}

int32_t TextCache::AverageAdvance(uint16_t font) const {
    static const std::string kAlphabet = "abcdefghijklmnopqrstuvwxyz ";
    const int32_t width = TextWidth(font, kAlphabet);
    const int32_t count = static_cast<int32_t>(kAlphabet.size());
    // Half the count is added so the division rounds to nearest: a width of 203 over 27 characters
    // gives 216 / 27 = 8, where plain division gives 7.
    return (width + count / 2) / count;
}

bool TextCache::Provides(uint16_t font, char32_t code) const {
    std::string text;
    AppendUtf8(text, code);
    return ChainProvides(Chain(font, text), code);
}

std::vector<std::string> TextCache::Wrap(uint16_t font, int32_t width,
                                         const std::string& text) const {
    for (const Wrapped& done : wrapped_) {
        if (done.font == font && done.width == width && done.text == text) return done.lines;
    }
    // Fetched once for the whole text: a line is made of the text's own characters and needs no
    // further font, so the measurements can share this chain.
    const std::vector<TTF_Font*> chain = Chain(font, text);
    Wrapped done{font, width, text, WrapText(text, width, [&chain](const std::string& line) {
                     return RunsWidth(SplitRuns(chain, line));
                 })};
    constexpr size_t kWrappedKept = 8;
    if (wrapped_.size() < kWrappedKept) {
        wrapped_.push_back(std::move(done));
        return wrapped_.back().lines;
    }
    nextWrapped_ = (nextWrapped_ + 1) % kWrappedKept;
    wrapped_[nextWrapped_] = std::move(done);
    return wrapped_[nextWrapped_].lines;
}

void TextCache::DrawText(int16_t x, int16_t y, Color color, uint16_t font, int32_t align,
                         const std::string& text, const Rect* within) {
    // Nothing to draw with: no cache (no font list or "cache_size" 0) or no
    // font under this id. Drawing nothing keeps a broken font list harmless.
    if (entries.empty() || font >= fonts.size() || fonts[font] == nullptr) return;

    TextEntry* found = nullptr;
    for (TextEntry& entry : entries) {
        if (!entry.empty && entry.font == font && entry.color.SameRgb(color) &&
            entry.text == text) {
            found = &entry;
            break;
        }
    }
    if (found == nullptr) {
        // Free slots go first, in index order, so once the cache is full the cycle from 0 replaces
        // the oldest string. With 20 slots the 21st string takes slot 0 and the 22nd slot 1. A
        // replaced string that is still shown is rendered again at its next draw.
        for (TextEntry& entry : entries) {
            if (entry.empty) {
                found = &entry;
                break;
            }
        }
        if (found == nullptr) {
            found = &entries[nextVictim];
            nextVictim = (nextVictim + 1) % entries.size();
        }
        SDL_Surface* surface = Render(font, color, text);
        ++renderCount;
        if (found->empty) {
            found->empty = false;
        } else {
            found->texture.Free();
        }
        // The key is stored even when the surface is null. The string then counts as cached, with
        // an empty texture, and is not rendered anew on each frame.
        found->text = text;
        found->color = color;
        found->font = font;
        found->texture = Texture{};
        if (surface != nullptr) {
            found->texture.FromSurface(surface);
            Graphics().Label(found->texture.id, TextureKind::kText, text);
            SDL_FreeSurface(surface);
        }
    }

    const Texture& t = found->texture;
    float drawX = x;
    float drawY = y;
    if (align == 1) {
        drawX = std::trunc(x - t.w * 0.5f);
        drawY = std::trunc(y - t.h * 0.5f);
    } else if (align == 2) {
        drawX = std::trunc(x - t.w);
    }
    if (within == nullptr) {
        t.Draw(drawX, drawY);
        return;
    }
    // The visible part is the overlap of the text's rectangle and `within`. Text 50 wide at 10, in
    // a box from 20 to 50, gives left 20 and right 50: the texture's columns from 10 on, 30 wide,
    // drawn at 20.
    const float left = std::max(drawX, static_cast<float>(within->x));
    const float top = std::max(drawY, static_cast<float>(within->y));
    const float right = std::min(drawX + t.w, static_cast<float>(within->x + within->w));
    const float bottom = std::min(drawY + t.h, static_cast<float>(within->y + within->h));
    // There is no overlap. This has to come before the casts below, which would turn a negative
    // width into a large unsigned one.
    if (right <= left || bottom <= top) return;
    const Rect part{static_cast<int16_t>(left - drawX), static_cast<int16_t>(top - drawY),
                    static_cast<uint16_t>(right - left), static_cast<uint16_t>(bottom - top)};
    t.Draw(left, top, &part);
}

void TextCache::DrawWrappedText(int16_t x, int16_t y, Color color, uint16_t font, int32_t width,
                                uint16_t lineHeight, const std::string& text) {
    // A box of no width shows nothing rather than a letter a line.
    if (width <= 0) return;
    // Each line takes a slot of its own in the cache, so a text of six different lines needs six.
    // An empty line is rendered as a space and still moves y on.
    for (const std::string& line : Wrap(font, width, text)) {
        DrawText(x, y, color, font, 0, line);
        y = static_cast<int16_t>(y + lineHeight);
    }
}

std::string TextCache::Fit(uint16_t font, const std::string& text, int32_t width) const {
    if (font >= fonts.size() || fonts[font] == nullptr) return text;
    const auto fits = [&](const std::string& candidate) {
        return TextWidth(font, candidate) <= width;
    };
    if (fits(text)) return text;
    // Shortened a character at a time, never inside one.
    for (size_t keep = PreviousUtf8(text, text.size()); keep > 0; keep = PreviousUtf8(text, keep)) {
        const std::string shortened = text.substr(0, keep) + "...";
        if (fits(shortened)) return shortened;
    }
    // Not even one character fits with the dots. They are returned unmeasured, so the result can
    // be wider than a very small `width`.
    return "...";
}

void TextCache::FreeAll() {
    sized_.clear();
    sources_.clear();
    fallbackPaths_.clear();
    // This closes the sizes made by Sized too, which live in `fonts`; sized_ held only their ids.
    // It has to run before TTF_Quit.
    for (TTF_Font*& font : fonts) {
        if (font != nullptr) TTF_CloseFont(font);
        font = nullptr;
    }
    fonts.clear();
    for (std::vector<TTF_Font*>& chain : fallbacks_) {
        for (TTF_Font* font : chain) TTF_CloseFont(font);
    }
    fallbacks_.clear();
    fallbacksOpen_.clear();
    opened_.clear();
    wrapped_.clear();
    for (TextEntry& entry : entries) {
        if (!entry.empty) entry.texture.Free();
    }
    entries.clear();
    nextVictim = 0;
}
