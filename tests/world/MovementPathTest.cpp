/*
 * Reads a movement file into a list of paths indexed by set id, checking gaps, appended sets, bad
 * directions and a file that is not there.
 */
#include "world/MovementPath.h"
#include "world/WorldTest.h"

namespace {

TEST(MovementPathTest, ReadsSetsByIdWithGapsAndOddDirections) {
    TempDir dir;
    const std::string file =
        dir.Write("movement.xml",
                  "<movement><set id=\"0\" repeat=\"true\"><walk dir=\"right\" steps=\"4\"/>"
                  "<walk dir=\"sideways\" steps=\"4\"/></set>"
                  "<set id=\"2\" repeat=\"TRUE\"><walk dir=\"up\" steps=\"2\"/><walk dir=\"down\" "
                  "steps=\"3\"/></set><set repeat=\"false\"/></movement>");
    // Starts with nine entries so that the size check below also proves old contents are
    // discarded.
    std::vector<MovementPath> sets(9);
    {
        CaptureStderr err;
        ASSERT_TRUE(ReadMovementFile(file, sets));
        // Compares the whole text, so a second message, for instance about the gap at id 1, would
        // fail the test.
        EXPECT_EQ(err.Text(), file +
                                  ": walk dir \"sideways\" is not up, down, left or right; "
                                  "walking left\n");
    }
    ASSERT_EQ(sets.size(), 4u);  // 0, the gap 1, 2, and the appended 3
    EXPECT_TRUE(sets[0].repeat);
    ASSERT_EQ(sets[0].steps.size(), 2u);
    EXPECT_EQ(sets[0].steps[0].direction, Direction::kRight);
    EXPECT_EQ(sets[0].steps[0].count, 4);
    EXPECT_EQ(sets[0].steps[1].direction, Direction::kLeft);
    EXPECT_TRUE(sets[1].steps.empty());
    EXPECT_FALSE(sets[2].repeat);  // only the exact "true"
    EXPECT_EQ(sets[2].steps[0].direction, Direction::kUp);
    EXPECT_EQ(sets[2].steps[1].direction, Direction::kDown);
    EXPECT_EQ(sets[2].steps[1].count, 3);
    EXPECT_TRUE(sets[3].steps.empty());

    CaptureStderr err;
    EXPECT_FALSE(ReadMovementFile(dir.Path("missing.xml"), sets));
    // A failed read also empties the list; the four sets from the first read do not survive it.
    EXPECT_TRUE(sets.empty());
    EXPECT_NE(err.Text().find("missing.xml"), std::string::npos);
}

}  // namespace
