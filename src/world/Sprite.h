#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Rect.h"
#include "engine/Timer.h"
#include "engine/XmlFile.h"
#include "world/Direction.h"
#include "world/MoveSet.h"
#include "world/MovementPath.h"
#include "world/PeopleAccess.h"
#include "world/RandomSource.h"
#include "world/SpriteCondition.h"

// A character in a level, the player included. Its name is its person's key
// in the people table, which holds type, state and stats; the sprite holds
// what it takes to move, animate and draw the figure.
//
// The sheet is a grid of frameWidth x frameHeight frames: columns are the
// frames of an animation, rows (talk / fight) are
//   0 / 4 walk right, 1 / 5 walk left, 2 / 6 walk up and stand facing right,
//   3 / 7 walk down and stand facing left.
class Sprite {
public:
    // Reads a sprite element of a level file (any element name). The move
    // and movement sets are the level's; `file` names the level file in
    // reports; `random` draws the personality (the standard generator when
    // none is given).
    void Load(const XmlNode* node, const std::vector<MoveSet>& moveSets,
              const std::vector<MovementPath>& movementSets, const std::string& file = "",
              RandomSource* random = nullptr);
    // Draws the current frame offset by (ox, oy): the level passes minus its
    // camera.
    void Draw(int ox, int oy) const;
    // The picture of the last hit taken, while it shows.
    void DrawEffect(int ox, int oy) const;
    // Picks the walking or standing frame from the velocity; one call per
    // animation tick.
    void WalkAnimate(bool fightRows);
    // Walks one tick of the movement path at `speed` pixels per tick.
    void FollowPath(int32_t speed);
    // Starts walking a copy of `set` from where that set stands.
    void SetPath(const MovementPath& set);
    // The next column of the sheet, back to the first after the last.
    void ColumnStep();

    // Moves. A move plays one frame per animation tick; the tick after its
    // last frame ends it and the character walks or stands again.
    int32_t FindMove(const std::string& type, uint32_t state) const {
        return moves.Find(type, state);
    }
    // Starts the move of that type fitting the combo state now; a type that
    // fits none starts nothing and ends the current move.
    void StartMove(const std::string& type);
    void StartMoveAt(int32_t index);
    // As above, unless a move is playing and not yet on its last frame. A
    // combo state older than comboTimeout is forgotten first.
    void RequestMove(const std::string& type);
    void RequestMoveAt(int32_t index);
    // Shows the next frame of the move; past the last one it starts over
    // when `loop`, else the move ends.
    void AdvanceFrame(bool fightRows, bool loop);
    void EndMove(bool fightRows);
    // One animation tick: the next move frame, or walking when no move
    // plays. True when a move frame was shown (its step may need undoing).
    bool Act(bool fightRows);
    // The attacker's damage box touches this one's vulnerable box, both on
    // the same lane.
    bool HitBy(const Sprite& attacker) const;
    // Takes the attacker's current move: plays its effect, sound and hit
    // picture and is pushed back. Returns the change of health, at most -1
    // for a real hit and 0 when the attacker plays no move.
    // One on guard, or one stepping back from the attacker when
    // `stepBackGuards` (the player), loses 1 and keeps its feet.
    int32_t TakeHit(const Sprite& attacker, PeopleAccess& people, bool stepBackGuards = false);
    // The last blow taken was caught on the guard.
    bool guardedLast = false;
    // What a hit of `attack` + `damage` costs against `defense`.
    static int32_t Damage(int32_t attack, int32_t damage, int32_t defense);
    // The move playing now has already struck `victim`: one swing hurts each
    // character it touches once, however many frames it overlaps them.
    bool HasStruck(const std::string& victim) const;
    void MarkStruck(const std::string& victim) { struck.push_back(victim); }
    // Still reeling from the last hit taken: no walking, striking or choosing.
    bool Stunned() const { return stunTimer.IsStarted() && stunTimer.GetTicks() < stunTime; }
    // Can start a move of its own now: none playing (or the last frame of
    // one, for a combo) and not stunned.
    bool Ready() const;
    // Faces the other character, left or right.
    void Face(const Sprite& other);
    // Throwing an attack that winds up.
    bool Striking() const;
    // Holding the pose before the blow, with its tell showing.
    bool WindingUp() const;
    // Standing open after its swing, before it closes in again.
    bool Recovering() const {
        return recoverTimer.IsStarted() && recoverTimer.GetTicks() < recoverTime;
    }
    // Behind a raised guard: closing in, waiting to strike or swinging, and
    // again after the second blow of an opening.
    bool Guarding() const;
    // Just hit: no blow lands on it until the grace is over.
    bool Sheltered() const { return graceTimer.IsStarted() && graceTimer.GetTicks() < graceTime; }
    // Starts the grace after a hit, `ms` long.
    void Shelter(uint32_t ms) {
        graceTime = ms;
        graceTimer.Start();
    }

