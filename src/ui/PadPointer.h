#pragma once

#include <SDL.h>

#include <functional>
#include <vector>

#include "engine/Rect.h"

// Lets a pad play a screen made for the mouse. The pad's directions move a
// focus between the screen's targets, each time to the nearest one that
// way; the focus shows as the pointer hovering there, and A clicks it, so
// the screen's own click handling does the rest. A target that adjusts (a
// slider) takes left and right for itself. Keyboard and mouse players see
// nothing of it: only a pad moves the focus, and the mouse takes over again
// as soon as it moves.
class PadPointer {
public:
    struct Target {
        Rect area;
        bool adjusts = false;
    };
    // Sends a made-up pointer event to the screen's own handling.
    using Send = std::function<void(const SDL_Event&)>;
    // Told which target to change, by -1 or +1.
    using Adjust = std::function<void(int target, int step)>;

    // True when the event was the pad's and was used here.
    bool HandleEvent(const SDL_Event& event, const std::vector<Target>& targets, const Send& send,
                     const Adjust& adjust = {});
    // No focus: the screen was left, or its targets changed.
    void Reset() { focus = -1; }

    // The index of the target with the focus, or -1.
    int focus = -1;

    // Of the targets, the nearest whose centre lies the way (dx, dy) points
    // from `from`'s centre; -1 when none does.
    static int Nearest(const std::vector<Target>& targets, int from, int dx, int dy);

private:
    // Puts the pointer on the target: a motion there, or a whole click.
    void PointAt(const Rect& area, bool click, const Send& send);

    bool sending_ = false;
};
