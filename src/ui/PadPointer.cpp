/*
 * Turns pad presses into mouse events for a screen. HandleEvent keeps a target's index as the
 * focus, Nearest chooses the next one from the layout of the rectangles, and PointAt moves the
 * shared gMousePosition there before sending motion and click events through the caller's
 * function. Those events may come straight back into HandleEvent, which sending_ makes it ignore.
 * Other pointer events drop the focus, so the next direction starts again at the first target.
 */
#include "ui/PadPointer.h"

#include <cstdlib>
#include <limits>

#include "engine/InputEvent.h"
#include "engine/MousePosition.h"

namespace {

int CentreX(const Rect& r) { return r.x + r.w / 2; }
int CentreY(const Rect& r) { return r.y + r.h / 2; }

}  // namespace

int PadPointer::Nearest(const std::vector<Target>& targets, int from, int dx, int dy) {
    // A stale or absent start falls back to the first target.
    if (from < 0 || from >= static_cast<int>(targets.size())) return targets.empty() ? -1 : 0;
    const Rect& here = targets[static_cast<size_t>(from)].area;
    const int fx = CentreX(here);
    const int fy = CentreY(here);
    // First the nearest in the same row (or column) that way; then the
    // nearest anywhere that way, being off to the side counting threefold.
    for (const bool inLine : {true, false}) {
        int best = -1;
        long bestScore = std::numeric_limits<long>::max();
        for (size_t i = 0; i < targets.size(); ++i) {
            if (static_cast<int>(i) == from) continue;
            const Rect& there = targets[i].area;
            const int ax = CentreX(there) - fx;
            const int ay = CentreY(there) - fy;
            // How far it lies the way asked, and how far off to the side.
            const int along = ax * dx + ay * dy;
            const int aside = std::abs(ax * dy) + std::abs(ay * dx);
            // A target behind the start, or exactly level with it, is no candidate.
            if (along <= 0) continue;
            // The overlap is strict: spans 0 to 20 and 20 to 40 only touch, so they are not in
            // line.
            const bool overlaps = dx != 0 ? there.y < here.y + here.h && here.y < there.y + there.h
                                          : there.x < here.x + here.w && here.x < there.x + there.w;
            if (inLine && !overlaps) continue;
            // A target 40 ahead and 10 aside scores 50 in the first pass and 70 in the second; on
            // a tie the earlier one stays.
            const long score = along + (inLine ? 1L : 3L) * aside;
            if (score < bestScore) {
                bestScore = score;
                best = static_cast<int>(i);
            }
        }
        if (best >= 0) return best;
    }
    return -1;
}

void PadPointer::PointAt(const Rect& area, bool click, const Send& send) {
    const int16_t px = static_cast<int16_t>(CentreX(area));
    const int16_t py = static_cast<int16_t>(CentreY(area));
    // The made-up events carry no coordinates, so the position has to be in place before the first
    // send.
    gMousePosition.hoverX = gMousePosition.clickX = px;
    gMousePosition.hoverY = gMousePosition.clickY = py;
    sending_ = true;
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.type = e.type;
    send(e);
    if (click) {
        for (const Uint8 type : {Uint8{SDL_MOUSEBUTTONDOWN}, Uint8{SDL_MOUSEBUTTONUP}}) {
            e = SDL_Event{};
            e.type = type;
            e.button.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            send(e);
        }
    }
    sending_ = false;
}

bool PadPointer::HandleEvent(const SDL_Event& event, const std::vector<Target>& targets,
                             const Send& send, const Adjust& adjust) {
    if (sending_) return false;
    const InputEvent in = InputEvent::Of(event);
    if (in.IsPointer()) {
        focus = -1;
        return false;
    }
    if (in.device != InputDevice::kPad || !in.AnyPress() || targets.empty()) return false;
    if (focus >= static_cast<int>(targets.size())) focus = -1;
    if (in.Has(InputAction::kConfirm)) {
        // Without a focus the press is left to the screen.
        if (focus < 0) return false;
        PointAt(targets[static_cast<size_t>(focus)].area, true, send);
        return true;
    }
    int dx = 0, dy = 0;
    if (in.Has(InputAction::kMenuLeft)) dx = -1;
    if (in.Has(InputAction::kMenuRight)) dx = 1;
    if (in.Has(InputAction::kMenuUp)) dy = -1;
    if (in.Has(InputAction::kMenuDown)) dy = 1;
    if (dx == 0 && dy == 0) return false;
    if (focus >= 0 && dx != 0 && targets[static_cast<size_t>(focus)].adjusts && adjust) {
        adjust(focus, dx);
        return true;
    }
    const int next = focus < 0 ? 0 : Nearest(targets, focus, dx, dy);
    // Nothing lies that way: the focus stays, yet the press counts as used.
    if (next < 0) return true;
    focus = next;
    PointAt(targets[static_cast<size_t>(focus)].area, false, send);
    return true;
}
