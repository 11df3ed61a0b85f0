#pragma once

#include <SDL.h>

#include <functional>
#include <memory>

#include "core/GameState.h"

// The state machine and frame pacing of the main loop, one frame per Step.
// Where states come from and where events come from are passed in, so the
// change rules can be exercised without a window.
class GameLoop {
public:
    // Builds the state asked for from what the state before it handed on.
    using Factory = std::function<std::unique_ptr<GameState>(StateId, const StateHandoff&)>;
    using EventSource = std::function<bool(SDL_Event&)>;

    GameLoop(Factory factory, EventSource poll);

    // Runs one frame; false once the loop has ended (the state is deleted).
    bool Step();
    void Run();

    GameState* Current() const { return current_.get(); }

    // 1000 / fps in whole milliseconds; a frame rate of 0 from a hand-edited
    // settings file would divide by zero, so it counts as the default 60.
    static uint32_t FrameBudget(uint16_t fps);
    static bool IsQuitEvent(const SDL_Event& event);
    // Alt+Enter (either Enter key): window to full screen and back.
    static bool IsFullscreenToggle(const SDL_Event& event);
    // Events after which the window's picture must be drawn again: it was
    // uncovered, resized, or shown after being hidden or minimised.
    static bool LosesPicture(const SDL_Event& event);

private:
    // Events the loop keeps from the state: Alt+Enter switches full screen.
    bool TakesEvent(const SDL_Event& event);

    Factory factory_;
    EventSource poll_;
    std::unique_ptr<GameState> current_;
    bool change_ = true;
    StateId next_ = kStateSplash;
    // The Enter key whose Alt+Enter press was taken, until it is released.
    SDLKey enterHeld_ = SDLK_UNKNOWN;
};
