/*
 * Keeps named pictures as textures in two slots and finds them by name, reading some from their
 * files only when they are first asked for. A slot has two maps: slots_ holds finished textures
 * and waiting_ holds the paths of pictures not yet read, and a name is in at most one of them.
 * Loading a list fills either map; a lookup that meets a waiting name reads the file through Read
 * and Keep, which moves it to slots_. Textures are made and labelled through the current graphics
 * device, so that device must be in place before any load or lookup.
 */
#include "engine/ImageCache.h"

#include <SDL.h>

#include <utility>
#include <vector>

#include "engine/CropMap.h"
#include "engine/GraphicsDevice.h"
#include "engine/MousePosition.h"
#include "engine/PictureDecoder.h"
#include "engine/PicturePrefetch.h"
#include "engine/XmlReaders.h"

ImageCache gImageCache;

namespace {
constexpr const char* kExitNames[4] = {"exit_down", "exit_up", "exit_left", "exit_right"};
}  // namespace

ImageCache::ImageCache() {
    for (int i = 0; i < 4; ++i) {
        exitCursors[i].name = kExitNames[i];
        exitCursors[i].clip.w = i < 2 ? 55 : 65;
    }
}

// Textures are freed by hand before the map is cleared, and waiting paths go too, so that no
// picture of the old list can still be loaded later.
void ImageCache::FreeSlot(int slot) {
    for (auto& [name, texture] : slots_[slot]) texture.Free();
    slots_[slot].clear();
    waiting_[slot].clear();
}

Texture* ImageCache::Read(int slot, const std::string& name, const std::string& path) const {
    return Keep(slot, name, path, ReadPicture(path, !Graphics().NeedsPixels()));
}

// Whatever the outcome, the name leaves waiting_, so a file that fails is tried once and not again
// at every lookup. The pointer returned stays good while other names are added, since an
// unordered_map does not move its elements, but not after this entry is erased.
Texture* ImageCache::Keep(int slot, const std::string& name, const std::string& path,
                          DecodedPicture picture) const {
    Texture& entry = slots_[slot][name];
    entry.Free();  // a name repeated in one list ends with the later file
    waiting_[slot].erase(name);
    if (entry.FromPicture(std::move(picture), path)) {
        Graphics().Label(entry.id, TextureKind::kImage, name);
        return &entry;
    }
    slots_[slot].erase(name);
    return nullptr;
}

// Works in two passes: the first reads the whole list and gathers the paths to decode now, the
// second makes the textures in list order. The slot is emptied first, so a list that cannot be
// read leaves it empty.
void ImageCache::LoadImageList(bool showLoading, int slot, const std::string& path) {
    FreeSlot(slot);
    XmlFile file(path);
    XmlNode* root = file.Root("res");
    if (root == nullptr) return;
    struct Entry {
        std::string name, path;
        bool complete = false;
        bool later = false;
    };
    std::vector<Entry> entries;
    std::vector<std::string> decoded;
    for (XmlNode* image = root->first_node("image"); image != nullptr;
         image = image->next_sibling("image")) {
        Entry& entry = entries.emplace_back();
        entry.complete = LoadStr(entry.name, "name", image) && LoadStr(entry.path, "path", image);
        entry.later = deferAll_ || deferred.count(entry.name) > 0;
        if (entry.complete && !entry.later) decoded.push_back(entry.path);
    }
    // Pictures decode on other cores while this thread makes the textures
    // of the ones done and keeps the loading screen going, entry by entry.
    PictureDecoder decoder(std::move(decoded), !Graphics().NeedsPixels());
    // Counts only the entries given to the decoder, not all entries. With a, b and c listed and b
    // deferred, the decoder holds a and c, so c is taken as number 1. The condition that fills
    // `decoded` and the one that calls Take must therefore stay the same.
    size_t next = 0;
    for (const Entry& entry : entries) {
        if (entry.complete && entry.later) {
            ReloadImageLater(slot, entry.name, entry.path);
        } else if (entry.complete) {
            Keep(slot, entry.name, entry.path, decoder.Take(next++));
        }
        // Called for deferred and incomplete entries as well, so the steps match the number of
        // entries in the list.
        if (showLoading && loadingStep) loadingStep();
    }
}

void ImageCache::LoadCommonImages(const std::string& commonList, const std::string& menuList) {
    defaultImage.Free();
    defaultImage.Load(defaultImagePath);
    // Every picture of the two start-up lists is read when first drawn: the
    // menu shows a handful of them, the rest belong to screens the player
    // may never open.
    deferAll_ = true;
    LoadImageList(false, kCommonSlot, commonList);
    LoadImageList(false, kScreenSlot, menuList);
    deferAll_ = false;
    mouseCursor = Texture{};
    // The cursor is drawn from its own member and not by a lookup, so its picture is read now
    // instead of waiting for a first use.
    if (auto mouse = waiting_[kCommonSlot].find("mouse"); mouse != waiting_[kCommonSlot].end()) {
        const std::string path = mouse->second;
        if (const Texture* loaded = Read(kCommonSlot, "mouse", path)) mouseCursor = *loaded;
    }
    for (int i = 0; i < 4; ++i) {
        exitCursors[i].name = kExitNames[i];
        exitCursors[i].clip.w = i < 2 ? 55 : 65;
    }
}

