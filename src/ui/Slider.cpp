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
    knobX = static_cast<int16_t>(std::max(0, barW - knobW) * std::clamp(value, 0, 128) / 128 + x);
    knobY = y;
    caption.Load(node->first_node("caption"));
}

void Slider::Draw() const {
    gImageCache.GetImage(imgBar).Draw(x, y);
    caption.Draw();
    gImageCache.GetImage(dragging ? imgKnobDrag : imgKnob).Draw(knobX, knobY);
}

void Slider::Step(int step) {
    value = std::clamp(value + step, 0, 128);
    const int travel = std::max(0, barW - knobW);
    knobX = static_cast<int16_t>(x + value * travel / 128);
}

bool Slider::HandleEvent(const SDL_Event& event) {
    switch (InputEvent::Of(event).kind) {
        case InputEvent::kPointerMove:
            if (dragging) {
                // The value is scaled by the knob's own travel, so the right
                // end of the bar is full volume.
                const int travel = std::max(0, barW - knobW);
                const int c = std::clamp(gMousePosition.hoverX - x, 0, travel);
                value = travel != 0 ? c * 128 / travel : 0;
                knobX = static_cast<int16_t>(x + c);
            }
            return true;
        case InputEvent::kPointerDown: {
            // Unlike buttons, the knob's border counts as on it.
            const int px = gMousePosition.clickX;
            const int py = gMousePosition.clickY;
            if (knobX <= px && px <= knobX + knobW && knobY <= py && py <= knobY + knobH) {
                dragging = true;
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
