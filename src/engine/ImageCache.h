#pragma once

#include <string>
#include <unordered_map>

#include "engine/Rect.h"
#include "engine/Texture.h"

struct SDL_Surface;

// An animated arrow shown over a level exit: a horizontal strip of equal
// frames, each held for `delay` extra draws.
struct ExitCursor {
    std::string name;
    Rect clip{0, 0, 55, 44};
    int32_t delay = 3;
    int32_t counter = 0;
};

// Image name to texture, in two slots: 0 the current screen's images (main
// menu or level), 1 the images shared by every screen. A lookup tries the
// screen first, so a level can override a common picture, and falls back to
// the default picture rather than failing.
class ImageCache {
public:
    static constexpr int kScreenSlot = 0;
    static constexpr int kCommonSlot = 1;

    ImageCache();

    // Replaces a slot with the images of a list file (root "res", children
    // "image" with "name" and "path"); optionally animates the loading screen
    // after every entry.
    void LoadImageList(bool showLoading, int slot, const std::string& path);
    void LoadCommonImages();
    void ReloadImage(int slot, const std::string& name, const std::string& path);
    // Takes ownership of the surface and frees it.
    void SetImage(int slot, const std::string& name, SDL_Surface* surface);

    const Texture& GetImage(const std::string& name) const;
    void GetImage(const std::string& name, Texture& out) const { out = GetImage(name); }
    bool Has(int slot, const std::string& name) const { return slots_[slot].count(name) > 0; }

    void DrawExitCursor(int16_t x, int16_t y, uint32_t index);
    void DrawExitArrow(const Rect& area, uint32_t index, int16_t cameraX, int16_t cameraY);
    // Draws the mouse cursor with its top-left at the pointer.
    void DrawMouse() const;

    void FreeSlot(int slot);
    void FreeAll();

    Texture defaultImage;
    Texture mouseCursor;
    ExitCursor exitCursors[4];

private:
    std::unordered_map<std::string, Texture> slots_[2];
};

extern ImageCache gImageCache;
