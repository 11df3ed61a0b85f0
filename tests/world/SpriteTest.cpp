/*
 * Checks how a Sprite animates its walk, follows a path and loads itself from XML, without any
 * fighting. The animation and path tests set up a bare Figure, call one method per tick and
 * compare the clip or position with a table. The loading test feeds a single element through
 * LoadSprite and looks at both the resulting fields and the messages on stderr.
 */
#include <vector>

#include "world/Sprite.h"
#include "world/WorldTest.h"

namespace {

class SpriteTest : public WorldTest {
protected:
    // A sprite with a w by h frame on a sheet `sheetWidth` wide.
    static Sprite Figure(int16_t sheetWidth, uint16_t w = 32, uint16_t h = 48) {
        Sprite s;
        s.imageWidth = sheetWidth;
        s.frameWidth = w;
        s.frameHeight = h;
        // Starts on column 0, so the first ColumnStep is expected to show column 1.
        s.clip = Rect{0, 0, w, h};
        return s;
    }
    Sprite LoadSprite(const std::string& element, const std::vector<MoveSet>& moveSets,
                      const std::vector<MovementPath>& movementSets) {
        XmlFile xml;
        // An ASSERT cannot be used here, as it returns without a value and this function returns a
        // Sprite.
        EXPECT_TRUE(xml.LoadText(element));
        Sprite s;
        // The sprite outlives the parsed document, so nothing read from it later may point into
        // the XML. The file name serves as the prefix of the error messages.
        s.Load(xml.Document().first_node(), moveSets, movementSets, "town.xml");
        return s;
    }
};

TEST_F(SpriteTest, ColumnStepWrapsAfterTheLastFrameAndNeverLeavesTheSheet) {
    struct Case {
        int16_t sheetWidth;
        uint16_t frameWidth;
        // Expected clip.x after each step. Only whole frames count: 100 / 32 gives 3, so column 64
        // is followed by 0 and the last 4 pixels are never shown. With no whole frame, or a frame
        // width of 0, the clip stays at 0.
        std::vector<int> columns;
    } cases[] = {
        {128, 32, {32, 64, 96, 0, 32}},  // four frames: 1, 2, 3, back to 0
        {32, 32, {0, 0}},                // a single frame stays put
        {100, 32, {32, 64, 0}},          // a ragged sheet never shows a partial frame
        {20, 32, {0, 0}},                // a frame wider than the sheet
        {64, 0, {0, 0}},                 // no frame width at all
    };
    for (const Case& c : cases) {
        Sprite s = Figure(c.sheetWidth, c.frameWidth);
        std::vector<int> seen;
        for (size_t i = 0; i < c.columns.size(); ++i) {
            s.ColumnStep();
            seen.push_back(s.clip.x);
        }
        EXPECT_EQ(seen, c.columns) << "sheet " << c.sheetWidth << ", frame " << c.frameWidth;
    }
}

TEST_F(SpriteTest, WalkAnimatePicksTheRowFromVelocityAndFacing) {
    using namespace Direction;
    struct Case {
        int16_t dx, dy;
        int32_t facing;
        bool fight;
        // Rows go in pairs, right then left: 0 and 1 walking, 2 and 3 standing, with 4 added in
        // fight stance. Walking down and left in a fight is 1 + 4 = 5, so clip.y is 240. The sign
        // of dx sets the facing; when dx is 0 the old facing decides.
        int row;
        int32_t facingAfter;
    } cases[] = {
        {2, 0, kLeft, false, 0, kRight},   {-2, 0, kRight, false, 1, kLeft},
        {-2, -2, kRight, false, 1, kLeft},  // diagonal up-left walks the left row
        {0, -2, kRight, false, 0, kRight},  // straight up keeps the last horizontal row
        {0, 2, kLeft, false, 1, kLeft},    {0, 0, kRight, false, 2, kRight},
        {0, 0, kLeft, false, 3, kLeft},    {2, 0, kLeft, true, 4, kRight},
        {-2, 2, kRight, true, 5, kLeft},   {0, 0, kRight, true, 6, kRight},
        {0, 0, kLeft, true, 7, kLeft},
    };
    for (const Case& c : cases) {
        Sprite s = Figure(128);
        s.dx = c.dx;
        s.dy = c.dy;
        s.facing = c.facing;
        // Set beforehand to show that walking clears the effect picture left by a hit.
        s.effectShown = true;
        s.clip.w = 5;  // a move frame's size gives way to the walking frame's
        s.WalkAnimate(c.fight);
        EXPECT_EQ(s.clip.y, c.row * 48) << c.dx << "," << c.dy << " fight " << c.fight;
        EXPECT_EQ(s.facing, c.facingAfter);
        EXPECT_EQ(s.clip.w, 32);
        EXPECT_FALSE(s.effectShown);
    }

    // Walking up and left, then stopping: standing faces left (row 3).
    Sprite s = Figure(128);
    s.dx = -1;
    s.dy = -1;
    s.WalkAnimate(false);
    s.dx = s.dy = 0;
    s.WalkAnimate(false);
    EXPECT_EQ(s.clip.y, 3 * 48);
}

TEST_F(SpriteTest, APathWalksEachStepWithOneStillTickBetweenSteps) {
    // A step's number counts ticks, not pixels: 5 ticks at speed 2 cover 10 pixels. The still tick
    // then repeats x 10 before the way back begins. A repeating path also has one still tick
    // before it starts over.
    const MovementPath rightThenLeft{{{Direction::kRight, 5}, {Direction::kLeft, 5}}, false, 0, 0};
    struct Case {
        bool repeat;
        // x after each tick at speed 2, from 0.
        std::vector<int> xs;
        bool followingAfter;
    } cases[] = {
        {false, {2, 4, 6, 8, 10, 10, 8, 6, 4, 2, 0, 0, 0}, false},
        {true, {2, 4, 6, 8, 10, 10, 8, 6, 4, 2, 0, 0, 2, 4}, true},
    };
    for (const Case& c : cases) {
        MovementPath set = rightThenLeft;
        set.repeat = c.repeat;
        Sprite s = Figure(128);
        s.SetPath(set);
        std::vector<int> xs;
        for (size_t i = 0; i < c.xs.size(); ++i) {
            s.FollowPath(2);
            xs.push_back(s.x);
        }
        EXPECT_EQ(xs, c.xs) << "repeat " << c.repeat;
        EXPECT_EQ(s.followingPath, c.followingAfter);
        EXPECT_EQ(s.y, 0);
        // The repeating path is stopped in the middle of a step, with x going from 2 to 4, so its
        // dx is not expected to be 0.
        if (!c.repeat) {
            EXPECT_EQ(s.dx, 0);
        }
    }
}

// With repeat set there is no step to go back to, so the path must end instead of looping. The
// leftover dx of 3 has to be cleared without moving the sprite.
TEST_F(SpriteTest, APathWithoutStepsEndsAtOnce) {
    for (bool repeat : {false, true}) {
        Sprite s = Figure(128);
        s.dx = 3;
        s.SetPath(MovementPath{{}, repeat, 0, 0});
        s.FollowPath(2);
        EXPECT_FALSE(s.followingPath) << "repeat " << repeat;
        EXPECT_EQ(s.x, 0);
        EXPECT_EQ(s.dx, 0);
    }
}

TEST_F(SpriteTest, LoadReadsTheElementAndReportsSetsOutOfRange) {
    // The picture's size differs from the 32 by 48 frame, which shows that imageWidth and
    // imageHeight come from the picture and not from the element.
    AddImage("walker_sheet", 128, 384);
    const std::vector<MovementPath> paths = {
        MovementPath{{{Direction::kUp, 3}}, true, 0, 0},
        MovementPath{{{Direction::kDown, 1}}, false, 0, 0},
    };
    std::vector<MoveSet> moveSets(2);
    // Only the second set has a path, so finding it through moveset="1" proves that the numbers
    // count from 0.
    moveSets[1].path = "fight/thug.xml";
    {
        CaptureStderr err;
        Sprite s = LoadSprite(
            "<guard name=\"walker\" x=\"40\" y=\"-10\" w=\"32\" h=\"48\" img=\"walker_sheet\" "
            "moveset=\"1\" dir=\"right\" movement=\"1\"><box_v x=\"4\" y=\"40\" w=\"24\" "
            "h=\"8\"/><visible><c var=\"gate_open\" rel=\"or\" prefix=\"\"/>"
            "<c var=\"night\" rel=\"and\" prefix=\"!\"/></visible></guard>",
            moveSets, paths);
        EXPECT_EQ(err.Text(), "");
        EXPECT_EQ(s.name, "walker");
        EXPECT_EQ(s.x, 40);
        EXPECT_EQ(s.y, -10);
        EXPECT_EQ(s.imageWidth, 128);
        EXPECT_EQ(s.imageHeight, 384);
        EXPECT_EQ(s.clip.w, 32);
        EXPECT_EQ(s.clip.h, 48);
        EXPECT_EQ(s.baseBox.y, 40);
        // The feet box ends at 40 + 8 = 48, and the standing box runs from the top of the figure
        // down to there.
        EXPECT_EQ(s.boxV.h, 48) << "standing, the whole figure down to the feet";
        EXPECT_EQ(s.facing, Direction::kRight);
        EXPECT_EQ(s.moves.path, "fight/thug.xml");
        EXPECT_TRUE(s.followingPath);
        ASSERT_EQ(s.path.steps.size(), 1u);
        EXPECT_EQ(s.path.steps[0].direction, Direction::kDown);
        ASSERT_EQ(s.conditions.size(), 2u);
        // rel="or" on a condition joins it to the one after it, and the "!" prefix negates the
        // condition that carries it.
        EXPECT_TRUE(s.conditions[0].orNext);
        EXPECT_TRUE(s.conditions[1].negate);
        // The element names no personality, so only the range 0 to 3 can be checked.
        EXPECT_GE(s.personality, 0);
        EXPECT_LT(s.personality, 4);
        EXPECT_FALSE(s.visible);  // until the level asks the story
    }
    {
        // A sprite without moves when none are loaded is fine; sets named
        // outright that do not exist are reported and ignored.
        CaptureStderr err;
        Sprite plain = LoadSprite(
            "<npc name=\"a\" x=\"0\" y=\"0\" w=\"32\" h=\"48\" img=\"walker_sheet\" dir=\"up\"/>",
            {}, {});
        EXPECT_EQ(err.Text(), "");
        // Sprites face only left or right, and "up" ends up as left.
        EXPECT_EQ(plain.facing, Direction::kLeft);
        // Without a box_v element the base box takes the full frame width.
        EXPECT_EQ(plain.baseBox.w, 32);
        EXPECT_FALSE(plain.followingPath);
        Sprite bad = LoadSprite(
            "<npc name=\"b\" x=\"0\" y=\"0\" w=\"32\" h=\"48\" img=\"walker_sheet\" "
            "moveset=\"2\" movement=\"7\"/>",
            moveSets, paths);
        // With two sets loaded, 2 is the first number out of range. Both faults are reported,
        // moveset first, and the sprite still loads, without a move or a path.
        EXPECT_EQ(err.Text(),
                  "town.xml: sprite b: moveset 2 out of range (2 loaded)\n"
                  "town.xml: sprite b: movement 7 out of range (2 loaded)\n");
        EXPECT_EQ(bad.moves.current, -1);
        EXPECT_FALSE(bad.followingPath);
    }
}

}  // namespace