std::string ImageCache::PathInList(const std::string& list, const std::string& name) {
    XmlFile file(list);
    const XmlNode* root = file.Root("res");
    if (root == nullptr) return "";
    for (XmlNode* image = root->first_node("image"); image != nullptr;
         image = image->next_sibling("image")) {
        std::string named, path;
        if (LoadStr(named, "name", image, false) && named == name &&
            LoadStr(path, "path", image, false)) {
            return path;
        }
    }
    return "";
}

// The old picture of the name is freed before the new one is made, so a file that fails leaves the
// name without a picture in this slot.
void ImageCache::ReloadImage(int slot, const std::string& name, const std::string& path) {
    Read(slot, name, path);
}

void ImageCache::ReloadImageLater(int slot, const std::string& name, const std::string& path) {
    if (auto old = slots_[slot].find(name); old != slots_[slot].end()) {
        old->second.Free();
        slots_[slot].erase(old);
    }
    waiting_[slot][name] = path;
}

void ImageCache::SetImage(int slot, const std::string& name, SDL_Surface* surface) {
    Texture& entry = slots_[slot][name];
    entry.Free();
    waiting_[slot].erase(name);
    if (entry.FromSurface(surface)) Graphics().Label(entry.id, TextureKind::kImage, name);
    if (surface != nullptr) SDL_FreeSurface(surface);
}

// A waiting picture that fails to load in the screen slot does not end the search: the common slot
// is tried next, then the default picture.
const Texture& ImageCache::GetImage(const std::string& name) const {
    for (int slot : {kScreenSlot, kCommonSlot}) {
        auto found = slots_[slot].find(name);
        if (found != slots_[slot].end()) return found->second;
        auto waiting = waiting_[slot].find(name);
        if (waiting != waiting_[slot].end()) {
            // A copy, because Keep erases the waiting entry and still uses the path afterwards.
            const std::string path = waiting->second;
            if (const Texture* loaded = Read(slot, name, path)) return *loaded;
        }
    }
    return defaultImage;
}

// Looks through the slots in the same order as GetImage, so the size belongs to the picture that
// would be drawn. A name already loaded stops the search and is measured from its texture.
void ImageCache::Size(const std::string& name, float& w, float& h) const {
    for (int slot : {kScreenSlot, kCommonSlot}) {
        if (slots_[slot].count(name) > 0) break;
        auto waiting = waiting_[slot].find(name);
        if (waiting == waiting_[slot].end()) continue;
        const DecodedPicture measured = DecodePicture(waiting->second, true);
        // A file that does not read is left to the lookup, which reports it.
        if (!measured.Ok()) break;
        // A picture with a crop map takes its size from the map, not from the file's own pixels.
        const auto crop = CropMap::For(waiting->second, measured.width, measured.height);
        w = static_cast<float>(crop != nullptr ? crop->Width() : measured.width);
        h = static_cast<float>(crop != nullptr ? crop->Height() : measured.height);
        return;
    }
    const Texture& texture = GetImage(name);
    w = texture.w;
    h = texture.h;
}

// Centres the current frame on (x, y) and then advances the animation, so its speed follows the
// number of draws. With a delay of 3, three draws raise the counter and the fourth moves the clip,
// so a frame shows for four draws. On a strip 220 wide with frames of 55, the clip goes 0, 55,
// 110, 165 and back to 0.
void ImageCache::DrawExitCursor(int16_t x, int16_t y, uint32_t index) {
    if (index > 3) return;
    ExitCursor& cursor = exitCursors[index];
    const Texture& strip = GetImage(cursor.name);
    strip.Draw(static_cast<float>(x - cursor.clip.w / 2), static_cast<float>(y - cursor.clip.h / 2),
               &cursor.clip);
    if (cursor.counter < cursor.delay) {
        ++cursor.counter;
        return;
    }
    cursor.clip.x = static_cast<int16_t>(cursor.clip.x + cursor.clip.w);
    cursor.counter = 0;
    if (strip.w <= cursor.clip.x) cursor.clip.x = 0;
}

// Turns a level position into a screen position by taking off the camera. For an area at x 100 and
// 40 wide, the arrow's centre is at 120 for indexes 0 and 1, at 140 for 2 and at 80 for 3, before
// the camera is subtracted.
void ImageCache::DrawExitArrow(const Rect& area, uint32_t index, int16_t cameraX, int16_t cameraY) {
    int16_t x = static_cast<int16_t>(area.x + area.w / 2 - cameraX);
    if (index == 2) x = static_cast<int16_t>(area.x + area.w - cameraX);
    if (index == 3) x = static_cast<int16_t>(area.x - area.w / 2 - cameraX);
    const int16_t y = static_cast<int16_t>(area.y + area.h / 2 - cameraY);
    DrawExitCursor(x, y, index);
}

void ImageCache::DrawMouse() const {
    mouseCursor.Draw(gMousePosition.hoverX, gMousePosition.hoverY);
}

void ImageCache::FreeAll() {
    FreeSlot(kScreenSlot);
    FreeSlot(kCommonSlot);
    defaultImage.Free();
    // LoadCommonImages copies the cursor from an entry of the common slot, which has been freed
    // above, so the copy is only reset.
    mouseCursor = Texture{};
}
