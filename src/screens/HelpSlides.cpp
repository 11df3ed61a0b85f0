#include "screens/HelpSlides.h"

#include <SDL.h>

#include "engine/ImageCache.h"
#include "engine/KeyBindings.h"
#include "engine/TextCache.h"
#include "engine/XmlReaders.h"
#include "screens/KeyBindingMenu.h"

HelpSlides gHelpSlides;

namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

void HelpSlides::Load(const XmlNode* node) {
    if (!NodeValid(node)) return;
    show.Load(node);
    pictures.clear();
    pages.clear();
    style = HelpStyle{};
    style.Load(node, pictures);
    for (const XmlNode* slide = node->first_node("slide"); slide != nullptr;
         slide = slide->next_sibling("slide")) {
        std::string name, path;
        if (LoadStr(name, "img", slide, false) && LoadStr(path, "path", slide, false)) {
            pictures.emplace_back(name, path);
        }
        pages.emplace_back().Load(slide);
    }
}

void HelpSlides::LoadPictures() {
    for (const auto& [name, path] : pictures) {
        if (gImageCache.Has(ImageCache::kScreenSlot, name) ||
            gImageCache.Has(ImageCache::kCommonSlot, name)) {
            continue;
        }
        gImageCache.ReloadImage(ImageCache::kCommonSlot, name, path);
    }
}

std::string HelpSlides::Footer() const {
    std::string text = style.footerText;
    ReplaceAll(text, "{page}", std::to_string(show.current + 1));
    ReplaceAll(text, "{pages}", std::to_string(show.slides.size()));
    ReplaceAll(text, "{prev}", KeyName(gKeyBindings.entries[KeyBindings::kLeft].key));
    ReplaceAll(text, "{next}", KeyName(gKeyBindings.entries[KeyBindings::kRight].key));
    ReplaceAll(text, "{back}", KeyName(SDLK_ESCAPE));
    return text;
}

void HelpSlides::Draw(const Button& back) {
    LoadPictures();
    show.Draw(back);
    if (show.current < pages.size()) pages[show.current].Draw(style);
    const std::string footer = Footer();
    if (!footer.empty()) {
        gTextCache.DrawText(style.footer.x, style.footer.y, style.footer.color, style.footer.font,
                            1, footer);
    }
}

bool HelpSlides::HandleEvent(const SDL_Event& event, Button& back) {
    return show.HandleEvent(event, back);
}
