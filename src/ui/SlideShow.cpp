/*
 * Pages through a list of image names with two buttons or the left and right bindings. `current`
 * decides which paging buttons take part in drawing and in events, and the same tests keep it
 * between 0 and the last slide. Paging is handled before the back button is asked.
 */
#include "ui/SlideShow.h"

#include "engine/ImageCache.h"
#include "engine/KeyBindings.h"
#include "engine/XmlReaders.h"

void SlideShow::Load(const XmlNode* node) {
    if (!NodeValid(node)) return;
    LoadNum(x, "x", node);
    LoadNum(y, "y", node);
    prev.Load(node->first_node("prev"));
    next.Load(node->first_node("next"));
    slides.clear();
    for (const XmlNode* slide = node->first_node("slide"); slide != nullptr;
         slide = slide->next_sibling("slide")) {
        LoadStr(slides.emplace_back(), "img", slide);
    }
    current = 0;
    const XmlAttr* flag = node->first_attribute("keyboard");
    keyboard = flag != nullptr && IsTrue(flag->value());
}

void SlideShow::Draw(const Button& back) const {
    if (!slides.empty()) gImageCache.GetImage(slides[current]).Draw(x, y);
    if (current > 0) prev.Draw();
    // Written as an addition because size() - 1 would wrap round for an empty list. With 3 slides,
    // the next button shows at 0 and 1.
    if (current + 1u < slides.size()) next.Draw();
    back.Draw();
}

bool SlideShow::KeyDown(const SDL_Event& event, int binding) const {
    return keyboard && event.type == SDL_KEYDOWN &&
           gKeyBindings.Matches(binding, event.key.keysym.sym);
}

bool SlideShow::HandleEvent(const SDL_Event& event, Button& back) {
    // A paging button that is not shown gets no events, so it cannot be
    // clicked while hidden.
    if (current > 0 &&
        (prev.HandleEvent(event) == Button::kLeftClick || KeyDown(event, KeyBindings::kLeft))) {
        --current;
    }
    // Tested after any step back, so a release that paged back from the last slide reaches next
    // too, which ignores it unless it was pressed itself.
    if (current + 1u < slides.size() &&
        (next.HandleEvent(event) == Button::kLeftClick || KeyDown(event, KeyBindings::kRight))) {
        ++current;
    }
    // Escape always leaves, whatever the bindings.
    return back.HandleEvent(event) == Button::kLeftClick ||
           (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE);
}
