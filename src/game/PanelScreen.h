#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

// A sub-screen of the game drawn as one panel: a title, a short hint and an
// optional list of choices, picked with the up and down keys and the
// activate key. Escape leaves it. The map, journal, inventory, pause,
// game-over and load screens take this shape until they have layouts of
// their own.
class PanelScreen {
public:
    static constexpr int32_t kStay = -1;
    static constexpr int32_t kLeave = -2;

    PanelScreen() = default;
    PanelScreen(std::string title, std::string hint, std::vector<std::string> choices = {},
                std::string background = "panel");

    // The index of the choice picked, kLeave on Escape, else kStay.
    int32_t HandleEvent(const SDL_Event& event);
    void Draw() const;
    // Back to the first choice, as the screen is when it opens.
    void Reset() { selected_ = 0; }
    int32_t Selected() const { return selected_; }

private:
    std::string title_;
    std::string hint_;
    std::vector<std::string> choices_;
    std::string background_;
    int32_t selected_ = 0;
};
