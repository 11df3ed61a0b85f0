/*
 * Shows one slide at a time and steps through the list without wrapping round. Draw and
 * HandleEvent apply the same tests to current, so an arrow is drawn exactly when it can be used:
 * of three slides, the first has only next and the last only prev.
 */
#include "ui/SlideShow.h"

#include "engine/ImageCache.h"
#include "engine/InputEvent.h"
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
        // The slot is added before its name is read, so each slide element takes a place.
        LoadStr(slides.emplace_back(), "img", slide);
    }
    current = 0;
    const XmlAttr* flag = node->first_attribute("keyboard");
    keyboard = flag != nullptr && IsTrue(flag->value());
}

void SlideShow::Draw(const Button& back) const {
    if (!slides.empty()) gImageCache.GetImage(slides[current]).Draw(x, y);
    if (current > 0) prev.Draw();
    // Adding to current rather than subtracting from size() keeps an empty list from wrapping to a
    // huge count.
    if (current + 1u < slides.size()) next.Draw();
    back.Draw();
}

// The keyboard flag gates only the paging keys; Back is asked without it.
bool SlideShow::Pressed(const SDL_Event& event, InputAction action) const {
    return keyboard && InputEvent::Of(event).Pressed(action);
}

bool SlideShow::HandleEvent(const SDL_Event& event, Button& back) {
    // A paging button that is not shown gets no events, so it cannot be
    // clicked while hidden.
    if (current > 0 &&
        (prev.HandleEvent(event) == Button::kLeftClick || Pressed(event, InputAction::kMenuLeft))) {
        --current;
    }
    if (current + 1u < slides.size() && (next.HandleEvent(event) == Button::kLeftClick ||
                                         Pressed(event, InputAction::kMenuRight))) {
        ++current;
    }
    // Back (Escape) always leaves, whatever the bindings.
    return back.HandleEvent(event) == Button::kLeftClick ||
           InputEvent::Of(event).Pressed(InputAction::kBack);
}
