/*
 * Joins a slide show of pictures with the words and keys drawn over them, all read from one
 * layout. Load collects the picture files without loading them; Draw has them loaded, then paints
 * the slide, its page and the footer in that order. The slide show owns the current position,
 * which picks the page and the footer's number.
 */
#include "screens/HelpSlides.h"

#include <SDL.h>

#include "engine/ImageCache.h"
#include "engine/Input.h"
#include "engine/KeyBindings.h"
#include "engine/Placeholders.h"
#include "engine/TextCache.h"
#include "engine/Translation.h"
#include "engine/XmlReaders.h"
#include "screens/KeyBindingMenu.h"

HelpSlides gHelpSlides;

void HelpSlides::Load(const XmlNode* node) {
    if (!NodeValid(node)) return;
    show.Load(node);
    pictures.clear();
    pages.clear();
    // Pictures are cleared and the style reset first, because HelpStyle::Load adds to the list and
    // leaves alone the fields whose elements are absent.
    style = HelpStyle{};
    style.Load(node, pictures);
    for (const XmlNode* slide = node->first_node("slide"); slide != nullptr;
         slide = slide->next_sibling("slide")) {
        std::string name, path;
        if (LoadStr(name, "img", slide, false) && LoadStr(path, "path", slide, false)) {
            pictures.emplace_back(name, path);
        }
        // Added for a slide without a picture too, so a page's index matches its slide element's
        // place.
        pages.emplace_back().Load(slide);
    }
}

void HelpSlides::LoadPictures() {
    for (const auto& [name, path] : pictures) {
        // Draw comes through here each time, so a name found in either slot is skipped and its
        // file is not loaded again.
        if (gImageCache.Has(ImageCache::kScreenSlot, name) ||
            gImageCache.Has(ImageCache::kCommonSlot, name)) {
            continue;
        }
        gImageCache.ReloadImage(ImageCache::kCommonSlot, name, path);
    }
}

std::string HelpSlides::Footer() const {
    if (style.footerText.empty()) return "";
    // The position counts from 0, so the first slide reads as page 1.
    const std::string page = std::to_string(show.current + 1);
    const std::string pages = std::to_string(show.slides.size());
    return Fill(Tr(style.footerText), {{"page", page},
                                       {"pages", pages},
                                       // The keys, or the pad's buttons once the player uses a pad.
                                       {"prev", gInput.ControlName(InputAction::kMenuLeft)},
                                       {"next", gInput.ControlName(InputAction::kMenuRight)},
                                       {"back", gInput.ControlName(InputAction::kBack)}});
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
