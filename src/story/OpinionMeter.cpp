/*
 * Shows an opinion as a partly filled bar that slides linearly in time between two opinions
 * clamped to the scale. Start makes both ends equal and stops the timer, MoveTo restarts it
 * towards a new end, and Draw asks Shown for the opinion of the moment and Offset for its width in
 * pixels. Until Load is given a node, Draw does nothing.
 */
#include "story/OpinionMeter.h"

#include <algorithm>

#include "engine/ImageCache.h"
#include "engine/TextCache.h"
#include "engine/Translation.h"
#include "engine/XmlReaders.h"
#include "story/OpinionLimits.h"

void OpinionMeter::Load(const XmlNode* node) {
    loaded_ = node != nullptr;
    if (!loaded_) return;
    LoadXY(x, y, node);
    LoadStr(bg, "bg", node);
    LoadStr(fill, "fill", node);
    LoadStr(goalMark, "goal", node);
    if (const XmlNode* bar = RequireChild(node, "bar")) {
        LoadXY(barX, barY, bar);
        LoadNum(barW, "w", bar);
    }
    if (const XmlNode* text = node->first_node("text")) {
        LoadStr(label, "text", text);
        LoadXY(labelX, labelY, text);
        LoadNum(font, "font", text);
        LoadColor(color, text);
    }
}

void OpinionMeter::Start(int32_t opinion, int32_t goal) {
    from_ = to_ = ClampOpinion(opinion);
    goal_ = goal;
    slide_.Stop();
}

void OpinionMeter::MoveTo(int32_t opinion) {
    // Shown() depends on the old ends and the running timer, so it is read before either changes;
    // a reply in mid-slide then carries on from where the bar stands.
    from_ = Shown();
    to_ = ClampOpinion(opinion);
    slide_.Start();
}

int32_t OpinionMeter::Shown() const {
    if (!slide_.IsStarted() || slide_.GetTicks() >= kSlideMs) return to_;
    // From 40 to 60, after 150 of the 600 ms: 20 * 150 / 600 = 5, so 45 shows.
    const int64_t moved = int64_t{to_ - from_} * slide_.GetTicks() / kSlideMs;
    return from_ + static_cast<int32_t>(moved);
}

int32_t OpinionMeter::Offset(int32_t opinion) const {
    const int64_t span = int64_t{gOpinionMax} - gOpinionMin;
    // A scale with equal ends has no length and would divide by zero below.
    if (span <= 0) return 0;
    const int64_t along = std::clamp<int64_t>(int64_t{opinion} - gOpinionMin, 0, span);
    // On 0..100 with barW 200, opinion 25 lies 25 * 200 / 100 = 50 pixels along.
    return static_cast<int32_t>(along * barW / span);
}

void OpinionMeter::Draw() const {
    if (!loaded_) return;
    gImageCache.GetImage(bg).Draw(x, y);
    const Texture& bar = gImageCache.GetImage(fill);
    const int32_t filled = Offset(Shown());
    if (filled > 0) {
        const Rect clip{0, 0, static_cast<uint16_t>(std::min(filled, static_cast<int32_t>(bar.w))),
                        static_cast<uint16_t>(bar.h)};
        bar.Draw(static_cast<float>(x + barX), static_cast<float>(y + barY), &clip);
    }
    // A goal off the scale gets no mark; on the default scale that covers -1.
    if (goal_ >= gOpinionMin && goal_ <= gOpinionMax) {
        const Texture& mark = gImageCache.GetImage(goalMark);
        const int32_t centre = x + barX + Offset(goal_);
        mark.Draw(static_cast<float>(centre - static_cast<int32_t>(mark.w) / 2),
                  static_cast<float>(y + barY - static_cast<int32_t>(mark.h) / 2));
    }
    if (!label.empty()) {
        gTextCache.DrawText(static_cast<int16_t>(x + labelX), static_cast<int16_t>(y + labelY),
                            color, font, 0, Tr(label));
    }
}
