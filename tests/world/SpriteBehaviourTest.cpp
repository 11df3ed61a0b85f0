/*
 * Drives Sprite::Fight and Sprite::Flee call by call against a player who stands still, and checks
 * where the sprite goes and when it strikes. Time is moved by hand through Clock and random picks
 * come from ScriptedRandom, so the waits can be tested to the millisecond. An attacker's
 * behaviourState goes from 0 (nothing chosen) to 1 (approaching or waiting) to 2 (ready to
 * strike), and returns to 0 as the move starts. A hostile without attacks ends up in state 3.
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
    uint32_t Next() override { return next_ < values_.size() ? values_[next_++] : 0; }

private:
    std::vector<uint32_t> values_;
    size_t next_ = 0;
};

Move Attack(const std::string& type, uint16_t delay) {
    Move move;
    move.type = type;
    move.attack = true;
    move.delay = delay;
    FramePose pose;
    pose.clip = Rect{0, 384, 32, 48};
    pose.boxV = Rect{0, 0, 32, 48};
    // The damage box begins at the body's right edge. From x 65 it covers 97 to 105, which takes
    // in the left edge of a player at x 100.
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
    s.baseBox = Rect{0, 40, 32, 8};
    s.boxV = s.baseBox;
    return s;
}

Sprite Hostile(int16_t x, int16_t y, std::vector<Move> moves, int32_t personality = 0) {
    Sprite s = Figure("thug", x, y);
    s.moves.moves = std::move(moves);
    // attacks holds indices into moves.moves, not moves, so it is filled after the list is in
    // place and goes stale if the list is reordered.
    for (size_t i = 0; i < s.moves.moves.size(); ++i) {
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
    struct Case {
        // The waits follow 900 / (difficulty + 1): 900, 450, 300, 225. Negative values count as 0,
        // and INT_MAX brings the wait down to 0 ms.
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
        // Standing in reach, left of the player, feet on its lane.
        Sprite thug = Hostile(65, 100, {Attack("p", 900)});
        thug.Fight(player, 2, c.difficulty, random);  // chooses, starts the wait
        ASSERT_EQ(thug.behaviourState, 1);
        Clock::Advance(c.lastWait);
        thug.Fight(player, 2, c.difficulty, random);
        EXPECT_EQ(thug.behaviourState, 1) << "difficulty " << c.difficulty;
        EXPECT_EQ(thug.x, 65);
        Clock::Advance(1);
        thug.Fight(player, 2, c.difficulty, random);
        EXPECT_EQ(thug.behaviourState, 2) << "difficulty " << c.difficulty;
        // Being ready and striking take separate calls: state 2 is reached in one, and the next
        // starts the move and resets the state, with no time passing in between.
        thug.Fight(player, 2, c.difficulty, random);
        EXPECT_EQ(thug.currentMove, "p");
        EXPECT_EQ(thug.behaviourState, 0);
        // Puts the clock back so that each case starts from the same reading, however far the last
        // one advanced it.
        Clock::SetManual(100000);
    }
}

// The warning before a blow and the opening after it: longer on easier
// settings, shorter on harder ones; the wind-up holds the first frame.
TEST_F(SpriteBehaviourTest, WindUpAndOpeningScaleWithDifficulty) {
    // Difficulty 1 leaves the move's own 400 and 600 ms unchanged. Difficulty 0 gives 1.5 times
    // both; 2 gives 0.8 and 0.75 of them (320 and 450), 3 gives 0.65 and 0.55 (260 and 330).
    // Anything higher is held at the values for 3.
    struct Case {
        int32_t difficulty;
        uint32_t windup, opening;
    } cases[] = {{0, 600, 900}, {1, 400, 600}, {2, 320, 450}, {3, 260, 330}, {INT_MAX, 260, 330}};
    const Sprite player = Figure("hero", 100, 100);
    for (const Case& c : cases) {
        SCOPED_TRACE("difficulty " + std::to_string(c.difficulty));
        Move punch = Attack("p", 0);
        // A second frame is needed so that there is something to hold back while the first is
        // shown.
        punch.frames.push_back(punch.frames.front());
        punch.windup = 400;
        punch.recover = 600;
        Sprite thug = Hostile(65, 100, {punch});
        thug.Fight(player, 2, c.difficulty, random);  // chooses
        Clock::Advance(1);
        thug.Fight(player, 2, c.difficulty, random);  // in reach, no delay
        thug.Fight(player, 2, c.difficulty, random);  // strikes
        ASSERT_EQ(thug.currentMove, "p");
        EXPECT_EQ(thug.windupTime, c.windup);
        thug.Act(true);
        Clock::Advance(c.windup - 1);
        EXPECT_TRUE(thug.WindingUp());
        thug.Act(true);
        // frameIndex is already one past the frame on show, so 1 means that only the first has
        // appeared.
        EXPECT_EQ(thug.moves.frameIndex, 1) << "the first frame is held";
        // The wind-up is over at exactly c.windup ms, unlike the attack delay above, which must be
        // exceeded by 1 ms.
        Clock::Advance(1);
        EXPECT_FALSE(thug.WindingUp());
        while (!thug.currentMove.empty()) thug.Act(true);
        // The loop above leaves the clock alone, so the whole opening is still to come at this
        // call.
        thug.Fight(player, 2, c.difficulty, random);
        EXPECT_TRUE(thug.Recovering());
        Clock::Advance(c.opening - 1);
        thug.Fight(player, 2, c.difficulty, random);
        EXPECT_TRUE(thug.Recovering());
        EXPECT_EQ(thug.behaviourState, 0) << "it stands open, choosing nothing";
        Clock::Advance(1);
        thug.Fight(player, 2, c.difficulty, random);
        EXPECT_EQ(thug.behaviourState, 1);
        Clock::SetManual(100000);
    }
}

TEST_F(SpriteBehaviourTest, AnAttackForAnyComboStateIsStruck) {
    Move swing = Attack("swing", 0);
    // The thug is in combo state 1 below, and kAnyState lets the move start from there.
    swing.req = Move::kAnyState;
    Sprite thug = Hostile(65, 100, {swing});
    thug.comboState = 1;
    const Sprite player = Figure("hero", 100, 100);
    // One call each to choose, to find the zero delay over, and to strike. The 10 ms steps make
    // sure the delay has passed.
    for (int i = 0; i < 3; ++i) {
        Clock::Advance(10);
        thug.Fight(player, 2, 1, random);
    }
    EXPECT_EQ(thug.currentMove, "swing");
}

TEST_F(SpriteBehaviourTest, ApproachSettlesOnTheLaneOfItsPersonality) {
    struct Case {
        int32_t personality;
        // Even personalities settle level with the player or up to 10 pixels lower on the screen,
        // odd ones level or up to 10 higher.
        int low, high;  // own feet minus the player's once settled
    } cases[] = {{0, 0, 10}, {2, 0, 10}, {1, -10, 0}, {3, -10, 0}};
    for (const Case& c : cases) {
        for (uint32_t mode = 0; mode < 3; ++mode) {
            for (int16_t startY : {int16_t{40}, int16_t{260}}) {
                const Sprite player = Figure("hero", 100, 150);
                // The long delay keeps the thug from striking, so all 300 calls go into
                // approaching and then waiting.
                Sprite thug = Hostile(400, startY, {Attack("p", 60000)}, c.personality);
                ScriptedRandom pick({mode});
                for (int frame = 0; frame < 300; ++frame) thug.Fight(player, 3, 0, pick);
                const int e = thug.Bottom() - player.Bottom();
                EXPECT_TRUE(c.low <= e && e <= c.high)
                    << "personality " << c.personality << ", mode " << mode << ", from y " << startY
                    << ": " << e;
                EXPECT_EQ(thug.HorizontalAim(player, &thug.moves.moves[0]), 0);
                // Settled: it stands and waits.
                const int16_t x = thug.x, y = thug.y;
                // One more call must change neither coordinate, which rules out jittering around
                // the goal.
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
    // The reach extends 48 pixels beyond the body on either side, so facing right it ends at x +
    // 80.
    kick.rangeRight = Rect{32, 0, 48, 48};
    kick.rangeLeft = Rect{-48, 0, 48, 48};
    const Sprite player = Figure("hero", 300, 100);
    Sprite thug = Hostile(100, 100, {kick});
    thug.facing = Direction::kRight;
    for (int frame = 0; frame < 200; ++frame) thug.Fight(player, 2, 0, random);
    // The reach's far edge meets the player's box: 100 + 32 + 48 short of 300.
    EXPECT_GE(thug.x + 32 + 48, 300);
    // The tolerance equals the 2 passed to Fight: the thug must stop at x 220 or 221, since 220 +
    // 80 = 300.
    EXPECT_LT(thug.x + 32 + 48, 300 + 2);
}

TEST_F(SpriteBehaviourTest, AHostileWithoutAttacksNeverMoves) {
    const Sprite player = Figure("hero", 100, 100);
    Sprite brute = Hostile(400, 300, {});
    // A leftover velocity must not carry it along either.
    brute.dx = 2;
    for (int frame = 0; frame < 50; ++frame) brute.Fight(player, 3, 1, random);
    EXPECT_EQ(brute.behaviourState, 3);
    EXPECT_EQ(brute.x, 400);
    EXPECT_EQ(brute.y, 300);
}

TEST_F(SpriteBehaviourTest, ACowardFleesByItsFeetAndNeverIntoAnEdge) {
    // A walk area of 600 by 500: margins of 60 across and 100 down; the
    // player is near when the feet are closer than 200. The feet are the
    // walking box (x .. x + 32, y + 40 .. y + 48).
    const Rect area{0, 0, 600, 500};
    struct Case {
        const char* where;
        // Worked through: at x 510 the feet end at 542, past 600 - 60 = 540, so going right is
        // refused. At y 352 they end at 400 = 500 - 100, so down is refused too. At y 40 they
        // start at 80, inside the top 100.
        int16_t sx, sy, tx, ty;
        int16_t dx, dy;
    } cases[] = {
        {"level with the player: straight away", 300, 200, 250, 200, 2, 0},
        {"player above and left: down and right", 300, 200, 250, 150, 2, 2},
        {"back to the right margin: along it", 510, 200, 450, 200, 0, 2},
        {"cornered: stands", 510, 352, 450, 300, 0, 0},
        {"feet in the top margin, player below: up is refused", 300, 40, 300, 90, -2, 0},
        {"player far away", 300, 200, 300, 450, 0, 0},
    };
    for (const Case& c : cases) {
        Sprite coward = Figure("vendor", c.sx, c.sy);
        // Starting from 7 shows that Flee writes both velocities on every path, including the
        // zeros when it stands still.
        coward.dx = 7;
        coward.dy = 7;
        const Sprite player = Figure("hero", c.tx, c.ty);
        coward.Flee(player, 2, area);
        EXPECT_EQ(coward.dx, c.dx) << c.where;
        EXPECT_EQ(coward.dy, c.dy) << c.where;
        EXPECT_EQ(coward.x, c.sx + c.dx) << c.where;
        EXPECT_EQ(coward.y, c.sy + c.dy) << c.where;
    }
}

}  // namespace
