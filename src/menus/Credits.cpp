#include "menus/Credits.h"

#include <iterator>

#include "core/ResourcePaths.h"
#include "engine/ImageCache.h"
#include "engine/TextCache.h"
#include "engine/Translation.h"

namespace {

constexpr Color kWhite{255, 255, 255, 0};
constexpr Color kGold{255, 216, 0, 0};

// Roles in gold, names in white. The art line names who drew the typefaces,
// and the two closing lines their licences (res/fonts/LICENSE-*.txt).
constexpr CreditLine kLines[] = {
    {TrMark("Thank you for playing Tollbrook!"), 640, 60, kWhite, 2, 1},
    {TrMark("Art :"), 100, 190, kGold, 2, 0},
    {TrMark("Tollbrook team; type by Bitstream, DejaVu, Georg Duffner"), 140, 187, kWhite, 1, 0},
    {TrMark("Writer :"), 100, 250, kGold, 2, 0},
    {TrMark("The Tollbrook team"), 160, 247, kWhite, 1, 0},
    {TrMark("Music :"), 100, 310, kGold, 2, 0},
    {TrMark("The Tollbrook team, synthesised in code"), 160, 307, kWhite, 1, 0},
    {TrMark("Designer :"), 100, 370, kGold, 2, 0},
    {TrMark("The Tollbrook team"), 180, 367, kWhite, 1, 0},
    {TrMark("Scripting :"), 100, 430, kGold, 2, 0},
    {TrMark("The Tollbrook team"), 180, 427, kWhite, 1, 0},
    {TrMark("Mac OS X Port :"), 100, 490, kGold, 2, 0},
    {TrMark("None yet: Tollbrook is made on Linux"), 220, 487, kWhite, 1, 0},
    {TrMark("Programming and Design :"), 100, 550, kGold, 2, 0},
    {TrMark("The Tollbrook team"), 300, 547, kWhite, 1, 0},
    {TrMark("DejaVu: Bitstream Vera licence"), 1080, 600, kGold, 1, 1},
    {TrMark("EB Garamond: SIL OFL 1.1"), 1080, 640, kGold, 1, 1},
};

}  // namespace

const CreditLine* CreditLines(int& count) {
    count = static_cast<int>(std::size(kLines));
    return kLines;
}

void DrawCredits() {
    gImageCache.GetImage(gResourcePaths.bgCred).Draw(0, 0);
    for (const CreditLine& line : kLines) {
        gTextCache.DrawText(line.x, line.y, line.color, line.font, line.align, Tr(line.text));
    }
}
