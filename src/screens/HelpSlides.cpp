/*
 * Remembers which picture file belongs to which slide at layout time and fetches the files only
 * when the show is drawn, leaving paging and the back button to the slide show.
 */
#include "screens/HelpSlides.h"

#include "engine/ImageCache.h"
#include "engine/XmlReaders.h"

HelpSlides gHelpSlides;

void HelpSlides::Load(const XmlNode* node) {
    if (!NodeValid(node)) return;
    show.Load(node);
    pictures.clear();
    for (const XmlNode* slide = node->first_node("slide"); slide != nullptr;
         slide = slide->next_sibling("slide")) {
        std::string name, path;
        if (LoadStr(name, "img", slide, false) && LoadStr(path, "path", slide, false)) {
            pictures.emplace_back(name, path);
        }
    }
}

void HelpSlides::LoadPictures() {
    for (const auto& [name, path] : pictures) {
        // This runs on every draw, so a name found in either the screen or the common slot is
        // skipped and costs only a lookup.
        if (gImageCache.Has(ImageCache::kScreenSlot, name) ||
            gImageCache.Has(ImageCache::kCommonSlot, name)) {
            continue;
        }
        gImageCache.ReloadImage(ImageCache::kCommonSlot, name, path);
    }
}

void HelpSlides::Draw(const Button& back) {
    LoadPictures();
    show.Draw(back);
}

bool HelpSlides::HandleEvent(const SDL_Event& event, Button& back) {
    return show.HandleEvent(event, back);
}
