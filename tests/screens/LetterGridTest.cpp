#include <string>
#include <vector>

#include "screens/LetterGrid.h"
#include "ui/UiTest.h"

namespace {

// Two rows of letters, one short, then Space, Delete and Done.
constexpr const char* kGrid =
    R"(<letters x="0" y="0" step_x="10" step_y="10" w="8" h="8" font="0" r="1" g="1" b="1"
        r_s="2" g_s="2" b_s="2" key="k" key_lit="k" space="Space" delete="Delete" done="Done">
        <row>ABCDEFGHI</row><row>äöü</row></letters>)";

class LetterGridTest : public UiTest {
protected:
    std::string Lit(const LetterGrid& grid) {
        std::string letter;
        switch (grid.Choose(letter)) {
            case LetterGrid::Choice::kLetter:
                return letter;
            case LetterGrid::Choice::kDelete:
                return "<delete>";
            case LetterGrid::Choice::kDone:
                return "<done>";
            case LetterGrid::Choice::kNone:
                return "<none>";
        }
        return "";
    }
};

// From Done, a path of moves and the cell each one lights: the edges wrap,
// wide cells are stepped over whole, a short row gives its last cell.
TEST_F(LetterGridTest, MovesLightTheCellsAPlayerExpects) {
    Fixture layout(kGrid);
    LetterGrid grid;
    grid.Load(layout.root);
    EXPECT_EQ(Lit(grid), "<none>") << "nothing lit until the player moves";
    struct Step {
        int dx, dy;
        const char* lit;
    };
    const std::vector<Step> path = {
        {0, -1, "<done>"}, {0, -1, "ü"}, {1, 0, "ä"},        {0, -1, "A"},     {-1, 0, "I"},
        {0, 1, "ü"},       {0, 1, " "},  {1, 0, "<delete>"}, {1, 0, "<done>"}, {1, 0, " "},
        {-1, 0, "<done>"}, {0, 1, "H"},  {-1, 0, "G"},
    };
    for (const Step& step : path) {
        grid.Move(step.dx, step.dy);
        EXPECT_EQ(Lit(grid), step.lit) << step.dx << "," << step.dy;
    }
    grid.Reset();
    EXPECT_FALSE(grid.Lit());
}

}  // namespace
