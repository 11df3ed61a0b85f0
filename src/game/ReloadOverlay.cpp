/*
 * Keeps the lines of the latest reload message and draws them over the game. Show replaces the
 * list and restarts the clock, and Draw checks that clock and drops a message that has had its
 * time.
 */
#include "game/ReloadOverlay.h"

#include "engine/TextCache.h"

namespace {

// A clean reload is worth a glance, not a reading.
constexpr uint32_t kCleanMs = 2500;
constexpr int16_t kLeft = 24;
constexpr int16_t kTop = 72;
constexpr int16_t kLineHeight = 24;
constexpr uint16_t kFont = 0;

}  // namespace

void ReloadOverlay::Show(const std::string& heading, const std::vector<std::string>& problems,
                         const std::vector<std::string>& kept) {
    lines_ = {heading};
    for (size_t i = 0; i < problems.size() && i < kShownProblems; ++i)
        lines_.push_back(problems[i]);
    if (problems.size() > kShownProblems) {
        // With 8 problems, five are listed and this line counts the other 3.
        lines_.push_back("... and " + std::to_string(problems.size() - kShownProblems) +
                         " more on standard error");
    }
    lines_.insert(lines_.end(), kept.begin(), kept.end());
    // The heading is one line by itself, so a single problem or kept note is enough to make the
    // message stay.
    lasting_ = lines_.size() > 1;
    clock_.Start();
}

void ReloadOverlay::Draw() {
    if (lines_.empty()) return;
    if (!lasting_ && clock_.GetTicks() >= kCleanMs) {
        // Emptying the list makes the expiry final: later calls return at the check above until
        // Show fills it again.
        lines_.clear();
        return;
    }
    for (size_t i = 0; i < lines_.size(); ++i) {
        const auto y = static_cast<int16_t>(kTop + static_cast<int>(i) * kLineHeight);
        // A dark copy just below keeps the words legible over any picture.
        gTextCache.DrawText(kLeft + 1, static_cast<int16_t>(y + 1), Color{20, 16, 24, 0}, kFont, 0,
                            lines_[i]);
        const Color color = i == 0 ? Color{242, 169, 80, 0} : Color{250, 236, 214, 0};
        gTextCache.DrawText(kLeft, y, color, kFont, 0, lines_[i]);
    }
}
