#pragma once

#include <SDL.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/XmlFile.h"
#include "screens/HelpPage.h"
#include "screens/HelpStyle.h"
#include "ui/Button.h"
#include "ui/SlideShow.h"

// The help pages: one slide show for the whole program, shown by the main
// menu and the pause menu alike, so the page the player stopped at is where
// help opens next time. Its full-screen pictures are loaded the first time
// help is shown rather than at start-up, and then kept with the images
// every screen shares, where a level does not replace them. The words and
// keys of each page are drawn over its picture as they stand when it is
// shown: the keys the player bound, in the player's language.
class HelpSlides {
public:
    // Reads the "help" layout (a slide show whose slides may name their
    // picture file in "path" and carry their page's words) and goes back to
    // the first slide.
    void Load(const XmlNode* node);
    // Loads the pictures on first use.
    void Draw(const Button& back);
    // True when the player leaves: the back button or Escape.
    bool HandleEvent(const SDL_Event& event, Button& back);
    // Loads the slide pictures the image cache does not hold yet.
    void LoadPictures();
    // The footer of the page on show, its placeholders filled in.
    std::string Footer() const;

    SlideShow show;
    HelpStyle style;
    // One per slide, in order.
    std::vector<HelpPage> pages;
    // Image name and file of each slide and cap picture that names one.
    std::vector<std::pair<std::string, std::string>> pictures;
};

extern HelpSlides gHelpSlides;
