/*
 * Turns clicks on two buttons into steps through the fixed lists of text speeds and sizes in
 * `ReadingSettings`. The choices live in `gReadingSettings`, not here; the captions are only a
 * copy, so they are written again after loading and after each change.
 */
#include "screens/ReadingChoices.h"

#include <algorithm>
#include <iterator>

#include "core/ReadingSettings.h"
#include "engine/Translation.h"
#include "engine/XmlReaders.h"

namespace {

// The choice after (or, with `step` -1, before) `value`, going round; the
// first choice when `value` is none of them.
template <size_t N>
int32_t Step(const int32_t (&choices)[N], int32_t value, int step) {
    const auto* found = std::find(std::begin(choices), std::end(choices), value);
    if (found == std::end(choices)) return choices[0];
    const auto at = static_cast<int>(found - std::begin(choices));
    // The length is added so that a step back from the first choice stays positive: with four
    // choices, (0 - 1 + 4) % 4 is 3, the last one.
    return choices[(at + step + static_cast<int>(N)) % static_cast<int>(N)];
}

// -1, 0 or +1 for a right click, nothing and a left click on the button.
int StepOf(Button& button, const SDL_Event& event) {
    switch (button.HandleEvent(event)) {
        case Button::kLeftClick:
            return 1;
        case Button::kRightClick:
            return -1;
        default:
            return 0;
    }
}

}  // namespace

std::string ReadingChoices::SpeedName(int32_t speed) {
    // The bounds belong to the faster name: 29 is slow, 30 medium, 59 medium and 60 fast. Zero and
    // below mean no delay.
    if (speed <= 0) return Tr("Instant");
    if (speed < 30) return Tr("Slow");
    if (speed < 60) return Tr("Medium");
    return Tr("Fast");
}

void ReadingChoices::LoadLayout(const XmlNode* node) {
    if (!NodeValid(node)) return;
    speedButton.Load(node->first_node("speed"));
    sizeButton.Load(node->first_node("size"));
    if (const XmlNode* speed = node->first_node("speed"); speed != nullptr) {
        speedLabel.Load(speed->first_node("label"));
    }
    if (const XmlNode* size = node->first_node("size"); size != nullptr) {
        sizeLabel.Load(size->first_node("label"));
    }
    ShowChoices();
}

void ReadingChoices::ShowChoices() {
    speedButton.caption.text = SpeedName(gReadingSettings.textSpeed);
    sizeButton.caption.text = std::to_string(gReadingSettings.textSize) + "%";
}

bool ReadingChoices::HandleEvent(const SDL_Event& event) {
    ReadingSettings& reading = gReadingSettings;
    // Both buttons are given the event before either result is looked at, so neither misses one
    // the other acted on.
    const int speed = StepOf(speedButton, event);
    const int size = StepOf(sizeButton, event);
    if (speed == 0 && size == 0) return false;
    if (speed != 0) reading.textSpeed = Step(ReadingSettings::kSpeeds, reading.textSpeed, speed);
    if (size != 0) reading.textSize = Step(ReadingSettings::kSizes, reading.textSize, size);
    ShowChoices();
    return true;
}

void ReadingChoices::Draw() const {
    speedButton.Draw();
    sizeButton.Draw();
    speedLabel.Draw();
    sizeLabel.Draw();
}
