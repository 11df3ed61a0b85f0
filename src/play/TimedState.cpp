/*
 * Forwards each call to the wrapped state between two clock readings and adds the elapsed
 * milliseconds to a profile that must outlive this object.
 */
#include "play/TimedState.h"

#include <chrono>
#include <utility>

namespace {

template <typename Call>
double Milliseconds(Call call) {
    // steady_clock never runs backwards, so adjusting the system time mid-call cannot yield a
    // negative duration.
    const auto start = std::chrono::steady_clock::now();
    call();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

}  // namespace

TimedState::TimedState(std::unique_ptr<GameState> inner, FrameProfile& profile)
    : inner_(std::move(inner)), profile_(profile) {}

void TimedState::HandleEvent(const SDL_Event& event, bool& change, StateId& next) {
    profile_.AddUpdate(Milliseconds([&] { inner_->HandleEvent(event, change, next); }));
}

void TimedState::Update(bool& change, StateId& next) {
    profile_.AddUpdate(Milliseconds([&] { inner_->Update(change, next); }));
}

void TimedState::Draw() {
    profile_.AddDraw(Milliseconds([&] { inner_->Draw(); }));
}
