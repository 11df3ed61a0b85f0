/*
 * Runs a list of buttons in which pointer and keys share one selection. Each button's hover flag
 * carries that selection between events, and HandleEvent works hoverIndex out again from those
 * flags before it looks at the keys. Navigate moves the index through Step and writes it back to
 * the flags, so drawing needs only the buttons themselves. The orders hold button indices, so they
 * must be rebuilt with EnableKeyboard when the buttons change.
 */
#include "ui/ButtonMenu.h"

#include "engine/InputEvent.h"
#include "engine/XmlReaders.h"

void ButtonMenu::Load(const XmlNode* node) {
    if (!NodeValid(node)) return;
    buttons.clear();
    for (const XmlNode* child = node->first_node("button"); child != nullptr;
         child = child->next_sibling("button")) {
        buttons.emplace_back().Load(child);
    }
    hoverIndex = -1;
    keyboard = false;
    verticalOrder.clear();
    horizontalOrder.clear();
    const XmlAttr* flag = node->first_attribute("keyboard");
    if (flag != nullptr && IsTrue(flag->value())) EnableKeyboard();
}

// Both orders follow the list, so up and left step back alike, and down and right step forward. A
// button added afterwards is in neither order and the keys cannot reach it.
void ButtonMenu::EnableKeyboard() {
    keyboard = true;
    verticalOrder.clear();
    for (size_t i = 0; i < buttons.size(); ++i) verticalOrder.push_back(static_cast<uint16_t>(i));
    horizontalOrder = verticalOrder;
}

void ButtonMenu::SyncHover() {
    hoverIndex = -1;
    for (size_t i = 0; i < buttons.size(); ++i) {
        buttons[i].SyncHover();
        if (buttons[i].hover) hoverIndex = static_cast<int32_t>(i);
    }
}

void ButtonMenu::ClearHover() {
    hoverIndex = -1;
    for (Button& button : buttons) button.hover = false;
}

void ButtonMenu::Draw() const {
    for (const Button& button : buttons) button.Draw();
}

int32_t ButtonMenu::HandleEvent(const SDL_Event& event) {
    hoverIndex = -1;
    for (size_t i = 0; i < buttons.size(); ++i) {
        // A click ends the event here: the later buttons do not see it.
        if (buttons[i].HandleEvent(event) == Button::kLeftClick) return static_cast<int32_t>(i);
        if (buttons[i].hover) hoverIndex = static_cast<int32_t>(i);
    }
    const InputEvent in = InputEvent::Of(event);
    if (in.AnyPress() && keyboard) {
        Navigate(in);
        // Keyboard activation is silent, unlike a click. A pad's A picks
        // whatever Activate is bound to, so no rebinding locks a pad out.
        const bool padConfirm = in.device == InputDevice::kPad && in.Has(InputAction::kConfirm);
        if (hoverIndex != -1 && (in.Pressed(InputAction::kActivate) || padConfirm)) {
            return hoverIndex;
        }
    }
    return -1;
}

void ButtonMenu::Navigate(const InputEvent& in) {
    if (buttons.empty() || !keyboard) return;
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i].hover) {
            hoverIndex = static_cast<int32_t>(i);
            break;
        }
    }
    if (in.Pressed(InputAction::kMenuDown)) {
        Step(verticalOrder, true);
    } else if (in.Pressed(InputAction::kMenuUp)) {
        Step(verticalOrder, false);
    } else if (in.Pressed(InputAction::kMenuRight)) {
        Step(horizontalOrder, true);
    } else if (in.Pressed(InputAction::kMenuLeft)) {
        Step(horizontalOrder, false);
    }
    // The selection shows as the hover image until the pointer moves over
    // the buttons again.
    for (size_t i = 0; i < buttons.size(); ++i) {
        buttons[i].hover = static_cast<int32_t>(i) == hoverIndex;
    }
}

// The bound is tested first because an order may still name a button that has since been removed.
bool ButtonMenu::Selectable(uint16_t index) const {
    return index < buttons.size() && buttons[index].visible;
}

void ButtonMenu::Step(const std::vector<uint16_t>& order, bool forward) {
    const size_t n = order.size();
    size_t start = n;
    for (size_t pos = 0; pos < n; ++pos) {
        if (static_cast<int32_t>(order[pos]) == hoverIndex) {
            start = pos;
            break;
        }
    }
    // An empty order also ends up here, as start and n are both 0, so the remainder by n below
    // never divides by zero.
    if (start == n) {
        // Nothing selected yet: either direction begins at the first visible
        // button of the order.
        for (uint16_t index : order) {
            if (Selectable(index)) {
                hoverIndex = index;
                return;
            }
        }
        return;
    }
    // Adding n - 1 is a step back that stays unsigned: with n = 4 and start = 0 it gives 3, the
    // last position. Hidden buttons are passed over, and a full turn back to start leaves the
    // selection alone.
    for (size_t pos = (start + (forward ? 1 : n - 1)) % n; pos != start;
         pos = (pos + (forward ? 1 : n - 1)) % n) {
        if (Selectable(order[pos])) {
            hoverIndex = order[pos];
            return;
        }
    }
}
