#include <climits>
#include <string>
#include <vector>

#include "engine/AudioPlayer.h"
#include "engine/Clock.h"
#include "world/Sprite.h"
#include "world/WorldTest.h"

namespace {

// A move of `count` frames whose damage box (when given) reaches out to the
// right of a 32-pixel body; each frame steps `dx` forwards.
Move MakeMove(const std::string& type, size_t count, uint16_t req = 0, uint16_t res = 0,
              Rect hit = {}, int32_t dx = 0) {
    Move move;
    move.type = type;
    move.req = req;
    move.res = res;
    move.effect = "hit";
    for (size_t i = 0; i < count; ++i) {
        FramePose pose;
        pose.clip = Rect{static_cast<int16_t>(32 * i), 384, 32, 48};
        pose.boxV = Rect{0, 0, 32, 48};
        pose.boxD = hit;
        pose.dx = dx;
        move.frames.push_back(MoveFrame{pose, pose});
    }
    return move;
}

// A 32 by 48 figure walking on an 8-pixel strip at its feet.
Sprite Fighter(const std::string& name, int16_t x, int16_t y, std::vector<Move> moves = {}) {
    Sprite s;
    s.name = name;
    s.x = x;
    s.y = y;
    s.frameWidth = 32;
    s.frameHeight = 48;
    s.imageWidth = 128;
    s.baseBox = Rect{0, 40, 32, 8};
    s.boxV = s.baseBox;
    s.facing = Direction::kRight;
    s.moves.moves = std::move(moves);
    return s;
}

class SpriteCombatTest : public WorldTest {};

TEST_F(SpriteCombatTest, DamageTable) {
    struct Case {
        int32_t attack, damage, defense, change;
    } cases[] = {
        {5, 10, 6, -12},                  // the worked example
        {0, 0, 0, -1},                    // every hit costs at least 1
        {5, 10, 30, -1},                  // defense 30 or more cancels the blow
        {5, 10, 1000, -1},                //
        {1000000, 0, 29, -33334},         // truncated toward zero
        {INT_MAX, INT_MAX, 0, INT_MIN},   // huge stats clamp, never wrap
        {INT_MAX, 0, -INT_MAX, INT_MIN},  //
        {INT_MAX, INT_MAX, INT_MAX, -1},  //
        {INT_MIN, INT_MIN, INT_MIN, -1},  // a negative attack heals nobody
        {-5, 0, 0, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Sprite::Damage(c.attack, c.damage, c.defense), c.change)
            << c.attack << " + " << c.damage << " against " << c.defense;
    }
}

TEST_F(SpriteCombatTest, FindMovePrefersTheExactComboStateThenAnyState) {
    Sprite s = Fighter("a", 0, 0,
                       {MakeMove("p", 1, 0), MakeMove("k", 1, Move::kAnyState), MakeMove("k", 1, 1),
                        MakeMove("p", 1, 1)});
    struct Case {
        const char* type;
        uint32_t state;
        int32_t index;
    } cases[] = {
        {"p", 0, 0}, {"p", 1, 3}, {"p", 2, -1},  // no "any" punch
        {"k", 1, 2},                             // exact beats an earlier "any"
        {"k", 0, 1}, {"k", 7, 1}, {"x", 0, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(s.FindMove(c.type, c.state), c.index) << c.type << " in state " << c.state;
    }
}

TEST_F(SpriteCombatTest, AComboChainsOnlyFromTheLastFrameWithinTheTimeout) {
    // The opener leaves combo state 1; the finisher needs it.
    const std::vector<Move> moves = {MakeMove("p", 3, 0, 1), MakeMove("p", 2, 1, 0)};
    struct Case {
        int framesShown;   // of the opener before the second press
        uint32_t waitMs;   // after the opener started
        int32_t expected;  // move playing after the second press
    } cases[] = {
        {0, 0, 0},     // mid-move: the press is dropped, the opener goes on
        {1, 100, 0},   //
        {2, 100, 1},   // on its last frame: the finisher
        {3, 999, 1},   // done, within the window
        {3, 1000, 1},  // exactly the timeout still counts
        {3, 1001, 0},  // too late: back to the opener
    };
    for (const Case& c : cases) {
        Sprite s = Fighter("a", 0, 0, moves);
        s.RequestMove("p");
        ASSERT_EQ(s.moves.current, 0);
        for (int i = 0; i < c.framesShown; ++i) s.AdvanceFrame(true, false);
        Clock::Advance(c.waitMs);
        s.RequestMove("p");
        EXPECT_EQ(s.moves.current, c.expected)
            << c.framesShown << " frames shown, " << c.waitMs << " ms";
    }
}

TEST_F(SpriteCombatTest, StartMoveAtHonoursAnyStateAndAFailedStartLeavesNoDamageBox) {
    Sprite s = Fighter("a", 0, 0,
                       {MakeMove("p", 2, 0, 0, Rect{32, 0, 10, 10}),
                        MakeMove("swipe", 2, Move::kAnyState), MakeMove("k", 2, 1)});
    s.comboState = 3;
    s.StartMoveAt(1);
    EXPECT_EQ(s.currentMove, "swipe");

    // A move in full swing, then one that cannot start: its box goes with it.
    s.comboState = 0;
    s.StartMove("p");
    s.AdvanceFrame(true, false);
    ASSERT_EQ(s.boxD.w, 10);
    for (auto start : {+[](Sprite& t) { t.StartMove(""); }, +[](Sprite& t) { t.StartMoveAt(2); },
                       +[](Sprite& t) { t.StartMove("mode_talk"); }}) {
        Sprite t = s;
        start(t);
        EXPECT_TRUE(t.currentMove.empty());
        EXPECT_EQ(t.boxD.w, 0);
        // Struck between moves on the whole standing figure, not the feet.
        EXPECT_EQ(t.boxV.w, t.baseBox.w);
        EXPECT_EQ(t.boxV.y, 0);
        EXPECT_EQ(t.boxV.h, t.baseBox.y + t.baseBox.h);
    }
}

TEST_F(SpriteCombatTest, FramesStepTheMoverAndTheEndingTickStepsNothing) {
    Sprite s = Fighter("a", 100, 100, {MakeMove("p", 2, 0, 0, {}, 4)});
    s.StartMove("p");
    s.AdvanceFrame(true, false);
    s.AdvanceFrame(true, false);
    EXPECT_EQ(s.x, 108);
    EXPECT_EQ(s.lastStepX, 4);
    EXPECT_FALSE(s.Act(true));  // the tick after the last frame ends the move
    EXPECT_TRUE(s.currentMove.empty());
    EXPECT_EQ(s.lastStepX, 0);
    EXPECT_EQ(s.clip.y, 4 * 48);  // fight stance, facing right

    // A looping move starts over instead of ending.
    s.StartMove("p");
    for (int i = 0; i < 3; ++i) s.AdvanceFrame(true, true);
    EXPECT_EQ(s.currentMove, "p");
    EXPECT_EQ(s.moves.frameIndex, 0);
}

TEST_F(SpriteCombatTest, HitsNeedTheSameLaneAndTwoRealBoxes) {
    struct Case {
        int feetApart;
        Rect damage;
        bool hit;
    } cases[] = {
        {0, Rect{32, 0, 10, 48}, true},    // the box touches the victim's edge
        {19, Rect{32, 0, 10, 48}, true},   //
        {-19, Rect{32, 0, 10, 48}, true},  //
        {20, Rect{32, 0, 10, 48}, false},  // another lane, however the boxes meet
        {-20, Rect{32, 0, 10, 48}, false},
        {0, Rect{32, 0, 0, 48}, false},  // an empty damage box
        {0, Rect{0, 0, 0, 0}, false},
        {0, Rect{22, 0, 9, 48}, false},  // falls short of the victim's edge by 1
    };
    for (const Case& c : cases) {
        Sprite attacker = Fighter("a", 100, 100);
        attacker.boxD = c.damage;
        Sprite victim = Fighter("v", 132, static_cast<int16_t>(100 + c.feetApart));
        victim.boxV = Rect{0, 0, 32, 48};
        EXPECT_EQ(victim.HitBy(attacker), c.hit)
            << c.feetApart << " px apart, box w " << c.damage.w;
    }
}

TEST_F(SpriteCombatTest, AHitPlaysTheEffectSoundAndPictureAndPushesBack) {
    gAudioPlayer.effects["punch"] = audio.LoadEffect("res/sounds/punch.ogg");
    Move punch = MakeMove("p", 1, 0, 0, Rect{32, 0, 10, 48});
    punch.damage = 10;
    punch.sound = "punch";
    punch.hasEffectImage = true;
    punch.effectImage = "spark";
    punch.effectX = 4;
    punch.effectY = -6;
    Sprite attacker = Fighter("a", 100, 100, {punch});
    attacker.StartMove("p");
    Sprite victim = Fighter("v", 130, 100, {MakeMove("hit", 2, Move::kAnyState)});
    victim.dx = 3;
    people.table["a"].stats[kAttack][kCurrent] = 5;
    people.table["v"].stats[kDefense][kCurrent] = 6;

    EXPECT_EQ(victim.TakeHit(attacker, people), -12);
    EXPECT_EQ(victim.currentMove, "hit");
    EXPECT_TRUE(victim.effectShown);
    EXPECT_EQ(victim.effectImage, "spark");
    EXPECT_EQ(victim.x, 127);
    EXPECT_EQ(victim.dx, 0);
    EXPECT_EQ(audio.effectsPlayed, std::vector<std::string>{"res/sounds/punch.ogg"});

    // An attacker between moves does no harm.
    attacker.EndMove(true);
    EXPECT_EQ(victim.TakeHit(attacker, people), 0);
}

}  // namespace
