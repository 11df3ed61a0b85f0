// The moves of a sprite: starting, chaining and playing them, and what a hit
// does. The per-frame behaviour of computer-controlled characters is in
// SpriteBehaviour.cpp.
#include <algorithm>
#include <cstdlib>
#include <limits>

#include "engine/AudioPlayer.h"
#include "world/Overlap.h"
#include "world/Sprite.h"

namespace {

// Feet this far apart or more stand on different lanes and never touch.
constexpr int kLaneDepth = 20;

bool HasArea(const Rect& r) { return r.w != 0 && r.h != 0; }

// Played when a move that could hurt ends without having hurt anyone.
constexpr const char* kMissSound = "miss";
// Played when a blow is caught on a guard.
constexpr const char* kBlockSound = "block";

// The move has a damage box on some frame.
bool Strikes(const Move& move) {
    return std::any_of(move.frames.begin(), move.frames.end(), [](const MoveFrame& frame) {
        return HasArea(frame.left.boxD) || HasArea(frame.right.boxD);
    });
}

Rect At(const Rect& box, int16_t x, int16_t y) {
    return Rect{static_cast<int16_t>(x + box.x), static_cast<int16_t>(y + box.y), box.w, box.h};
}

}  // namespace

void Sprite::StartMove(const std::string& type) {
    struck.clear();
    moves.frameIndex = 0;
    moves.current = FindMove(type, comboState);
    const Move* move = moves.Current();
    if (move == nullptr) {
        // Nothing starts, and nothing of the last move may linger: its damage
        // box would go on hurting whoever touches it.
        currentMove.clear();
        moves.frameCount = 0;
        boxV = StandingBody();
        boxD.w = 0;
        boxD.h = 0;
        return;
    }
    currentMove = move->type;
    moves.frameCount = static_cast<uint16_t>(move->frames.size());
    comboState = move->res;
    comboTimer.Start();
}

void Sprite::StartMoveAt(int32_t index) {
    struck.clear();
    moves.frameIndex = 0;
    moves.current = index;
    const Move* move = moves.Current();
    // An attack made for any combo state fires whatever the state is.
    if (move != nullptr && (move->req == comboState || move->req == Move::kAnyState)) {
        currentMove = move->type;
        moves.frameCount = static_cast<uint16_t>(move->frames.size());
        comboState = move->res;
        comboTimer.Start();
        return;
    }
    moves.current = -1;
    currentMove.clear();
    moves.frameCount = 0;
    boxV = StandingBody();
    boxD.w = 0;
    boxD.h = 0;
}

void Sprite::RequestMove(const std::string& type) {
    if (comboTimer.GetTicks() > comboTimeout) {
        comboTimer.Stop();
        comboState = 0;
    }
    // Signed: a move with no frames is on its last frame at once.
    const bool lastFrame =
        static_cast<int32_t>(moves.frameIndex) >= static_cast<int32_t>(moves.frameCount) - 1;
    if ((currentMove.empty() || lastFrame) && !type.empty()) StartMove(type);
}

void Sprite::RequestMoveAt(int32_t index) {
    if (comboTimer.GetTicks() > comboTimeout) {
        comboTimer.Stop();
        comboState = 0;
    }
    if (currentMove.empty() && index >= 0 && static_cast<size_t>(index) < moves.moves.size()) {
        StartMoveAt(index);
    }
}

void Sprite::AdvanceFrame(bool fightRows, bool loop) {
    const Move* move = moves.Current();
    if (move != nullptr && moves.frameIndex < moves.frameCount &&
        moves.frameIndex < move->frames.size()) {
        const FramePose& pose = move->frames[moves.frameIndex].For(facing);
        clip = pose.clip;
        boxV = pose.boxV;
        boxD = pose.boxD;
        x = static_cast<int16_t>(x + pose.dx);
        y = static_cast<int16_t>(y + pose.dy);
        lastStepX = static_cast<int16_t>(pose.dx);
        lastStepY = static_cast<int16_t>(pose.dy);
        ++moves.frameIndex;
        return;
    }
    // No frame shown, so no step to take back.
    lastStepX = 0;
    lastStepY = 0;
    if (loop) {
        moves.frameIndex = 0;
    } else {
        // A blow that found only air sounds like it.
        if (move != nullptr && struck.empty() && Strikes(*move))
            gAudioPlayer.PlayEffect(0, kMissSound);
        EndMove(fightRows);
    }
}

void Sprite::EndMove(bool fightRows) {
    struck.clear();
    currentMove.clear();
    moves.current = -1;
    const bool left = facing == Direction::kLeft;
    const int row = fightRows ? (left ? 5 : 4) : (left ? 3 : 2);
    clip = Rect{0, static_cast<int16_t>(row * frameHeight), frameWidth, frameHeight};
    boxV = StandingBody();
    boxD.w = 0;
    boxD.h = 0;
    effectShown = false;
}

