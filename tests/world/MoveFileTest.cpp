/*
 * Writes small move files to a temporary directory and checks the Move records read back from
 * them, along with the complaints on stderr. The first two tests call ReadMoveFile directly; the
 * last goes through Level::LoadMoveSets, whose list names further files. Together they pin one
 * rule: a broken frame, move or set costs only itself, while the call still returns true and the
 * message says where the trouble is.
 */
#include <string>
#include <vector>

#include "world/Level.h"
#include "world/MoveFile.h"
#include "world/WorldTest.h"

namespace {

class MoveFileTest : public WorldTest {};

// The twelve numbers all differ, so a value read into the wrong field or box shows up in the
// checks.
const char* const kPose =
    "<clip x=\"1\" y=\"2\" w=\"3\" h=\"4\"/><box_v x=\"5\" y=\"6\" w=\"7\" h=\"8\"/>"
    "<box_d x=\"9\" y=\"10\" w=\"11\" h=\"12\"/>";

TEST_F(MoveFileTest, ReadsEveryFieldOfAMove) {
    // The root element has an arbitrary name because the reader must not depend on it. The second
    // move has an empty framelist, which is legal and differs from having none.
    const std::string file = dir.Write(
        "brawler.xml",
        std::string("<anything><move type=\"pk\" damage=\"7\" effect=\"hit\" sound=\"kick\" "
                    "stun=\"3\" delay=\"900\" attack=\"true\">"
                    "<img img=\"spark\" x=\"-4\" y=\"12\"/>"
                    "<range><left x=\"-60\" y=\"0\" w=\"60\" h=\"40\"/>"
                    "<right x=\"32\" y=\"0\" w=\"60\" h=\"40\"/></range>"
                    "<state req=\"1\" res=\"2\"/><framelist><frame><left dx=\"-3\">") +
            kPose + "</left><right dy=\"2\">" + kPose +
            "</right></frame></framelist></move>"
            "<move type=\"hit\" damage=\"0\"><framelist/></move></anything>");
    std::vector<Move> moves;
    // Asserted rather than expected, since the lines below index into the vector.
    ASSERT_TRUE(ReadMoveFile(file, moves));
    ASSERT_EQ(moves.size(), 2u);
    const Move& m = moves[0];
    EXPECT_EQ(m.type, "pk");
    EXPECT_EQ(m.damage, 7);
    EXPECT_EQ(m.effect, "hit");
    EXPECT_EQ(m.sound, "kick");
    EXPECT_EQ(m.stun, 3);
    EXPECT_EQ(m.delay, 900);
    EXPECT_TRUE(m.attack);
    EXPECT_TRUE(m.hasEffectImage);
    EXPECT_EQ(m.effectImage, "spark");
    EXPECT_EQ(m.effectX, -4);
    EXPECT_EQ(m.effectY, 12);
    EXPECT_TRUE(m.hasRange);
    EXPECT_EQ(m.rangeLeft.x, -60);
    EXPECT_EQ(m.rangeRight.w, 60);
    EXPECT_EQ(m.req, 1);
    EXPECT_EQ(m.res, 2);
    ASSERT_EQ(m.frames.size(), 1u);
    EXPECT_EQ(m.frames[0].left.dx, -3);
    // The left side gives only dx and the right side only dy; an offset left out reads as 0.
    EXPECT_EQ(m.frames[0].left.dy, 0);
    EXPECT_EQ(m.frames[0].right.dy, 2);
    EXPECT_EQ(m.frames[0].right.boxD.h, 12);
    EXPECT_EQ(m.frames[0].right.boxV.x, 5);

    // Everything optional left out.
    const Move& plain = moves[1];
    EXPECT_TRUE(plain.effect.empty());
    EXPECT_FALSE(plain.attack || plain.hasRange || plain.hasEffectImage);
    EXPECT_EQ(plain.req, 0);
    EXPECT_TRUE(plain.frames.empty());
}

TEST_F(MoveFileTest, IncompleteMovesAreReportedByFileAndMoveAndTheRestPlays) {
    // Move k has no framelist at all. Of the three frames of move p, the first lacks its right
    // side, the second is complete, and the third has a left side with a clip but no boxes.
    const std::string file = dir.Write(
        "bad.xml", std::string("<moves><move type=\"k\" damage=\"1\"/>"
                               "<move type=\"p\" damage=\"1\"><framelist>"
                               "<frame><left>") +
                       kPose + "</left></frame><frame><left>" + kPose + "</left><right>" + kPose +
                       "</right></frame><frame><left><clip x=\"0\" y=\"0\" w=\"1\" h=\"1\"/>"
                       "</left><right>" +
                       kPose + "</right></frame></framelist></move></moves>");
    std::vector<Move> moves;
    CaptureStderr err;
    ASSERT_TRUE(ReadMoveFile(file, moves));
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_TRUE(moves[0].frames.empty());
    // Frames 0 and 2 are dropped and only frame 1 stays. The messages below still count frames as
    // they stand in the file, so the last one is called frame 2 although just one was kept.
    EXPECT_EQ(moves[1].frames.size(), 1u);
    EXPECT_NE(err.Text().find(file + ": move k: no framelist"), std::string::npos) << err.Text();
    EXPECT_NE(err.Text().find("node not found"), std::string::npos);
    EXPECT_NE(err.Text().find(file + ": move p: frame 0 is incomplete"), std::string::npos);
    EXPECT_NE(err.Text().find(file + ": move p: frame 2 is incomplete"), std::string::npos);
}

TEST_F(MoveFileTest, TheLevelReadsEverySetOfTheList) {
    const std::string a = dir.Write("a.xml", "<moves><move type=\"p\" damage=\"1\"/></moves>");
    // The first set asks for slot 2, which leaves 0 and 1 as gaps; the second has no id and is
    // appended as 3. That makes four sets.
    const std::string list =
        dir.Write("moves.xml", "<movelist><set id=\"2\" path=\"" + a + "\"/><set path=\"" +
                                   dir.Path("missing.xml") + "\"/></movelist>");
    Level level;
    CaptureStderr err;
    ASSERT_TRUE(level.LoadMoveSets(list));
    ASSERT_EQ(level.MoveSets().size(), 4u);
    EXPECT_EQ(level.MoveSets()[2].moves.size(), 1u);
    // The unreadable set keeps its slot with no moves, so the numbering of the sets does not
    // shift.
    EXPECT_TRUE(level.MoveSets()[3].moves.empty());
    EXPECT_NE(err.Text().find("set 3: its moves could not be read"), std::string::npos)
        << err.Text();
}

}  // namespace
