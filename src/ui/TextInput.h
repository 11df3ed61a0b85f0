#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

#include "engine/Color.h"
#include "engine/XmlFile.h"
#include "ui/TextElement.h"

// A one-line field the player types into (a save's name, a custom
// resolution), drawn with an underscore as its cursor. It takes letters of
// any language and edits by character: the arrows move the cursor, Backspace
// and Delete remove the whole character beside it. The game turns SDL's key
// repeat off, so the box repeats a held Backspace, Delete or arrow itself,
// from the game clock, each frame its owner calls Update.
class TextInput {
public:
    void Load(const XmlNode* node);
    void Draw() const;
    // True when the player confirmed a non-empty text with Return (or the
    // keypad's Enter), whatever the activate key is.
    bool HandleEvent(const SDL_Event& event);
    // Repeats the held key when it is due; a frame of the owner while the
    // box has focus.
    void Update();
    const std::string& GetText() const { return text; }
    // The text and the cursor (at its end) together, as a box opening with
    // a given text needs.
    void SetText(const std::string& value);

    int16_t x = 0;
    int16_t y = 0;
    // Typing stops once the text has more characters than this, so it can
    // hold one character more.
    uint16_t maxLength = 0;
    std::string text;
    // In bytes, always at the start of a character; past the end reads as
    // the end, so a text set from outside keeps the cursor after it.
    size_t cursor = std::string::npos;
    uint16_t font = 0;
    Color color;
    TextElement caption;
    // What Confirm from a pad takes while the box is empty: a player with no
    // keyboard still gets past the box. Empty: nothing is offered.
    std::string offered;

    // A held key first repeats after this long, then every interval.
    static constexpr uint32_t kRepeatDelay = 400;
    static constexpr uint32_t kRepeatInterval = 50;

private:
    void Edit(SDLKey key);
    size_t Cursor() const { return cursor > text.size() ? text.size() : cursor; }

    SDLKey held_ = SDLK_UNKNOWN;
    uint32_t nextRepeat_ = 0;
    uint32_t lastUpdate_ = 0;
};
