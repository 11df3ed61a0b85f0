#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/XmlFile.h"
#include "ui/Button.h"
#include "ui/ButtonMenu.h"
#include "ui/TextElement.h"
#include "ui/TextInput.h"

struct ScreenSize {
    uint16_t w = 0;
    uint16_t h = 0;
    bool operator==(const ScreenSize&) const = default;
};

// The window size part of the options: a grid of sizes from the layout
// (those larger than the desktop left out, the desktop's own added) and a
// custom size typed in, which take effect at the next start; and a toggle
// beside them that keeps the picture's shape between black bars or
// stretches it over the window, at once.
class ResolutionMenu {
public:
    static constexpr int kClosed = 0, kList = 1, kWidth = 2, kHeight = 3;
    // The smallest custom size taken; anything smaller is surely a typing slip.
    static constexpr ScreenSize kMinimum{320, 180};

    void LoadLayout(const XmlNode* node);
    void HandleEvent(const SDL_Event& event);
    void Draw() const;
    // A frame: the box being typed in repeats its held key.
    void Update();

    // The largest size on offer: the desktop.
    static ScreenSize Maximum();
    // A typed side as a number between `low` and `high`, or 0 when the text
    // is not such a number.
    static uint16_t ParseSide(const std::string& text, uint16_t low, uint16_t high);

    int state = kClosed;
    Button changeButton;
    Button customButton;
    Button cancelButton;
    TextInput widthInput;
    TextInput heightInput;
    // Optional in a layout: without it the shape stays as the settings say.
    Button aspectButton;
    TextElement info;
    // Shown while typing: the sizes a custom entry may have.
    TextElement range;
    std::vector<ScreenSize> sizes;
    ButtonMenu sizeMenu;
    ScreenSize chosen;

private:
    void LoadSizes(const XmlNode* node);
    // The toggle's pictures for the shape in force: while on, its normal and
    // pressed pictures swap, as the full-screen toggle's do.
    void ShowAspect();
    std::string aspectOff_, aspectOn_;
    void StartTyping();
    // A typed width waits here until a height completes it.
    uint16_t typedWidth_ = 0;
};
