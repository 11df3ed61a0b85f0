#pragma once

#include <SDL.h>

#include <string>

#include "engine/XmlFile.h"
#include "ui/Button.h"
#include "ui/TextElement.h"

// The text speed and the text size of the options screen: a button each,
// captioned with the choice in force, that a left click moves to the next
// choice and a right click to the one before. A choice is in force at once;
// the options screen writes it with the other settings.
class ReadingChoices {
public:
    // Reads the "reading" layout: buttons "speed" and "size", each with a
    // "caption" for the choice and a "label" beside it.
    void LoadLayout(const XmlNode* node);
    // True when the event changed a choice.
    bool HandleEvent(const SDL_Event& event);
    void Draw() const;

    // The words for a text speed, as the button shows them.
    static std::string SpeedName(int32_t speed);

    Button speedButton;
    Button sizeButton;
    TextElement speedLabel;
    TextElement sizeLabel;

private:
    // The captions say the choices in force.
    void ShowChoices();
};
