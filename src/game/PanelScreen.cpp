/*
 * Draws a titled panel in the middle of the screen and turns key presses into a choice.
 * HandleEvent moves selected_ or reports a result, and Draw reads the same index to colour the
 * chosen line, so a move shows at the next drawing. The caller acts on the returned value; nothing
 * here opens or closes a screen.
 */
#include "game/PanelScreen.h"

#include <utility>

#include "core/DisplaySettings.h"
#include "engine/Color.h"
#include "engine/ImageCache.h"
#include "engine/KeyBindings.h"
#include "engine/TextCache.h"

namespace {

// The pack's type scale and palette: screen heading, button caption and
// small hint fonts; parchment text, amber for the choice under the cursor,
// cream hints.
constexpr uint16_t kTitleFont = 6;
constexpr uint16_t kChoiceFont = 3;
constexpr uint16_t kHintFont = 2;
constexpr Color kParchment{242, 230, 201, 0};
constexpr Color kAmber{242, 169, 80, 0};
constexpr Color kCream{200, 184, 146, 0};
constexpr int kChoiceSpacing = 50;

}  // namespace

PanelScreen::PanelScreen(std::string title, std::string hint, std::vector<std::string> choices,
                         std::string background)
    : title_(std::move(title)),
      hint_(std::move(hint)),
      choices_(std::move(choices)),
      background_(std::move(background)) {}

int32_t PanelScreen::HandleEvent(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN) return kStay;
    const int32_t key = event.key.keysym.sym;
    if (key == SDLK_ESCAPE) return kLeave;
    // An empty list stops here, since the remainders below would divide by zero and there is no
    // index to pick.
    if (choices_.empty()) return kStay;
    const auto count = static_cast<int32_t>(choices_.size());
    if (gKeyBindings.Matches(KeyBindings::kDown, key)) {
        selected_ = (selected_ + 1) % count;
    } else if (gKeyBindings.Matches(KeyBindings::kUp, key)) {
        // Adding count first keeps the index from going negative: with 4 choices, up from 0 gives
        // (0 + 4 - 1) % 4 = 3, the last one.
        selected_ = (selected_ + count - 1) % count;
    } else if (gKeyBindings.Matches(KeyBindings::kActivate, key)) {
        return selected_;
    }
    return kStay;
}

void PanelScreen::Draw() const {
    const int centreX = gDisplaySettings.screenWidth / 2;
    const int centreY = gDisplaySettings.screenHeight / 2;
    const Texture& panel = gImageCache.GetImage(background_);
    panel.Draw(static_cast<float>(centreX) - panel.w / 2,
               static_cast<float>(centreY) - panel.h / 2);
    // The texts are placed from the panel's own edges, so they follow the height of the background
    // image. The third choice, i = 2, lands at top + 250.
    const int top = centreY - static_cast<int>(panel.h) / 2;
    const int bottom = centreY + static_cast<int>(panel.h) / 2;
    gTextCache.DrawText(static_cast<int16_t>(centreX), static_cast<int16_t>(top + 60), kParchment,
                        kTitleFont, 1, title_);
    for (size_t i = 0; i < choices_.size(); ++i) {
        const int y = top + 150 + static_cast<int>(i) * kChoiceSpacing;
        const bool selected = static_cast<int32_t>(i) == selected_;
        gTextCache.DrawText(static_cast<int16_t>(centreX), static_cast<int16_t>(y),
                            selected ? kAmber : kParchment, kChoiceFont, 1, choices_[i]);
    }
    gTextCache.DrawText(static_cast<int16_t>(centreX), static_cast<int16_t>(bottom - 40), kCream,
                        kHintFont, 1, hint_);
}
