#pragma once

#include <string>

#include "core/GameState.h"
#include "engine/AudioDevice.h"
#include "engine/Color.h"
#include "engine/Texture.h"

// The studio picture and tune shown while the common resources load: the
// first frame only shows the picture; the second loads behind it and hands
// over to the main menu without drawing the card again.
class Splash : public GameState {
public:
    // `notice` is passed on to the main menu that follows (a word about the
    // last run's crash, say).
    explicit Splash(std::string notice = {});
    ~Splash() override;

    void HandleEvent(const SDL_Event& event, bool& change, StateId& next) override;
    void Update(bool& change, StateId& next) override;
    void Draw() override;
    void HandOff(StateHandoff& handoff) const override { handoff.menuNotice = notice_; }
    // The card stays on screen while the loading runs; drawing it again
    // would only hold the menu back.
    bool LastPictureShown() const override { return !firstFrame; }

    // The publisher's card, and where its word "presents" is written over it
    // (centred, in the small bold type and the card's cream).
    static constexpr const char* kCard = "res/gfx/corvane.png";
    static constexpr int kWordX = 640, kWordY = 552;
    static constexpr uint16_t kWordFont = 2;
    static constexpr Color kWordColor{242, 230, 201, 0};

    Texture image;
    AudioDevice::Handle music = 0;
    float x = 0;
    float y = 0;
    bool firstFrame = true;
    bool loaded = false;

private:
    std::string notice_;
};