    // Behaviour of computer-controlled characters, once per frame. A
    // hostile closes in on `target` and strikes; `difficulty` shortens the
    // wait before a strike.
    void Fight(const Sprite& target, int32_t speed, int32_t difficulty, RandomSource& random);
    // Where the target lies for `move`'s reach (null: the body's): -1 left,
    // 0 in reach, +1 right.
    int32_t HorizontalAim(const Sprite& target, const Move* move) const;
    // The horizontal distances (target x minus own x when facing right, own
    // x minus target x when facing left) at which `move` touches a target
    // standing with its walking box `targetBox`, over all of the move's
    // frames and steps; false when the move never hurts.
    static bool Reach(const Move& move, int32_t facing, const Rect& targetBox, int& nearest,
                      int& farthest);
    // Whether `target` stands where this character's quickest-reaching
    // attack (its first attack move, else "p") lands if it faces the target.
    bool InReach(const Sprite& target) const;
    // -1 to move up, +1 down, 0 when on the lane this character keeps.
    int32_t VerticalAim(const Sprite& target) const;
    void Approach(const Sprite& target, int32_t speed, const Move* move);
    // A frightened character keeps away from `target` inside `walkArea`,
    // `speed` pixels a frame.
    void Flee(const Sprite& target, int32_t speed, const Rect& walkArea);

    // Where a character that plays no move can be struck: the walking box's
    // width, from the frame's top down to its feet.
    Rect StandingBody() const;
    // The walking box in level coordinates.
    Rect WalkingBox() const;
    // The lane the character walks on: the bottom of its walking box.
    int Bottom() const;

    std::string name;
    int16_t x = 0;
    int16_t y = 0;
    int16_t dx = 0;
    int16_t dy = 0;
    std::string image;
    int16_t imageWidth = 0;
    int16_t imageHeight = 0;
    // The sheet frame drawn now.
    Rect clip;
    // Pictures of what the character wears (a helmet), each a sheet laid
    // out frame for frame as its own: drawn over it with the same frame.
    std::vector<std::string> worn;
    // Vulnerable and damage boxes of the current move frame, relative to x, y.
    Rect boxV;
    Rect boxD;
    uint16_t frameWidth = 0;
    uint16_t frameHeight = 0;
    // The walking box relative to x, y.
    Rect baseBox;
    int32_t facing = Direction::kLeft;

    // Fighting state.
    std::string currentMove;
    uint32_t comboState = 0;
    uint32_t comboTimeout = 1000;
    Timer comboTimer;
    MoveSet moves;
    // Indices of the moves that are attacks, in move-set order.
    std::vector<uint16_t> attacks;
    // The step of the move frame shown last, 0 when none was.
    int16_t lastStepX = 0;
    int16_t lastStepY = 0;
    // Who the move playing now has hit.
    std::vector<std::string> struck;
    Timer stunTimer;
    uint32_t stunTime = 0;
    std::string effectImage;
    int16_t effectX = 0;
    int16_t effectY = 0;
    bool effectShown = false;
    bool knockoutShown = false;
    // Knocked out in this level: out of the fight even once the story has
    // them stand again, so a stray blow meant for someone else neither
    // hurts nor provokes them. The story sending them to fight again (state
    // fight) brings them back in.
    bool beaten = false;
    // What a standing damage box does (a brazier, a thorn hedge): hurts as
    // a move would, without ever playing one.
    bool hasHazard = false;
    Move hazard;

    // Behaviour of computer-controlled characters.
    int32_t approachMode = 0;
    int32_t personality = 0;
    // 0 choose an attack, 1 approach, 2 strike, 3 no attacks.
    int32_t behaviourState = 0;
    Timer behaviourTimer;
    // The attack thrown now (its index), -1 between strikes; its wind-up
    // and the opening after it, both already scaled to the difficulty.
    int32_t strikeMove = -1;
    // Blows that got through since its own last swing.
    static constexpr uint16_t kBlowsPerOpening = 2;
    uint16_t blowsTaken = 0;
    Timer windupTimer;
    uint32_t windupTime = 0;
    uint32_t recoverDue = 0;
    Timer recoverTimer;
    uint32_t recoverTime = 0;
    Timer graceTimer;
    uint32_t graceTime = 0;

    MovementPath path;
    bool followingPath = false;
    // Walked to the end of a leaving path: gone from this level.
    bool left = false;
    // On a leaving path: still in sight, whatever the story says.
    bool Leaving() const { return followingPath && path.leave && !left; }

    // How far from its walking box the player may stand to talk to it, or
    // -1 for the level's margin; and false for someone with nothing to say,
    // who shows no talk bubble and is never addressed.
    int16_t talkMargin = -1;
    bool talks = true;

    // Shown, collided with and acting only while visible; the conditions
    // decide it whenever the level asks the story.
    std::vector<SpriteCondition> conditions;
    bool visible = false;
    // Where the last movement test left the character: a test that finds it
    // blocked puts it back there.
    int16_t settledX = 0;
    int16_t settledY = 0;

private:
    // Sets the velocity for walking one way at `speed`.
    void Head(int32_t direction, int32_t speed);
};
