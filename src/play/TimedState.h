#pragma once

#include <memory>

#include "core/GameState.h"
#include "play/FrameProfile.h"

// Passes the main loop's calls on to the real state, timing them into a
// profile: events and update as the frame's update, the draw as its draw.
class TimedState : public GameState {
public:
    TimedState(std::unique_ptr<GameState> inner, FrameProfile& profile);

    void HandleEvent(const SDL_Event& event, bool& change, StateId& next) override;
    void Update(bool& change, StateId& next) override;
    void Draw() override;
    void HandOff(StateHandoff& handoff) const override { inner_->HandOff(handoff); }

    GameState* Inner() const { return inner_.get(); }

private:
    std::unique_ptr<GameState> inner_;
    FrameProfile& profile_;
};
