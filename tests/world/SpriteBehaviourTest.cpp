/*
 * Runs Fight and Flee one call per frame against a player who stands still, then checks the
 * sprite's state, position and velocity. Results repeat exactly because time moves only when a
 * test advances the clock and random choices come from a script. In the strike test behaviourState
 * goes from 1, waiting, to 2, ready to strike, and back to 0 once the move has started; a hostile
 * with no attacks ends in 3.
 */
#include <climits>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "world/Sprite.h"
#include "world/WorldTest.h"

namespace {

// Hands out the numbers it was given, then zeros.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<uint32_t> values = {}) : values_(std::move(values)) {}
    // Running out is no error: with no script at all every draw is 0, which is what the fixture's
    // shared member gives.
    uint32_t Next() override { return next_ < values_.size() ? values_[next_++] : 0; }

private:
    std::vector<uint32_t> values_;
    size_t next_ = 0;
};

// Makes a one-frame attack with the same pose for both facings. Its damage box begins at 32, the
// right edge of the body, and reaches 8 pixels further.
Move Attack(const std::string& type, uint16_t delay) {
    Move move;
    move.type = type;
    move.attack = true;
    move.delay = delay;
    FramePose pose;
    pose.clip = Rect{0, 384, 32, 48};
    pose.boxV = Rect{0, 0, 32, 48};
    pose.boxD = Rect{32, 0, 8, 48};
    move.frames.push_back(MoveFrame{pose, pose});
    return move;
}

Sprite Figure(const std::string& name, int16_t x, int16_t y) {
    Sprite s;
    s.name = name;
    s.x = x;
    s.y = y;
    s.frameWidth = 32;
    s.frameHeight = 48;
    // The base box ends at 40 + 8 = 48, the frame's height, so two figures with equal y have their
    // feet on the same line.
    s.baseBox = Rect{0, 40, 32, 8};
    s.boxV = s.baseBox;
    return s;
}

Sprite Hostile(int16_t x, int16_t y, std::vector<Move> moves, int32_t personality = 0) {
    Sprite s = Figure("thug", x, y);
    s.moves.moves = std::move(moves);
    for (size_t i = 0; i < s.moves.moves.size(); ++i) {
        // The attacks list holds indexes into the moves, not copies, so it is filled after the
        // moves are in place and would go stale if they were reordered.
        if (s.moves.moves[i].attack) s.attacks.push_back(static_cast<uint16_t>(i));
    }
    s.personality = personality;
    return s;
}

class SpriteBehaviourTest : public WorldTest {
protected:
    ScriptedRandom random;
};

TEST_F(SpriteBehaviourTest, StrikeWaitsTheDelayShortenedByDifficulty) {
    // The expected waits equal the delay divided by difficulty + 1: 900 / 4 = 225 at difficulty 3.
    // Negative values give the same wait as 0, and INT_MAX brings it down to 0.
    struct Case {
        int32_t difficulty;
        uint32_t lastWait;  // still waiting at this many ms, striking 1 ms later
    } cases[] = {
        {0, 900},       {1, 450},  {2, 300},
        {3, 225},       {-1, 900},  // from an edited save: counts as the easiest
        {INT_MIN, 900},             //
        {INT_MAX, 0},               // as hard as it gets, no overflow
    };
    const Sprite player = Figure("hero", 100, 100);
    for (const Case& c : cases) {
        // Standing in reach, feet on the player's lane.
        Sprite thug = Hostile(110, 100, {Attack("p", 900)});
        thug.Fight(player, 2, c.difficulty, random);  // chooses, starts the wait
        ASSERT_EQ(thug.behaviourState, 1);
        Clock::Advance(c.lastWait);
        // Exactly lastWait milliseconds have passed and the thug still waits, so the elapsed time
        // has to exceed the wait, not just equal it.
        thug.Fight(player, 2, c.difficulty, random);
        EXPECT_EQ(thug.behaviourState, 1) << "difficulty " << c.difficulty;
        EXPECT_EQ(thug.x, 110);
        Clock::Advance(1);
        thug.Fight(player, 2, c.difficulty, random);
        EXPECT_EQ(thug.behaviourState, 2) << "difficulty " << c.difficulty;
        // Reaching state 2 does not strike yet; it takes one more call to start the move and
        // return to state 0.
        thug.Fight(player, 2, c.difficulty, random);
        EXPECT_EQ(thug.currentMove, "p");
        EXPECT_EQ(thug.behaviourState, 0);
        // Puts the clock back so that each case starts from the same time.
        Clock::SetManual(100000);
    }
}

TEST_F(SpriteBehaviourTest, AnAttackForAnyComboStateIsStruck) {
    Move swing = Attack("swing", 0);
    swing.req = Move::kAnyState;
    Sprite thug = Hostile(110, 100, {swing});
    // A combo state of 1 rules out a match with a plain requirement of 0, so only the any-state
    // rule can let this attack start.
    thug.comboState = 1;
    const Sprite player = Figure("hero", 100, 100);
    // Three calls are needed: one to choose, one to see that the wait is over, one to strike. With
    // no delay, the 10 ms steps are more than enough.
    for (int i = 0; i < 3; ++i) {
        Clock::Advance(10);
        thug.Fight(player, 2, 1, random);
    }
    EXPECT_EQ(thug.currentMove, "swing");
}

