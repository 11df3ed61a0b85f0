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
    // sets and movement sets are the level's; `file` names the level file in
    // reports.
    void Load(const XmlNode* node, const std::vector<MoveSet>& moveSets,
              const std::vector<MovementPath>& movementSets, const std::string& file = "");
    // Draws the current frame, and the hit effect, offset by (ox, oy): the
    // level passes minus its camera.
    void Draw(int ox, int oy) const;
    // Picks the walking or standing frame from the velocity; one call per
    // animation tick.
    void WalkAnimate(bool fightRows);
    // Walks one tick of the movement path at `speed` pixels per tick.
    void FollowPath(int32_t speed);
    // Starts walking a copy of `set` from where that set stands.
    void SetPath(const MovementPath& set);
    // The next column of the sheet, back to the first after the last.
    void ColumnStep();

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
    int16_t lastStepX = 0;
    int16_t lastStepY = 0;
    std::string effectImage;
    int16_t effectX = 0;
    int16_t effectY = 0;
    bool effectShown = false;
    bool knockoutShown = false;

    // Behaviour of computer-controlled characters.
    int32_t approachMode = 0;
    int32_t personality = 0;
    int32_t behaviourState = 0;
    Timer behaviourTimer;

    MovementPath path;
    bool followingPath = false;

    // Shown, collided with and acting only while visible; the conditions
    // decide it whenever the level asks the story.
    std::vector<SpriteCondition> conditions;
    bool visible = false;

private:
    // Sets the velocity for walking one way at `speed`.
    void Head(int32_t direction, int32_t speed);
};
