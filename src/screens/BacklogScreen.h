#pragma once

#include <SDL.h>

#include <cstddef>
#include <string>
#include <vector>

#include "story/Backlog.h"

// The history of what was said, on a panel over the level: each line with
// its speaker's name and portrait, newest at the bottom. Up and Down, Page
// Up and Page Down, Home and End and the mouse wheel move back and forth
// through it.
class BacklogScreen {
public:
    // Shows the newest lines, wrapped at the player's text size.
    void Open(const Backlog& backlog);
    // True when the player leaves: Escape, or the backlog's own key again.
    bool HandleEvent(const SDL_Event& event);
    void Draw(const Backlog& backlog) const;

    // How many lines the view has moved back from the newest.
    size_t back = 0;

private:
    // The height a line takes on the panel.
    int32_t HeightOf(size_t line) const;

    // The wrapped text of each line of the backlog as it was opened.
    std::vector<std::vector<std::string>> wrapped_;
    uint16_t textFont_ = 0;
    int32_t lineHeight_ = 0;
};
