#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/Rect.h"
#include "engine/Texture.h"

struct SDL_Surface;
struct DecodedPicture;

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
// the default picture rather than failing; so does an image whose file could
// not be loaded, so the author sees it. Images named in `deferred` are only
// read from their file when first looked up: pictures of screens the player
// may never open do not slow the start or take memory.
class ImageCache {
public:
    static constexpr int kScreenSlot = 0;
    static constexpr int kCommonSlot = 1;

    ImageCache();

    // Replaces a slot with the images of a list file (root "res", children
    // "image" with "name" and "path"); with `showLoading`, calls
    // `loadingStep` after every entry.
    void LoadImageList(bool showLoading, int slot, const std::string& path);
    // The start-up load: the default picture, the common list, the main
    // menu's list (both read on first use), the mouse cursor and the exit
    // cursors.
    void LoadCommonImages(const std::string& commonList, const std::string& menuList);
    // The file an image list gives a name, or "" (the list's faults are
    // reported as a load reports them).
    static std::string PathInList(const std::string& list, const std::string& name);
    void ReloadImage(int slot, const std::string& name, const std::string& path);
    // As ReloadImage, but the file is only read when the name is first looked
    // up; until then the slot holds nothing of an older picture of the name.
    void ReloadImageLater(int slot, const std::string& name, const std::string& path);
    // Takes ownership of the surface and frees it.
    void SetImage(int slot, const std::string& name, SDL_Surface* surface);

    const Texture& GetImage(const std::string& name) const;
    // The size an image draws at, without making the texture of one still
    // waiting for its first use: a layout that only measures a screen's
    // background does not hold its pixels before the screen opens.
    void Size(const std::string& name, float& w, float& h) const;
    void GetImage(const std::string& name, Texture& out) const { out = GetImage(name); }
    // Whether the slot holds the name, loaded or waiting for its first use.
    bool Has(int slot, const std::string& name) const {
        return slots_[slot].count(name) > 0 || waiting_[slot].count(name) > 0;
    }
    bool Loaded(int slot, const std::string& name) const { return slots_[slot].count(name) > 0; }

    void DrawExitCursor(int16_t x, int16_t y, uint32_t index);
    void DrawExitArrow(const Rect& area, uint32_t index, int16_t cameraX, int16_t cameraY);
    // Draws the mouse cursor with its top-left at the pointer.
    void DrawMouse() const;

    void FreeSlot(int slot);
    void FreeAll();

    Texture defaultImage;
    Texture mouseCursor;
    ExitCursor exitCursors[4];
    std::string defaultImagePath = "res/gfx/default.png";
    // Draws one frame of the loading screen; set by the program at start-up.
    std::function<void()> loadingStep;
    std::unordered_set<std::string> deferred;

private:
    // Reads an image into the slot; a file that does not load leaves no
    // entry, so lookups fall through to the default picture.
    Texture* Read(int slot, const std::string& name, const std::string& path) const;
    // Makes the slot's texture of a picture already decoded.
    Texture* Keep(int slot, const std::string& name, const std::string& path,
                  DecodedPicture picture) const;

    bool deferAll_ = false;
    // Lookups load deferred images, hence mutable.
    mutable std::unordered_map<std::string, Texture> slots_[2];
    mutable std::unordered_map<std::string, std::string> waiting_[2];
};

extern ImageCache gImageCache;
