#include "engine/ImageCache.h"

#include <SDL.h>

#include "app/LoadingScreen.h"
#include "app/ResourcePaths.h"
#include "engine/GraphicsDevice.h"
#include "engine/MousePosition.h"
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

void ImageCache::FreeSlot(int slot) {
    for (auto& [name, texture] : slots_[slot]) texture.Free();
    slots_[slot].clear();
}

void ImageCache::LoadImageList(bool showLoading, int slot, const std::string& path) {
    FreeSlot(slot);
    XmlFile file(path);
    XmlNode* root = file.Root("res");
    if (root == nullptr) return;
    for (XmlNode* image = root->first_node("image"); image != nullptr;
         image = image->next_sibling("image")) {
        std::string name, file_path;
        if (LoadStr(name, "name", image, false) && LoadStr(file_path, "path", image, false)) {
            Texture& entry = slots_[slot][name];
            entry.Free();  // a name repeated in one list ends with the later file
            if (entry.Load(file_path)) Graphics().Label(entry.id, TextureKind::kImage, name);
        }
        if (showLoading) gLoadingScreen.DrawFrame();
    }
}

void ImageCache::LoadCommonImages() {
    defaultImage.Free();
    defaultImage.Load("res/gfx/default.png");
    LoadImageList(false, kCommonSlot, gResourcePaths.common);
    LoadImageList(false, kScreenSlot, gResourcePaths.mainMenuImages);
    mouseCursor = slots_[kCommonSlot]["mouse"];
    for (int i = 0; i < 4; ++i) {
        exitCursors[i].name = kExitNames[i];
        exitCursors[i].clip.w = i < 2 ? 55 : 65;
    }
}

void ImageCache::ReloadImage(int slot, const std::string& name, const std::string& path) {
    Texture& entry = slots_[slot][name];
    entry.Free();
    if (entry.Load(path)) Graphics().Label(entry.id, TextureKind::kImage, name);
}

void ImageCache::SetImage(int slot, const std::string& name, SDL_Surface* surface) {
    Texture& entry = slots_[slot][name];
    entry.Free();
    if (entry.FromSurface(surface)) Graphics().Label(entry.id, TextureKind::kImage, name);
    if (surface != nullptr) SDL_FreeSurface(surface);
}

const Texture& ImageCache::GetImage(const std::string& name) const {
    for (int slot : {kScreenSlot, kCommonSlot}) {
        auto found = slots_[slot].find(name);
        if (found != slots_[slot].end()) return found->second;
    }
    return defaultImage;
}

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
    mouseCursor = Texture{};
}
