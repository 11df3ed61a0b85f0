#include "screens/HerePlacement.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int kGap = 6;
// How far the group may slide up or down beside the pin to clear a picture.
constexpr int kSlide = 12;

int64_t Overlap(const Rect& a, const Rect& b) {
    const int w = std::min(a.x + a.w, b.x + b.w) - std::max<int>(a.x, b.x);
    const int h = std::min(a.y + a.h, b.y + b.h) - std::max<int>(a.y, b.y);
    return w > 0 && h > 0 ? int64_t{w} * h : 0;
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

Rect At(int x, int y, uint16_t w, uint16_t h) {
    return Rect{static_cast<int16_t>(x), static_cast<int16_t>(y), w, h};
}

}  // namespace

HerePlacement HerePlacement::Beside(const Rect& pin, uint16_t faceW, uint16_t faceH,
                                    uint16_t labelW, uint16_t labelH, const Rect& within,
                                    const std::vector<Rect>& keepClear) {
    const int cx = pin.x + pin.w / 2, cy = pin.y + pin.h / 2;
    const int right = pin.x + pin.w + kGap, left = pin.x - kGap - faceW;
    const int above = pin.y - kGap - faceH, below = pin.y + pin.h + kGap;
    const int centred = cx - faceW / 2, afterCentred = centred + faceW + kGap;
    // The label reads on from the face, away from the pin; over or under the
    // pin it reads on to the right, as a line does. Level with the pin
    // first, then slid a little up or down, then over and under it.
    std::vector<HerePlacement> sides;
    for (const int dy : {0, -kSlide, kSlide}) {
        const int faceY = cy - faceH / 2 + dy, labelY = cy - labelH / 2 + dy;
        sides.push_back(
            {At(right, faceY, faceW, faceH), At(right + faceW + kGap, labelY, labelW, labelH)});
        sides.push_back(
            {At(left, faceY, faceW, faceH), At(left - kGap - labelW, labelY, labelW, labelH)});
    }
    sides.push_back({At(centred, above, faceW, faceH),
                     At(afterCentred, above + (faceH - labelH) / 2, labelW, labelH)});
    sides.push_back({At(centred, below, faceW, faceH),
                     At(afterCentred, below + (faceH - labelH) / 2, labelW, labelH)});
    const HerePlacement* best = nullptr;
    int64_t least = std::numeric_limits<int64_t>::max();
    for (const HerePlacement& side : sides) {
        // Off the map is worse than over a picture: it is not read at all.
        const bool inside = Inside(side.face, within) && Inside(side.label, within);
        int64_t covered = inside ? 0 : std::numeric_limits<int32_t>::max();
        for (const Rect& clear : keepClear) {
            covered += Overlap(side.face, clear) + Overlap(side.label, clear);
        }
        if (covered == 0) return side;
        if (covered < least) {
            least = covered;
            best = &side;
        }
    }
    return *best;
}
