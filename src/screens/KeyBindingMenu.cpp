#include "screens/KeyBindingMenu.h"

#include "engine/EventKey.h"
#include "engine/ImageCache.h"
#include "engine/KeyBindings.h"
#include "engine/TextCache.h"
#include "engine/XmlReaders.h"

std::string KeyName(int32_t key) {
    // A hand-edited controls file can hold any number; SDL's name table only
    // covers the real key codes.
    if (key <= 0 || key >= SDLK_LAST) return "unknown key";
    return SDL_GetKeyName(static_cast<SDLKey>(key));
}

void KeyBindingMenu::Column::Load(const XmlNode* node) {
    if (!NodeValid(node)) return;
    LoadNum(x, "x", node);
    LoadNum(y, "y", node);
    LoadNum(inc, "inc", node);
    LoadNum(font, "font", node);
    LoadColor(color, node);
}

void KeyBindingMenu::LoadLayout(const XmlNode* node) {
    if (!NodeValid(node)) return;
    primaryColumn.Load(node->first_node("primary"));
    altColumn.Load(node->first_node("alt"));
    descColumn.Load(node->first_node("desc"));
    if (const XmlNode* img = RequireChild(node, "img")) {
        LoadStr(buttonImages[0], "img_b", img);
        LoadStr(buttonImages[1], "img_s", img);
        LoadStr(buttonImages[2], "img_h", img);
        LoadStr(clickSound, "click", img, false);
    }
    const Texture& normal = gImageCache.GetImage(buttonImages[0]);
    buttonWidth = static_cast<uint16_t>(normal.w);
    buttonHeight = static_cast<uint16_t>(normal.h);
    if (const XmlNode* prompt = RequireChild(node, "prompt")) {
        LoadStr(promptText, "text", prompt);
        LoadNum(promptFont, "font", prompt);
        LoadColor(promptColor, prompt);
    }
    BuildButtons(primaryButtons, primaryColumn);
    BuildButtons(altButtons, altColumn);
    Reset();
}

void KeyBindingMenu::BuildButtons(ButtonMenu& menu, const Column& column) const {
    menu = ButtonMenu{};
    for (int r = 0; r < KeyBindings::kCount; ++r) {
        menu.buttons.push_back(Button::Made(column.x, column.RowY(r), buttonWidth, buttonHeight,
                                            buttonImages, clickSound));
    }
}

void KeyBindingMenu::Reset() {
    state = kIdle;
    row = -1;
}

void KeyBindingMenu::HandleEvent(const SDL_Event& event) {
    if (state == kIdle) {
        row = primaryButtons.HandleEvent(event);
        if (row != -1) {
            state = kPrimary;
            return;
        }
        row = altButtons.HandleEvent(event);
        if (row != -1) state = kAlternative;
        return;
    }
    // Waiting: only a key press counts, and any key is taken, Escape too;
    // a key SDL cannot name would leave the action dead, so it is not.
    if (event.type != SDL_KEYDOWN || row < 0 || row >= KeyBindings::kCount) return;
    const int32_t key = EventKey(event);
    if (!KeyBindings::IsKey(key)) return;
    KeyBinding& binding = gKeyBindings.entries[row];
    (state == kPrimary ? binding.key : binding.alt) = key;
    state = kIdle;
}

void KeyBindingMenu::DrawCell(const Column& column, int r, Color color, uint16_t font,
                              const std::string& text) const {
    gTextCache.DrawText(static_cast<int16_t>(column.x + buttonWidth / 2),
                        static_cast<int16_t>(column.RowY(r) + buttonHeight / 2), color, font, 1,
                        text);
}

void KeyBindingMenu::Draw() const {
    // Without its layout the menu has no buttons and shows nothing.
    if (primaryButtons.buttons.empty()) return;
    primaryButtons.Draw();
    altButtons.Draw();
    for (int r = 0; r < KeyBindings::kCount; ++r) {
        const KeyBinding& binding = gKeyBindings.entries[r];
        gTextCache.DrawText(descColumn.x, descColumn.RowY(r), descColumn.color, descColumn.font, 0,
                            binding.name);
        // The cell waiting for a key shows the prompt instead of its key.
        const bool waiting = r == row && state != kIdle;
        if (!(waiting && state == kAlternative)) {
            DrawCell(altColumn, r, altColumn.color, altColumn.font, KeyName(binding.alt));
        }
        if (!(waiting && state == kPrimary)) {
            DrawCell(primaryColumn, r, primaryColumn.color, primaryColumn.font,
                     KeyName(binding.key));
        }
    }
    if (state == kPrimary) DrawCell(primaryColumn, row, promptColor, promptFont, promptText);
    if (state == kAlternative) DrawCell(altColumn, row, promptColor, promptFont, promptText);
}
