/*
 * Implements a button as a small state machine over visible, hover and pressed. Pointer events
 * change these flags in HandleEvent, and Draw picks image and label colour from them, with pressed
 * taking precedence over hover. A click needs a press and a release that both fall inside the
 * area. Positions come from the global mouse position and not from the event, so that has to be
 * updated before an event is passed in.
 */
#include "ui/Button.h"

#include "engine/AudioPlayer.h"
#include "engine/ImageCache.h"
#include "engine/InputEvent.h"
#include "engine/MousePosition.h"
#include "engine/Rect.h"
#include "engine/XmlReaders.h"

// The images are given in the order normal, pressed, hover. The size is taken as passed, not
// measured, and the button starts without label or tooltip.
Button Button::Made(int16_t x, int16_t y, uint16_t w, uint16_t h,
                    const std::array<std::string, 3>& images, const std::string& clickSound) {
    Button button;
    button.x = x;
    button.y = y;
    button.w = w;
    button.h = h;
    button.imgNormal = images[0];
    button.imgPressed = images[1];
    button.imgHover = images[2];
    button.clickSound = clickSound;
    button.visible = true;
    return button;
}

void Button::Load(const XmlNode* node) {
    if (!NodeValid(node)) return;
    LoadNum(x, "x", node);
    LoadNum(y, "y", node);
    LoadStr(imgNormal, "img_b", node);
    LoadStr(imgPressed, "img_s", node);
    LoadStr(imgHover, "img_h", node);
    // Reset first, so that a button loaded again without a "type" does not keep the old one.
    type = 0;
    LoadNum(type, "type", node);
    // Without an explicit area the button is as large as its pressed image,
    // measured without reading it before the button is first pressed.
    float pressedW = 0, pressedH = 0;
    gImageCache.Size(imgPressed, pressedW, pressedH);
    // Width and height fall back separately: with only w="80" given and a pressed image of 120 by
    // 40, the area is 80 by 40.
    if (!LoadNum(w, "w", node)) w = static_cast<uint16_t>(pressedW);
    if (!LoadNum(h, "h", node)) h = static_cast<uint16_t>(pressedH);
    LoadStr(clickSound, "click", node);
    tooltip.Load(node->first_node("tooltip"));
    caption.Load(node->first_node("caption"));
    visible = true;
    hover = false;
    pressed = false;
    draggable = false;
}

void Button::Draw() const {
    if (!visible) return;
    Color captionColor = caption.color;
    if (pressed) {
        gImageCache.GetImage(imgPressed).Draw(x, y);
        tooltip.Draw();
        captionColor = caption.selColor;
    } else if (hover) {
        // The normal image is needed underneath only for type 1, where the hover image is laid
        // over it.
        if (type == 1) gImageCache.GetImage(imgNormal).Draw(x, y);
        gImageCache.GetImage(imgHover).Draw(x, y);
        tooltip.Draw();
        captionColor = caption.selColor;
    } else {
        gImageCache.GetImage(imgNormal).Draw(x, y);
    }
    // The label goes last so neither the images nor the tooltip hide it.
    if (caption.enabled) caption.DrawIn(captionColor);
}

void Button::SyncHover() {
    // A pressed button is left unlit here, and so is a hidden one even with the pointer over it.
    hover = visible && !pressed && Inside(gMousePosition.hoverX, gMousePosition.hoverY);
}

bool Button::Inside(int px, int py) const { return Rect{x, y, w, h}.Contains(px, py); }

int32_t Button::HandleEvent(const SDL_Event& event) {
    if (!visible) return kNothing;
    const InputEvent in = InputEvent::Of(event);
    switch (in.kind) {
        case InputEvent::kPointerMove:
            // Movement is tested against the hover position, while press and release use the click
            // position.
            hover = Inside(gMousePosition.hoverX, gMousePosition.hoverY);
            if (draggable && pressed) {
                // Centres the button on the pointer: with the pointer at 200 and a width of 50, x
                // becomes 175. The clickable area moves along, since it is computed from x and y.
                x = static_cast<int16_t>(gMousePosition.hoverX - w / 2);
                y = static_cast<int16_t>(gMousePosition.hoverY - h / 2);
                return kDragged;
            }
            return kNothing;
        case InputEvent::kPointerDown:
            // Any mouse button starts a press; which one it was matters only at the release.
            if (Inside(gMousePosition.clickX, gMousePosition.clickY)) pressed = true;
            return kNothing;
        case InputEvent::kPointerUp:
            // A release whose press began elsewhere is ignored, even if it ends over this button.
            if (!pressed) return kNothing;
            // Releasing anywhere ends the press; only a release inside clicks.
            hover = false;
            // The highlight is switched off as well and returns with the next pointer movement or
            // SyncHover.
            pressed = false;
            if (!Inside(gMousePosition.clickX, gMousePosition.clickY)) return kNothing;
            // Only the left button plays the click sound; a right click is reported silently, and
            // other buttons merely end the press.
            if (in.mouseButton == SDL_BUTTON_LEFT) {
                gAudioPlayer.PlayEffect(0, clickSound);
                return kLeftClick;
            }
            return in.mouseButton == SDL_BUTTON_RIGHT ? kRightClick : kNothing;
        default:
            return kNothing;
    }
}
