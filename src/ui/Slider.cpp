#include "ui/Slider.h"

#include <algorithm>

#include "engine/ImageCache.h"
#include "engine/InputEvent.h"
#include "engine/MousePosition.h"
#include "engine/XmlReaders.h"

void Slider::Load(const XmlNode* node, int32_t initialValue) {
    if (!NodeValid(node)) return;
    LoadNum(x, "x", node);
    LoadNum(y, "y", node);
    value = initialValue;
    LoadStr(imgBar, "bar", node);
    const Texture& bar = gImageCache.GetImage(imgBar);
    barW = static_cast<uint16_t>(bar.w);
    barH = static_cast<uint16_t>(bar.h);
    LoadStr(imgKnob, "knob", node);
    const Texture& knob = gImageCache.GetImage(imgKnob);
    knobW = static_cast<uint16_t>(knob.w);
    knobH = static_cast<uint16_t>(knob.h);
    LoadStr(imgKnobDrag, "knob_s", node);
    dragging = false;
    knobY = y;
    SetValue(value);
    caption.Load(node->first_node("caption"));
}

void Slider::Draw() const {
    gImageCache.GetImage(imgBar).Draw(x, y);
    caption.Draw();
    gImageCache.GetImage(dragging ? imgKnobDrag : imgKnob).Draw(knobX, knobY);
}

int32_t Slider::Travel() const { return std::max(0, barW - knobW); }

void Slider::SetValue(int32_t newValue) {
    value = std::clamp(newValue, 0, kMax);
    // Rounded to the nearest pixel, so the knob shows the value it holds.
    knobX = static_cast<int16_t>(x + (Travel() * value + kMax / 2) / kMax);
}

void Slider::DragTo(int32_t left) {
    // The value is scaled by the knob's own travel, so the right end of
    // the bar is full volume.
    const int32_t travel = Travel();
    const int32_t c = std::clamp(left, 0, travel);
    SetValue(travel != 0 ? (c * kMax + travel / 2) / travel : 0);
}

bool Slider::HandleEvent(const SDL_Event& event) {
    switch (InputEvent::Of(event).kind) {
        case InputEvent::kPointerMove:
            if (dragging) DragTo(gMousePosition.hoverX - x - grabX);
            return true;
        case InputEvent::kPointerDown: {
            // Unlike buttons, the knob's border counts as on it.
            const int px = gMousePosition.clickX;
            const int py = gMousePosition.clickY;
            if (knobX <= px && px <= knobX + knobW && knobY <= py && py <= knobY + knobH) {
                dragging = true;
                grabX = static_cast<int16_t>(px - knobX);
                return false;
            }
            if (x <= px && px < x + barW && y <= py && py < y + barH) {
                // On the bar: the knob comes to the pointer, held by its middle.
                dragging = true;
                grabX = static_cast<int16_t>(knobW / 2);
                DragTo(px - x - grabX);
                return true;
            }
            return false;
        }
        case InputEvent::kPointerUp:
            dragging = false;
            return false;
        default:
            return false;
    }
}
