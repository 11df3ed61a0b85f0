#include "engine/TextCache.h"

#include <cmath>
#include <cstring>

#include "engine/FileProblem.h"
#include "engine/GraphicsDevice.h"
#include "engine/PlayerContent.h"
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
    TTF_Font* font = TTF_OpenFontRW(stream, 1, size);
    if (font == nullptr) ReportUnreadable(path, TTF_GetError());
    return font;
}

}  // namespace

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

    for (const XmlNode* node = root->first_node("font"); node != nullptr;
         node = node->next_sibling("font")) {
        uint16_t id = 0;
        std::string fontPath;
        int16_t size = 0;
        if (!LoadNum(id, "id", node) || !LoadStr(fontPath, "path", node) ||
            !LoadNum(size, "size", node)) {
            continue;
        }
        if (fonts.size() < static_cast<size_t>(id) + 1) fonts.resize(id + 1, nullptr);
        if (fonts[id] != nullptr) TTF_CloseFont(fonts[id]);
        fonts[id] = OpenFont(fontPath, size);
        if (fonts[id] != nullptr) TTF_SetFontHinting(fonts[id], TTF_HINTING_LIGHT);
    }
}

void TextCache::DrawText(int16_t x, int16_t y, Color color, uint16_t font, int32_t align,
                         const std::string& text) {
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
        SDL_Surface* surface =
            TTF_RenderText_Blended(fonts[font], text.empty() ? " " : text.c_str(), color.ToSdl());
        ++renderCount;
        if (found->empty) {
            found->empty = false;
        } else {
            found->texture.Free();
        }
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
    t.Draw(drawX, drawY);
}

void TextCache::DrawWrappedText(int16_t x, int16_t y, Color color, uint16_t font,
                                uint16_t lineWidth, uint16_t lineHeight, const std::string& text) {
    // A width of 0 would never advance through the text.
    if (lineWidth == 0) return;
    const size_t len = std::strlen(text.c_str());
    size_t start = 0;
    while (start < len) {
        size_t breakAt = std::string::npos;
        for (size_t i = start + 1; i - start <= lineWidth; ++i) {
            if (i == len || text[i] == '\n') {
                breakAt = i;
                break;
            }
            if (text[i] == ' ' || text[i] == ',' || text[i] == '.') breakAt = i;
        }
        std::string line;
        if (breakAt != std::string::npos) {
            line = text.substr(start, breakAt - start);
            start = breakAt + 1;
        } else {
            line = text.substr(start, lineWidth);
            start += lineWidth;
        }
        DrawText(x, y, color, font, 0, line);
        y = static_cast<int16_t>(y + lineHeight);
    }
}

std::string TextCache::Fit(uint16_t font, const std::string& text, int32_t width) const {
    if (font >= fonts.size() || fonts[font] == nullptr) return text;
    const auto fits = [this, font, width](const std::string& candidate) {
        int w = 0, h = 0;
        return TTF_SizeText(fonts[font], candidate.c_str(), &w, &h) == 0 && w <= width;
    };
    if (fits(text)) return text;
    for (size_t keep = text.size(); keep-- > 0;) {
        const std::string shortened = text.substr(0, keep) + "...";
        if (fits(shortened)) return shortened;
    }
    return "...";
}

void TextCache::FreeAll() {
    for (TTF_Font*& font : fonts) {
        if (font != nullptr) TTF_CloseFont(font);
        font = nullptr;
    }
    fonts.clear();
    for (TextEntry& entry : entries) {
        if (!entry.empty) entry.texture.Free();
    }
    entries.clear();
    nextVictim = 0;
}
