#include "screens/KeyBindingMenu.h"

#include "engine/ImageCache.h"
#include "engine/Input.h"
#include "engine/InputEvent.h"
#include "engine/KeyBindings.h"
#include "engine/PadButtons.h"
#include "engine/Placeholders.h"
#include "engine/TextCache.h"
#include "engine/Translation.h"
#include "engine/XmlReaders.h"

std::string KeyName(int32_t key) { return Input::KeyName(key); }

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
        // The pad column asks for a button; a layout without its words
        // asks with the key column's.
        padPromptText = promptText;
        LoadStr(padPromptText, "pad_text", prompt, false);
        LoadNum(promptFont, "font", prompt);
        LoadColor(promptColor, prompt);
    }
    // Layouts from before pads have no pad column: the table keeps two.
    hasPadColumn = node->first_node("pad") != nullptr;
    if (hasPadColumn) padColumn.Load(node->first_node("pad"));
    BuildButtons(primaryButtons, primaryColumn);
    BuildButtons(altButtons, altColumn);
    padButtons = ButtonMenu{};
    if (hasPadColumn) BuildButtons(padButtons, padColumn);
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
            return false;
        }
        row = padButtons.HandleEvent(event);
        if (row != -1) {
            state = kPad;
            notice.clear();
        }
        return false;
    }
    // Waiting: only a key press counts, and it goes no further.
    const InputEvent in = InputEvent::Of(event);
    if (!in.AnyPress() || row < 0 || row >= KeyBindings::kCount) return false;
    if (state == kPad) return WaitForPad(in);
    if (!in.IsKey()) {
        // A pad's Back gives up the wait as Escape does; its other buttons
        // are no keys.
        if (!in.Has(InputAction::kBack)) return false;
        state = kIdle;
        return true;
    }
    const int32_t key = in.key;
    // A key SDL cannot name would leave the action dead: the wait goes on.
    if (!KeyBindings::IsKey(key)) return false;
    // Escape leaves screens and Return confirms them: bound to an action
    // they would do both at once. Either gives up the wait instead.
    if (key != SDLK_ESCAPE && key != SDLK_RETURN) Bind(key);
    state = kIdle;
    return true;
}

bool KeyBindingMenu::WaitForPad(const InputEvent& in) {
    // Escape gives up as in the key columns; other keys are no pad buttons.
    if (in.IsKey()) {
        if (!in.Has(InputAction::kBack)) return false;
        state = kIdle;
        return true;
    }
    // A stick or hat leaned is no button; B is Back everywhere.
    if (!PadButtons::IsButton(in.padButton)) return false;
    if (in.padButton != PadButtons::kB) BindPad(in.padButton);
    state = kIdle;
    return true;
}

void KeyBindingMenu::BindPad(int32_t button) {
    int32_t& cell = gKeyBindings.entries[row].pad;
    for (int r = 0; r < KeyBindings::kCount; ++r) {
        KeyBinding& other = gKeyBindings.entries[r];
        if (&other.pad == &cell || other.pad != button) continue;
        other.pad = cell;
        notice = Fill(Tr("{button} was {action}'s button: {action} now has {old}"),
                      {{"button", PadButtons::DisplayName(button)},
                       {"action", TrC("key binding", other.name)},
                       {"old", PadButtons::DisplayName(cell)}});
    }
    cell = button;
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
    // Half the button size moves the anchor from the corner to the centre: x = 100 with a width of
    // 80 gives 140.
    gTextCache.DrawText(static_cast<int16_t>(column.x + buttonWidth / 2),
                        static_cast<int16_t>(column.RowY(r) + buttonHeight / 2), color, font, 1,
                        text);
}

void KeyBindingMenu::Draw() const {
    // Without its layout the menu has no buttons and shows nothing.
    if (primaryButtons.buttons.empty()) return;
    primaryButtons.Draw();
    altButtons.Draw();
    padButtons.Draw();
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
        if (hasPadColumn && !(waiting && state == kPad)) {
            DrawCell(padColumn, r, padColumn.color, padColumn.font,
                     PadButtons::DisplayName(binding.pad));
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
    if (state == kPad) DrawCell(padColumn, row, promptColor, promptFont, Tr(padPromptText));
}
