#include "screens/KeyBindingMenu.h"

#include "engine/EventKey.h"
#include "engine/ImageCache.h"
#include "engine/KeyBindings.h"
#include "engine/Placeholders.h"
#include "engine/TextCache.h"
#include "engine/Translation.h"
#include "engine/XmlReaders.h"

std::string KeyName(int32_t key) {
    // A hand-edited controls file can hold any number; SDL's name table only
    // covers the real key codes.
    if (key <= 0 || key >= SDLK_LAST) return Tr("unknown key");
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
    notice.clear();
}

bool KeyBindingMenu::HandleEvent(const SDL_Event& event) {
    if (state == kIdle) {
        row = primaryButtons.HandleEvent(event);
        if (row != -1) {
            state = kPrimary;
            notice.clear();
            return false;
        }
        row = altButtons.HandleEvent(event);
        if (row != -1) {
            state = kAlternative;
            notice.clear();
        }
        return false;
    }
    // Waiting: only a key press counts, and it goes no further.
    if (event.type != SDL_KEYDOWN || row < 0 || row >= KeyBindings::kCount) return false;
    const int32_t key = EventKey(event);
    // A key SDL cannot name would leave the action dead: the wait goes on.
    if (!KeyBindings::IsKey(key)) return false;
    // Escape leaves screens and Return confirms them: bound to an action
    // they would do both at once. Either gives up the wait instead.
    if (key != SDLK_ESCAPE && key != SDLK_RETURN) Bind(key);
    state = kIdle;
    return true;
}

void KeyBindingMenu::Bind(int32_t key) {
    KeyBinding& binding = gKeyBindings.entries[row];
    int32_t& cell = state == kPrimary ? binding.key : binding.alt;
    // A key serves one action: the one that had it takes this cell's old
    // key, so nothing is lost and no key does two things.
    for (int r = 0; r < KeyBindings::kCount; ++r) {
        KeyBinding& other = gKeyBindings.entries[r];
        for (int32_t* otherCell : {&other.key, &other.alt}) {
            if (otherCell == &cell || *otherCell != key) continue;
            *otherCell = cell;
            const std::string action = TrC("key binding", other.name);
            notice = Fill(Tr("{key} was {action}'s key: {action} now has {old}"),
                          {{"key", KeyName(key)}, {"action", action}, {"old", KeyName(cell)}});
        }
    }
    cell = key;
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
                            TrC("key binding", binding.name));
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
    if (!notice.empty()) {
        // Half a row lower than a fourteenth row would be: under the table's
        // frame rather than on it.
        const auto y =
            static_cast<int16_t>(descColumn.RowY(KeyBindings::kCount) + descColumn.inc / 2);
        gTextCache.DrawText(descColumn.x, y, promptColor, promptFont, 0, notice);
    }
    if (state == kPrimary) DrawCell(primaryColumn, row, promptColor, promptFont, Tr(promptText));
    if (state == kAlternative) DrawCell(altColumn, row, promptColor, promptFont, Tr(promptText));
}
