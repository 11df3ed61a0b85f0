/*
 * Draws the credits from one fixed table of lines, both as a still page and as a roll. Draw walks
 * the table and adds the single distance that Offset works out from the roll timer to each line's
 * height, so the lines move as one block and keep their spacing. The timer is the only thing kept
 * between frames; while it is stopped the page stands still.
 */
#include "menus/Credits.h"

#include <iterator>

#include "core/ResourcePaths.h"
#include "engine/ImageCache.h"
#include "engine/TextCache.h"
#include "engine/Translation.h"
#include "ui/Button.h"

namespace {

constexpr Color kParchment{242, 230, 201, 0};
constexpr Color kAmber{242, 169, 80, 0};
constexpr Color kCream{200, 184, 146, 0};

// Inside the rims of the background's three frames.
constexpr Rect kRibbon{432, 42, 416, 36};
constexpr Rect kPanel{72, 160, 696, 432};
constexpr Rect kClosing{880, 572, 368, 96};

// The thanks on the ribbon, each role in amber with who did it beside it in
// the panel, and the typefaces' licences (res/fonts/LICENSE-*.txt) in the
// box at the bottom right.
constexpr CreditLine kLines[] = {
    {TrMark("Thank you for playing Tollbrook!"), 640, 60, kParchment, 3, 1, kRibbon},
    {TrMark("Story and writing"), 100, 200, kAmber, 2, 0, kPanel},
    {TrMark("The Tollbrook team"), 330, 194, kParchment, 1, 0, kPanel},
    {TrMark("Programming and design"), 100, 264, kAmber, 2, 0, kPanel},
    {TrMark("The Tollbrook team"), 330, 258, kParchment, 1, 0, kPanel},
    {TrMark("Pictures"), 100, 328, kAmber, 2, 0, kPanel},
    {TrMark("The Tollbrook team, drawn in code"), 330, 322, kParchment, 1, 0, kPanel},
    {TrMark("Music and sound"), 100, 392, kAmber, 2, 0, kPanel},
    {TrMark("The Tollbrook team, synthesised"), 330, 386, kParchment, 1, 0, kPanel},
    {TrMark("Typefaces"), 100, 456, kAmber, 2, 0, kPanel},
    {TrMark("DejaVu, by Bitstream and others"), 330, 450, kParchment, 1, 0, kPanel},
    {TrMark("EB Garamond, by Georg Duffner"), 330, 490, kParchment, 1, 0, kPanel},
    {TrMark("Droid Sans Fallback, by Google"), 330, 530, kParchment, 1, 0, kPanel},
    {TrMark("DejaVu: Bitstream Vera licence"), 1064, 592, kCream, 1, 1, kClosing},
    {TrMark("EB Garamond: SIL OFL 1.1"), 1064, 620, kCream, 1, 1, kClosing},
    {TrMark("Droid Sans Fallback: Apache 2.0"), 1064, 648, kCream, 1, 1, kClosing},
};

}  // namespace

// The table lives as long as the program, so the caller keeps the pointer freely and must not free
// it.
const CreditLine* CreditLines(int& count) {
    count = static_cast<int>(std::size(kLines));
    return kLines;
}

// Worked out afresh from the timer, so a slow frame makes no difference to where the lines are.
// With 720 to rise at 60 a second, 2000 ms gives 120 risen and 600 left; from 12000 ms on it is 0.
// The 64-bit product keeps a long-running timer from overflowing.
int32_t Credits::Offset() const {
    if (!roll_.IsStarted()) return 0;
    const int64_t risen = static_cast<int64_t>(roll_.GetTicks()) * kRollSpeed / 1000;
    return risen >= kRollFrom ? 0 : static_cast<int32_t>(kRollFrom - risen);
}

void Credits::Draw(const Button& back) const {
    gImageCache.GetImage(gResourcePaths.bgCred).Draw(0, 0);
    const int32_t offset = Offset();
    for (const CreditLine& line : kLines) {
        gTextCache.DrawText(line.x, static_cast<int16_t>(line.y + offset), line.color, line.font,
                            line.align, Tr(line.text), &line.frame);
    }
    back.Draw();
}
