#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <string>

#include "engine/Color.h"
#include "engine/XmlFile.h"
#include "ui/ButtonMenu.h"

// The actions of the key table, one row each, with a button for the
// primary and one for the alternative key, and (where the layout has its
// column) one for the pad button. A click on a button waits for the next key
// press, or pad button press in the pad column, which becomes that key or
// button at once; one another action had changes places with the old one,
// said in a line under the table. Escape and Return, and a pad's B, give up
// the wait. The options screen writes the table to disk only when the player
// saves.
class KeyBindingMenu {
public:
    static constexpr int kIdle = 0, kPrimary = 1, kAlternative = 2, kPad = 3;

    // Where a column's cells go: row r sits at (x, y + r * inc).
    struct Column {
        int16_t x = 0;
        int16_t y = 0;
        int16_t inc = 0;
        uint16_t font = 0;
        Color color;

        void Load(const XmlNode* node);
        int16_t RowY(int row) const { return static_cast<int16_t>(y + row * inc); }
    };

    // Reads the "keybind" layout and builds two key buttons per action.
    void LoadLayout(const XmlNode* node);
    // True when the event was the key press a waiting button took: the
    // options screen passes it on no further.
    bool HandleEvent(const SDL_Event& event);
    void Draw() const;
    // Stops waiting for a key: the options screen calls this when it is left.
    void Reset();

    int state = kIdle;
    // The action being changed, or -1.
    int row = -1;
    ButtonMenu primaryButtons;
    ButtonMenu altButtons;
    ButtonMenu padButtons;
    Column primaryColumn;
    Column altColumn;
    Column padColumn;
    bool hasPadColumn = false;
    Column descColumn;
    // Normal, pressed and hover image of every key button.
    std::array<std::string, 3> buttonImages;
    std::string clickSound;
    uint16_t buttonWidth = 0;
    uint16_t buttonHeight = 0;
    // The last swap, for the player to see; empty when none.
    std::string notice;
    std::string promptText;
    std::string padPromptText;
    uint16_t promptFont = 0;
    Color promptColor;

private:
    // The waiting cell of `row` takes the key.
    void Bind(int32_t key);
    void BindPad(int32_t button);
    // Waiting for a pad button: what the event does to the wait.
    bool WaitForPad(const InputEvent& in);
    void BuildButtons(ButtonMenu& menu, const Column& column) const;
    void DrawCell(const Column& column, int r, Color color, uint16_t font,
                  const std::string& text) const;
};

// The name SDL gives a key code, as the key menu shows it.
std::string KeyName(int32_t key);
