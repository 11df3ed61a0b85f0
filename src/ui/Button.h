#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <string>

#include "engine/XmlFile.h"
#include "ui/ButtonCaption.h"
#include "ui/TextElement.h"

// A clickable area with three images, an optional label and tooltip.
// HandleEvent answers with one of the results below; every screen switches
// on these numbers.
class Button {
public:
    static constexpr int32_t kNothing = 0;
    static constexpr int32_t kDragged = 1;
    static constexpr int32_t kLeftClick = 2;
    static constexpr int32_t kRightClick = 3;

    // A visible button at (x, y), reacting over w by h, with its normal,
    // pressed and hover pictures and its click sound: the buttons a screen
    // builds in code rather than reads from its layout.
    static Button Made(int16_t x, int16_t y, uint16_t w, uint16_t h,
                       const std::array<std::string, 3>& images, const std::string& clickSound);

    // Leaves the button invisible when the node is missing.
    void Load(const XmlNode* node);
    void Draw() const;
    // Reads the pointer from the mouse position the owning state has
    // already updated for this event.
    int32_t HandleEvent(const SDL_Event& event);
    // Lights the button when the pointer is over it now, and only then: for
    // a screen that has just opened under a pointer that has not moved.
    void SyncHover();

    TextElement tooltip;
    ButtonCaption caption;
    int16_t x = 0;
    int16_t y = 0;
    // The area that reacts to the mouse; the images are drawn at their size.
    uint16_t w = 0;
    uint16_t h = 0;
    bool visible = false;
    // Under the pointer, or selected by a menu's keyboard navigation.
    bool hover = false;
    bool pressed = false;
    bool draggable = false;
    // 1: the hover image is drawn over the normal one; else it replaces it.
    int32_t type = 0;
    std::string imgNormal;
    std::string imgPressed;
    std::string imgHover;
    std::string clickSound;

private:
    bool Inside(int px, int py) const;
};
