#include "app/GameLoop.h"

#include <utility>
#include <vector>

#include "core/DisplaySettings.h"
#include "engine/Clock.h"
#include "engine/Diagnostics.h"
#include "engine/Gamepads.h"
#include "engine/GraphicsDevice.h"
#include "engine/Input.h"

GameLoop::GameLoop(Factory factory, EventSource poll)
    : factory_(std::move(factory)), poll_(std::move(poll)) {}

uint32_t GameLoop::FrameBudget(uint16_t fps) { return 1000u / (fps == 0 ? 60u : fps); }

bool GameLoop::IsQuitEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT) return true;
    return event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F4 &&
           (event.key.keysym.mod & KMOD_ALT) != 0;
}

bool GameLoop::IsFullscreenToggle(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN || (event.key.keysym.mod & KMOD_ALT) == 0) return false;
    return event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER;
}

bool GameLoop::TakesEvent(const SDL_Event& event) {
    // Alt+Enter is the window's own: a menu or a dialog on show must not
    // take it as Enter too, neither its press nor the release that follows.
    if (IsFullscreenToggle(event)) {
        enterHeld_ = event.key.keysym.sym;
        SwitchFullscreen(!gDisplaySettings.fullscreen);
        return true;
    }
    if (event.type == SDL_KEYUP && enterHeld_ != SDLK_UNKNOWN &&
        event.key.keysym.sym == enterHeld_) {
        enterHeld_ = SDLK_UNKNOWN;
        return true;
    }
    return false;
}

bool GameLoop::LosesPicture(const SDL_Event& event) {
    return event.type == SDL_VIDEOEXPOSE || event.type == SDL_VIDEORESIZE ||
           event.type == SDL_ACTIVEEVENT;
}

bool GameLoop::Step() {
    const uint32_t frameStart = Clock::Now();
    if (change_) {
        StateHandoff handoff;
        if (current_ != nullptr) current_->HandOff(handoff);
        // The old state is gone before anything of the next one exists.
        current_.reset();
        if (next_ < kStateSplash || next_ > kStateLoadGame) return false;
        current_ = factory_(next_, handoff);
        if (current_ == nullptr) return false;
        next_ = kStateNone;
        change_ = false;
    }

    Gamepads::Refresh(frameStart);
    current_->Update(change_, next_);
    SDL_Event event;
    std::vector<SDL_Event> meant;
    while (poll_(event)) {
        if (TakesEvent(event)) continue;
        // A pad's stick and hat reach the state as presses of directions.
        meant.clear();
        gInput.Expand(event, meant);
        for (const SDL_Event& each : meant) current_->HandleEvent(each, change_, next_);
        if (IsQuitEvent(event)) {
            change_ = true;
            next_ = kStateQuit;
        }
        if (LosesPicture(event)) Graphics().Invalidate();
    }
    meant.clear();
    gInput.Repeats(Clock::Now(), meant);
    for (const SDL_Event& each : meant) current_->HandleEvent(each, change_, next_);
    if (change_ && current_->LastPictureShown()) {
        gDiagnostics.Done();
        return true;
    }
    current_->Draw();
    // A flood of problems found during the frame is summed up once it is over.
    gDiagnostics.Done();
    // The last frame of a state always reaches the screen, even if it looks
    // like the one before.
    if (change_) Graphics().Invalidate();
    Graphics().Present();

    // The next state's first frame comes as soon as it can: the pace is
    // kept between the frames of one state, and waiting out the budget here
    // would only hold the loaded screen back (the card before the menu).
    if (change_) return true;
    const uint32_t budget = FrameBudget(gDisplaySettings.framesPerSecond);
    const uint32_t spent = Clock::Now() - frameStart;
    if (spent < budget) Clock::Delay(budget - spent);
    return true;
}

void GameLoop::Run() {
    while (Step()) {
    }
}
