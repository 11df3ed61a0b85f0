#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

#include "engine/Color.h"
#include "engine/Timer.h"
#include "engine/XmlFile.h"

// A box of word-wrapped story text at one of two places, which the player
// confirms with the activate key or a click on the box. The text is drawn
// at the player's text size; what does not fit the box's picture is shown
// a page at a time. With `letterByLetter` a page appears at the player's
// text speed: the first confirmation shows it whole, the next goes on.
class DialogBox {
public:
    // Reads the "dialog" child of the element: "pos", optional "alt",
    // "offset", "line_width" (characters) or "text_width" (pixels),
    // "line_height", "font", "bg" and the colour.
    // The box's clickable size is its background picture's size.
    void Load(const XmlNode* element);
    // Pages may be turned, unless the box is drawn whole on one page (a
    // room of 0 or more lines kept free under the text): then the text takes
    // the largest size up to the player's that fits, for a box whose
    // confirmation goes to something else, such as a talk or a typed answer.
    static constexpr int32_t kPaged = -1;
    void Draw(bool useAlt, const std::string& text, int32_t onePageRoom = kPaged);
    // The button that goes on, in the box's corner, when the player uses a
    // pad; after Draw, which places the box.
    void DrawContinueHint() const;
    // True when this event completes a press on the box (a press, key down
    // or mouse down on the box, followed by the activate key's release or a
    // mouse release on the box; a release elsewhere cancels the press) and
    // the whole text has been shown. A press while a page is still
    // appearing shows it whole, one on a page before the last turns it.
    bool HandleEvent(const SDL_Event& event);
    // The last page of the text drawn last is showing in full.
    bool Complete() const;
    // The next text drawn starts from its first page and letter, even when
    // it is the same words again.
    void Restart();
    // The text size `text` is drawn at, in percent (see Draw).
    int32_t SizeFor(const std::string& text, int32_t onePageRoom = kPaged) const;
    // The font the text is drawn in: `font` at a text size, by default the
    // player's.
    uint16_t DrawnFont(int32_t size = 0) const;
    // The space between lines at a text size, by default the player's.
    int32_t DrawnLineHeight(int32_t size = 0) const;
    // The lines of `text` on its last page, for what goes under it.
    int32_t LastPageLines(const std::string& text) const;
    // The width the text wraps at in pixels: "text_width" where given, else
    // "line_width" characters of the font's average advance.
    int32_t WrapWidth() const;

    int16_t x = 0;
    int16_t y = 0;
    int16_t altX = 315;
    int16_t altY = 220;
    uint16_t lineWidth = 0;
    uint16_t textWidth = 0;
    uint16_t lineHeight = 30;
    uint16_t font = 0;
    uint16_t w = 0;
    uint16_t h = 0;
    bool pressed = false;
    int16_t offsetX = 35;
    int16_t offsetY = 35;
    std::string bg;
    // The box without a name plate, for narration (optional), and whether
    // the line drawn next is narration: nobody speaks it.
    std::string narrationBg;
    bool narration = false;
    Color color{};
    bool drawnAlt = false;
    // The text appears at the text speed; off, it shows whole at once.
    bool letterByLetter = false;
    // A small mark at the box's corner once a page is whole: more follows,
    // or the player is asked something.
    bool marker = false;

private:
    bool Inside(int16_t px, int16_t py) const;
    // How many lines fit below the box's offset; every line when the box
    // has no picture to fit.
    size_t LinesPerPage(int32_t size) const;
    // The letters of the page on show that have appeared by now.
    size_t LettersShown() const;
    // A confirmation: shows the page whole, or turns it; true after the
    // last page.
    bool GoOn();

    // The text being shown, the page of it, and since when.
    std::string shown_;
    size_t page_ = 0;
    size_t pages_ = 1;
    size_t pageLetters_ = 0;
    bool pageWhole_ = false;
    Timer appearing_;
};
