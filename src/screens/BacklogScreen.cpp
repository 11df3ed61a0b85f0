#include "screens/BacklogScreen.h"

#include <algorithm>
#include <cstdint>

#include "core/ReadingSettings.h"
#include "engine/ImageCache.h"
#include "engine/InputEvent.h"
#include "engine/TextCache.h"
#include "engine/Translation.h"

namespace {

// The panel of the backlog's picture and the room for lines inside it, below
// its title and above its hint.
constexpr int16_t kLeft = 176;
constexpr int16_t kTextLeft = 256;
constexpr int16_t kRight = 1104;
constexpr int16_t kTop = 168;
constexpr int16_t kBottom = 552;
constexpr int32_t kGap = 14;
// The portrait, drawn small beside its line.
constexpr int32_t kPortraitW = 60;
constexpr int32_t kPortraitH = 72;
// The name above the line, in the small bold face.
constexpr uint16_t kNameFont = 2;
constexpr int32_t kNameHeight = 22;
constexpr uint16_t kTextFont = 0;
constexpr int32_t kLineHeight = 24;
// How far Page Up and Page Down move.
constexpr size_t kPage = 4;

constexpr Color kText{242, 230, 201, 0};
constexpr Color kName{242, 169, 80, 0};
constexpr Color kPlayerName{200, 184, 146, 0};
// The title over the panel and the hint in its lower corner: written by the
// game, so they show in the player's language.
constexpr uint16_t kTitleFont = 6;
constexpr int16_t kTitleY = 112;
constexpr uint16_t kHintFont = 2;
constexpr int16_t kHintY = 562;

}  // namespace

void BacklogScreen::Open(const Backlog& backlog) {
    back = 0;
    textFont_ = gTextCache.Sized(kTextFont, gReadingSettings.textSize);
    lineHeight_ = gReadingSettings.Scaled(kLineHeight);
    wrapped_.clear();
    for (const BacklogLine& line : backlog.Lines()) {
        wrapped_.push_back(gTextCache.Wrap(textFont_, kRight - kTextLeft, Tr(line.text)));
    }
}

bool BacklogScreen::HandleEvent(const SDL_Event& event) {
    const size_t most = wrapped_.empty() ? 0 : wrapped_.size() - 1;
    const InputEvent in = InputEvent::Of(event);
    if (in.kind == InputEvent::kPointerDown) {
        if (in.mouseButton == SDL_BUTTON_WHEELUP) back = std::min(most, back + 1);
        if (in.mouseButton == SDL_BUTTON_WHEELDOWN && back > 0) --back;
        return false;
    }
    if (in.kind != InputEvent::kPress) return false;
    if (in.Has(InputAction::kBack) || in.Has(InputAction::kBacklog)) return true;
    // The menu directions are the walking keys and a pad's stick and d-pad,
    // repeating while held.
    if (in.Has(InputAction::kMenuUp)) {
        back = std::min(most, back + 1);
    } else if (in.Has(InputAction::kMenuDown)) {
        back = back > 0 ? back - 1 : 0;
    } else if (in.key == SDLK_PAGEUP || in.Has(InputAction::kMenuLeft)) {
        back = std::min(most, back + kPage);
    } else if (in.key == SDLK_PAGEDOWN || in.Has(InputAction::kMenuRight)) {
        back = back > kPage ? back - kPage : 0;
    } else if (in.key == SDLK_HOME) {
        back = most;
    } else if (in.key == SDLK_END) {
        back = 0;
    }
    return false;
}

int32_t BacklogScreen::HeightOf(size_t line) const {
    const int32_t text = kNameHeight + static_cast<int32_t>(wrapped_[line].size()) * lineHeight_;
    return std::max(kPortraitH, text);
}

void BacklogScreen::Draw(const Backlog& backlog) const {
    gImageCache.GetImage("backlog_bg").Draw(0, 0);
    gTextCache.DrawText((kLeft + kRight) / 2, kTitleY, kText, kTitleFont, 1, Tr("Backlog"));
    gTextCache.DrawText(kRight, kHintY, kPlayerName, kHintFont, 2,
                        Tr("Up and Down or the wheel look back, Escape returns"));
    const auto& lines = backlog.Lines();
    if (lines.empty() || wrapped_.size() != lines.size()) {
        gTextCache.DrawText((kLeft + kRight) / 2, (kTop + kBottom) / 2, kPlayerName, kTextFont, 1,
                            Tr("Nothing has been said yet."));
        return;
    }
    // From the newest shown upwards, as many whole lines as fit.
    int32_t bottom = kBottom;
    const size_t newest = lines.size() - std::min(back, lines.size() - 1);
    for (size_t i = newest; i-- > 0;) {
        // A line too long for the whole panel still shows what fits of it.
        const bool first = i + 1 == newest;
        const int32_t top = std::max<int32_t>(bottom - HeightOf(i), first ? kTop : INT32_MIN);
        if (top < kTop) break;
        const BacklogLine& line = lines[i];
        if (!line.portrait.empty()) {
            const Texture& portrait = gImageCache.GetImage(line.portrait);
            DrawQuad(portrait.id, nullptr, kLeft, static_cast<float>(top), kPortraitW, kPortraitH);
        }
        // Narration has no one to name.
        const std::string name = line.player            ? Tr("You")
                                 : line.speaker.empty() ? std::string()
                                                        : Tr(line.speaker);
        if (!name.empty()) {
            gTextCache.DrawText(kTextLeft, static_cast<int16_t>(top),
                                line.player ? kPlayerName : kName, kNameFont, 0, name);
        }
        auto y = static_cast<int16_t>(top + kNameHeight);
        for (const std::string& text : wrapped_[i]) {
            if (y + lineHeight_ > kBottom + lineHeight_ / 2) break;
            gTextCache.DrawText(kTextLeft, y, kText, textFont_, 0, text);
            y = static_cast<int16_t>(y + lineHeight_);
        }
        bottom = top - kGap;
    }
}