bool Sprite::Act(bool fightRows) {
    if (currentMove.empty()) {
        WalkAnimate(fightRows);
        return false;
    }
    // The pose before the blow is held for the wind-up.
    if (moves.frameIndex == 1 && WindingUp()) {
        lastStepX = 0;
        lastStepY = 0;
        return false;
    }
    AdvanceFrame(fightRows, false);
    return lastStepX != 0 || lastStepY != 0;
}

Rect Sprite::StandingBody() const {
    // The walking box is only the feet: between moves a blow at the body
    // would pass through a figure that stands right there.
    if (baseBox.y <= 0) return baseBox;
    return Rect{baseBox.x, 0, baseBox.w, static_cast<uint16_t>(baseBox.y + baseBox.h)};
}

bool Sprite::HitBy(const Sprite& attacker) const {
    if (std::abs(Bottom() - attacker.Bottom()) >= kLaneDepth) return false;
    if (!HasArea(attacker.boxD) || !HasArea(boxV)) return false;
    return Overlaps(At(attacker.boxD, attacker.x, attacker.y), At(boxV, x, y));
}

bool Sprite::HasStruck(const std::string& victim) const {
    return std::find(struck.begin(), struck.end(), victim) != struck.end();
}

bool Sprite::Ready() const {
    if (Stunned()) return false;
    // Signed: a move with no frames is on its last frame at once.
    return currentMove.empty() ||
           static_cast<int32_t>(moves.frameIndex) >= static_cast<int32_t>(moves.frameCount) - 1;
}

void Sprite::Face(const Sprite& other) {
    const int own = x + baseBox.x + baseBox.w / 2;
    const int theirs = other.x + other.baseBox.x + other.baseBox.w / 2;
    if (theirs > own) facing = Direction::kRight;
    if (theirs < own) facing = Direction::kLeft;
}

bool Sprite::Striking() const {
    if (strikeMove < 0 || moves.current != strikeMove || currentMove.empty()) return false;
    const Move* move = moves.Current();
    return move != nullptr && move->windup > 0;
}

bool Sprite::WindingUp() const {
    return Striking() && moves.frameIndex <= 1 && windupTimer.IsStarted() &&
           windupTimer.GetTicks() < windupTime;
}

bool Sprite::Guarding() const {
    const int32_t chosen = moves.chosenAttack;
    // Its own swing, tell and all, is thrown from behind the guard.
    if (Striking()) return true;
    if (behaviourState == 3 || chosen < 0 || static_cast<size_t>(chosen) >= moves.moves.size() ||
        !moves.moves[static_cast<size_t>(chosen)].guard) {
        return false;
    }
    // An opening is good for one combination: after its second blow the
    // guard is up again, reeling or not, until the fighter swings again.
    if (blowsTaken >= kBlowsPerOpening) return true;
    return currentMove.empty() && !Stunned() && !Recovering();
}

int32_t Sprite::Damage(int32_t attack, int32_t damage, int32_t defense) {
    // In 64 bits: stats raised by items multiply past the range of int. The
    // base is held to the range of int first, which keeps its sign and the
    // product below 2^62.
    constexpr int64_t kLow = std::numeric_limits<int32_t>::min();
    constexpr int64_t kHigh = std::numeric_limits<int32_t>::max();
    const int64_t base = std::clamp(-(static_cast<int64_t>(attack) + damage), kLow, kHigh);
    int64_t change = base + (static_cast<int64_t>(defense) * base) / -30;
    if (change >= 0) change = -1;
    return static_cast<int32_t>(std::max(change, kLow));
}

int32_t Sprite::TakeHit(const Sprite& attacker, PeopleAccess& people, bool stepBackGuards) {
    int32_t change = 0;
    guardedLast = false;
    const Move* move = attacker.moves.Current();
    if (move == nullptr && attacker.hasHazard) move = &attacker.hazard;
    if (move != nullptr) {
        change = Damage(people.Stat(attacker.name, kAttack, kCurrent), move->damage,
                        people.Stat(name, kDefense, kCurrent));
        const int own = x + baseBox.x + baseBox.w / 2;
        const int theirs = attacker.x + attacker.baseBox.x + attacker.baseBox.w / 2;
        const bool steppingBack = stepBackGuards && currentMove.empty() && !Stunned() && dx != 0 &&
                                  (dx < 0) == (theirs > own);
        // A fire is not warded off.
        const bool blow = move != &attacker.hazard;
        if (blow && (Guarding() || steppingBack)) {
            // Caught on the guard: it stings, and no more.
            guardedLast = true;
            gAudioPlayer.PlayEffect(0, kBlockSound);
            return -1;
        }
        ++blowsTaken;
        if (!move->sound.empty()) gAudioPlayer.PlayEffect(0, move->sound);
        effectImage = move->effectImage;
        effectX = move->effectX;
        effectY = move->effectY;
        effectShown = move->hasEffectImage;
        // Struck, a figure turns to the blow: the hit reaction's backward
        // steps then carry it away from the attacker, not into it.
        Face(attacker);
        StartMove(move->effect);
        stunTime = move->stun;
        stunTimer.Start();
    }
    x = static_cast<int16_t>(x - dx);
    y = static_cast<int16_t>(y - dy);
    dx = 0;
    dy = 0;
    return change;
}
