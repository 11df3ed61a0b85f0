#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/InputEvent.h"
#include "engine/XmlFile.h"
#include "ui/Button.h"

// An ordered list of buttons, optionally driven from the keyboard. Screens
// give the buttons their meaning by index, which is their layout order.
class ButtonMenu {
public:
    // Reads the "button" children and the optional "keyboard" flag.
    void Load(const XmlNode* node);
    void Draw() const;
    // The index of the button activated by this event (left click, or the
    // activate key on the selected button), or -1.
    int32_t HandleEvent(const SDL_Event& event);
    // Turns keyboard control on for the buttons held now; menus that build
    // their buttons in code call this once they are all added.
    void EnableKeyboard();
    // Drops any keyboard selection and lights the button under the pointer:
    // one highlighted button when a screen opens, wherever it came from.
    void SyncHover();
    // Drops the keyboard selection and every highlight.
    void ClearHover();

    std::vector<Button> buttons;
    int32_t hoverIndex = -1;
    bool keyboard = false;
    std::vector<uint16_t> verticalOrder;
    std::vector<uint16_t> horizontalOrder;

private:
    void Navigate(const InputEvent& in);
    // Moves the selection one visible button along `order`.
    void Step(const std::vector<uint16_t>& order, bool forward);
    bool Selectable(uint16_t index) const;
};