TEST_F(SpriteBehaviourTest, ApproachSettlesOnTheLaneOfItsPersonality) {
    struct Case {
        int32_t personality;
        int low, high;  // own feet minus the player's once settled
    } cases[] = {{0, 0, 10}, {2, 0, 10}, {1, -10, 0}, {3, -10, 0}};
    for (const Case& c : cases) {
        // The mode is the first number Fight draws; later draws are 0. The lane must come out the
        // same for each of the three.
        for (uint32_t mode = 0; mode < 3; ++mode) {
            // One start is 110 pixels above the player and the other 110 below, so both lanes are
            // approached from both sides.
            for (int16_t startY : {int16_t{40}, int16_t{260}}) {
                const Sprite player = Figure("hero", 100, 150);
                // The clock stands still in this test, so the long delay never runs out and no
                // strike disturbs the approach.
                Sprite thug = Hostile(400, startY, {Attack("p", 60000)}, c.personality);
                ScriptedRandom pick({mode});
                for (int frame = 0; frame < 300; ++frame) thug.Fight(player, 3, 0, pick);
                const int e = thug.Bottom() - player.Bottom();
                EXPECT_TRUE(c.low <= e && e <= c.high)
                    << "personality " << c.personality << ", mode " << mode << ", from y " << startY
                    << ": " << e;
                // An aim of 0 means no sideways step is wanted any more.
                EXPECT_EQ(thug.HorizontalAim(player, &thug.moves.moves[0]), 0);
                // Settled: it stands and waits.
                const int16_t x = thug.x, y = thug.y;
                thug.Fight(player, 3, 0, pick);
                EXPECT_EQ(thug.x, x);
                EXPECT_EQ(thug.y, y);
            }
        }
    }
}

TEST_F(SpriteBehaviourTest, ARangedAttackStopsWhereItsReachTouches) {
    Move kick = Attack("k", 60000);
    kick.hasRange = true;
    kick.rangeRight = Rect{32, 0, 48, 48};
    kick.rangeLeft = Rect{-48, 0, 48, 48};
    const Sprite player = Figure("hero", 300, 100);
    Sprite thug = Hostile(100, 100, {kick});
    thug.facing = Direction::kRight;
    // At first the reach ends at 100 + 80 = 180, leaving 120 pixels to cover. Even at one pixel a
    // frame, 200 frames are enough.
    for (int frame = 0; frame < 200; ++frame) thug.Fight(player, 2, 0, random);
    // The reach's far edge meets the player's box: 100 + 32 + 48 short of 300.
    EXPECT_GE(thug.x + 32 + 48, 300);
    // The thug may stop at x 220 or 221, no further in.
    EXPECT_LT(thug.x + 32 + 48, 300 + 2);
}

TEST_F(SpriteBehaviourTest, AHostileWithoutAttacksNeverMoves) {
    const Sprite player = Figure("hero", 100, 100);
    Sprite brute = Hostile(400, 300, {});
    // A velocity left over from earlier would show up as drift if Fight still applied it.
    brute.dx = 2;
    for (int frame = 0; frame < 50; ++frame) brute.Fight(player, 3, 1, random);
    EXPECT_EQ(brute.behaviourState, 3);
    EXPECT_EQ(brute.x, 400);
    EXPECT_EQ(brute.y, 300);
}

TEST_F(SpriteBehaviourTest, FleeTable) {
    // A walk area of 600 by 500: a fifth is 120 across, 100 down; the player
    // is near when closer than 200.
    const Rect area{0, 0, 600, 500};
    // With these fifths, left means x below 120, right above 480, top y below 100 and bottom above
    // 400.
    struct Case {
        const char* where;
        int16_t sx, sy, tx, ty;
        // A 7 in the result marks an axis that Flee left alone. A near player changes one axis to
        // 1 or -1; a far one sets both to 0. The far case is exactly 200 away, which no longer
        // counts as near.
        int16_t dx, dy;  // the velocity after, starting from (7, 7)
    } cases[] = {
        {"middle, player level", 300, 250, 250, 250, 7, -1},
        {"middle, player above", 300, 250, 300, 200, 7, 1},
        {"middle, player below left", 300, 250, 250, 300, 1, 7},
        {"middle, player below right", 300, 250, 350, 300, -1, 7},
        {"player far away", 300, 250, 300, 450, 0, 0},
        {"left top, player left", 50, 50, 10, 50, 1, 7},
        {"left top, player right", 50, 50, 100, 50, 7, 1},
        {"left bottom, player right", 50, 450, 100, 450, 7, -1},
        {"left middle, player right below", 50, 250, 100, 300, 7, -1},
        {"left middle, player right above", 50, 250, 100, 200, 7, 1},
        {"right top, player right", 550, 50, 580, 50, -1, 7},
        {"right top, player left", 550, 50, 500, 50, 7, 1},
        {"right bottom, player left", 550, 450, 500, 450, 7, -1},
        {"right middle, player left below", 550, 250, 500, 300, 7, -1},
        {"right middle, player right", 550, 250, 580, 250, -1, 7},
        {"middle top, player above", 300, 50, 300, 20, 7, 1},
        {"middle top, player below left", 300, 50, 250, 80, 1, 7},
        {"middle bottom, player below", 300, 450, 300, 480, 7, -1},
        {"middle bottom, player above right", 300, 450, 350, 400, -1, 7},
    };
    for (const Case& c : cases) {
        Sprite coward = Figure("vendor", c.sx, c.sy);
        coward.dx = 7;
        coward.dy = 7;
        const Sprite player = Figure("hero", c.tx, c.ty);
        coward.Flee(player, area);
        EXPECT_EQ(coward.dx, c.dx) << c.where;
        EXPECT_EQ(coward.dy, c.dy) << c.where;
        const bool still = c.dx == 0 && c.dy == 0;
        // Flee moves the sprite in the same call, by both axes, including the untouched 7. In the
        // first case (300, 250) becomes (307, 249).
        EXPECT_EQ(coward.x, still ? c.sx : c.sx + c.dx) << c.where;
        EXPECT_EQ(coward.y, still ? c.sy : c.sy + c.dy) << c.where;
    }
}

}  // namespace
