#include "story/DialogBox.h"

#include "engine/Complaint.h"
#include "engine/ImageCache.h"
#include "engine/Input.h"
#include "engine/InputEvent.h"
#include "engine/MousePosition.h"
#include "engine/TextCache.h"
#include "engine/XmlReaders.h"

void DialogBox::Load(const XmlNode* element) {
    if (!NodeValid(element)) return;
    const XmlNode* dialog = element->first_node("dialog");
    if (!NodeValid(dialog)) return;
    if (const XmlNode* pos = RequireChild(dialog, "pos")) LoadXY(x, y, pos);
    if (const XmlNode* alt = dialog->first_node("alt"); alt != nullptr) LoadXY(altX, altY, alt);
    lineWidth = Read<uint16_t>(dialog, "line_width", lineWidth);
    textWidth = Read<uint16_t>(dialog, "text_width", textWidth, false);
    lineHeight = Read<uint16_t>(dialog, "line_height", lineHeight);
    if (const XmlNode* offset = RequireChild(dialog, "offset")) {
        LoadXY(offsetX, offsetY, offset);
    }
    font = Read<uint16_t>(dialog, "font", font);
    if (LoadStr(bg, "bg", dialog)) {
        const Texture& picture = gImageCache.GetImage(bg);
        w = static_cast<uint16_t>(picture.w);
        h = static_cast<uint16_t>(picture.h);
    }
    narrationBg.clear();
    LoadStr(narrationBg, "narration_bg", dialog, false);
    LoadColor(color, dialog);
    if (lineWidth == 0 && textWidth == 0) {
        Complaint(dialog, "no-line-width")
            << "The dialog box's \"line_width\" is 0: its text cannot be shown";
    }
}

void DialogBox::Draw(bool useAlt, const std::string& text) {
    const int16_t px = useAlt ? altX : x;
    const int16_t py = useAlt ? altY : y;
    gImageCache.GetImage(narration && !narrationBg.empty() ? narrationBg : bg).Draw(px, py);
    gTextCache.DrawWrappedText(static_cast<int16_t>(px + offsetX),
                               static_cast<int16_t>(py + offsetY), color, font, WrapWidth(),
                               lineHeight, text);
    drawnAlt = useAlt;
}

void DialogBox::DrawContinueHint() const {
    // Keyboard and mouse players have always found their way on; a pad
    // player is told which button goes on.
    if (gInput.LastDevice() != InputDevice::kPad || w == 0 || h == 0) return;
    const int16_t px = drawnAlt ? altX : x;
    const int16_t py = drawnAlt ? altY : y;
    const int16_t margin = static_cast<int16_t>(lineHeight > 0 ? lineHeight / 2 : 8);
    gTextCache.DrawText(static_cast<int16_t>(px + w - margin - offsetX / 2),
                        static_cast<int16_t>(py + h - margin - lineHeight), color, font, 2,
                        gInput.ControlName(InputAction::kActivate) + " \u25B8");
}

int32_t DialogBox::WrapWidth() const {
    if (textWidth > 0) return textWidth;
    return lineWidth * gTextCache.AverageAdvance(font);
}

bool DialogBox::Inside(int16_t px, int16_t py) const {
    const int left = drawnAlt ? altX : x;
    const int top = drawnAlt ? altY : y;
    return px >= left && px < left + w && py >= top && py < top + h;
}

bool DialogBox::HandleEvent(const SDL_Event& event) {
    const InputEvent in = InputEvent::Of(event);
    if (in.Is(InputAction::kActivate)) {
        if (in.kind == InputEvent::kPress) {
            pressed = true;
            return false;
        }
        const bool confirmed = pressed;
        pressed = false;
        return confirmed;
    }
    if (in.kind == InputEvent::kPointerDown) {
        if (Inside(gMousePosition.clickX, gMousePosition.clickY)) pressed = true;
        return false;
    }
    if (in.kind == InputEvent::kPointerUp && pressed) {
        pressed = false;
        return Inside(gMousePosition.clickX, gMousePosition.clickY);
    }
    return false;
}
