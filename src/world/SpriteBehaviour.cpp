// What computer-controlled characters do each frame: hostile people choose
// an attack, close in along a lane, wait and strike; frightened ones run.
#include <algorithm>
#include <cmath>

#include "world/Sprite.h"

namespace {

// How far apart, in pixels, a fighter's feet may be from its target's
// while it keeps to its lane: below for personalities 0 and 2, above for 1
// and 3.
constexpr int kLaneSlack = 10;

bool KeepsBelow(int32_t personality) { return personality == 0 || personality == 2; }

// A wind-up and an opening given for Normal, on a difficulty from Easy (0)
// to Insane (3): an easier fight warns longer and leaves more time to
// answer. A difficulty from an edited save may be anything; it counts as
// the nearest one there is.
uint32_t Scaled(uint32_t ms, int32_t difficulty, const uint32_t (&percent)[4]) {
    return ms * percent[std::clamp(difficulty, 0, 3)] / 100;
}
constexpr uint32_t kWindupPercent[4] = {150, 100, 80, 65};
constexpr uint32_t kRecoverPercent[4] = {150, 100, 75, 55};

}  // namespace

void Sprite::Fight(const Sprite& target, int32_t speed, int32_t difficulty, RandomSource& random) {
    switch (behaviourState) {
        case 0: {
            // The wait for the next strike starts once the last swing (or
            // hit reaction) is over, so a harder setting strikes more often
            // as well as sooner.
            if (!currentMove.empty()) break;
            if (strikeMove >= 0) {
                // The swing is over: it stands open for a moment.
                strikeMove = -1;
                recoverTime = recoverDue;
                recoverDue = 0;
                if (recoverTime > 0) recoverTimer.Start();
            }
            if (Recovering()) {
                dx = 0;
                dy = 0;
                break;
            }
            approachMode = static_cast<int32_t>(random.Next() % 3);
            behaviourState = 1;
            behaviourTimer.Start();
            if (attacks.empty()) {
                behaviourState = 3;
            } else if (attacks.size() == 1) {
                moves.chosenAttack = attacks[0];
            } else {
                moves.chosenAttack = attacks[random.Next() % attacks.size()];
            }
            break;
        }
        case 1: {
            const Move* move = moves.chosenAttack >= 0 &&
                                       static_cast<size_t>(moves.chosenAttack) < moves.moves.size()
                                   ? &moves.moves[static_cast<size_t>(moves.chosenAttack)]
                                   : nullptr;
            if (move != nullptr && HorizontalAim(target, move) == 0) {
                const int e = Bottom() - target.Bottom();
                const bool aligned = KeepsBelow(personality) ? (0 <= e && e <= kLaneSlack)
                                                             : (-kLaneSlack <= e && e <= 0);
                if (aligned) {
                    // A difficulty from an edited save may be anything: below
                    // Easy counts as Easy, and the sum is taken in 64 bits.
                    const int64_t divisor = static_cast<int64_t>(std::max(difficulty, 0)) + 1;
                    if (behaviourTimer.GetTicks() > move->delay / divisor) behaviourState = 2;
                    return;
                }
            }
            if (currentMove.empty()) Approach(target, speed, move);
            break;
        }
        case 2:
            // A strike waits for the swing (or the hit reaction) in progress
            // instead of being lost to it, and goes at the target.
            if (!currentMove.empty()) break;
            Face(target);
            RequestMoveAt(moves.chosenAttack);
            behaviourState = 0;
            behaviourTimer.Stop();
            if (const Move* move = moves.Current(); move != nullptr && !currentMove.empty()) {
                strikeMove = moves.current;
                blowsTaken = 0;
                windupTime = Scaled(move->windup, difficulty, kWindupPercent);
                windupTimer.Start();
                recoverDue = Scaled(move->recover, difficulty, kRecoverPercent);
            }
            break;
        default:
            break;
    }
}

bool Sprite::Reach(const Move& move, int32_t facing, const Rect& targetBox, int& nearest,
                   int& farthest) {
    bool any = false;
    int step = 0;
    const int sign = facing == Direction::kLeft ? -1 : 1;
    for (const MoveFrame& frame : move.frames) {
        const FramePose& pose = frame.For(facing);
        step += pose.dx;
        if (pose.boxD.w == 0 || pose.boxD.h == 0) continue;
        // Target x minus own x at which the boxes touch, edges included.
        const int low = step + pose.boxD.x - targetBox.x - targetBox.w;
        const int high = step + pose.boxD.x + pose.boxD.w - targetBox.x;
        const int a = sign * low;
        const int b = sign * high;
        const int n = std::min(a, b);
        const int f = std::max(a, b);
        nearest = any ? std::min(nearest, n) : n;
        farthest = any ? std::max(farthest, f) : f;
        any = true;
    }
    return any;
}

namespace {

// The attack a fighter reaches with first: its first attack move, else its
// punch.
const Move* QuickestAttack(const Sprite& sprite) {
    if (!sprite.attacks.empty()) return &sprite.moves.moves[sprite.attacks.front()];
    const int32_t punch = sprite.FindMove("p", 0);
    return punch >= 0 ? &sprite.moves.moves[static_cast<size_t>(punch)] : nullptr;
}

}  // namespace

bool Sprite::InReach(const Sprite& target) const {
    const Move* move = QuickestAttack(*this);
    if (move == nullptr || std::abs(Bottom() - target.Bottom()) > kLaneSlack) return false;
    const bool right =
        target.x + target.baseBox.x + target.baseBox.w / 2 >= x + baseBox.x + baseBox.w / 2;
    const int32_t side = right ? Direction::kRight : Direction::kLeft;
    int nearest = 0;
    int farthest = 0;
    if (!Reach(*move, side, target.baseBox, nearest, farthest)) return false;
    const int distance = right ? target.x - x : x - target.x;
    return nearest <= distance && distance <= farthest;
}

int32_t Sprite::HorizontalAim(const Sprite& target, const Move* move) const {
    const int tx = target.x + target.baseBox.x;
    const int tw = target.baseBox.w;
    if (move != nullptr && move->hasRange) {
        const Rect& reach = facing == Direction::kLeft ? move->rangeLeft : move->rangeRight;
        const int rx = x + reach.x;
        if (rx > tx + tw) return -1;
        return rx + reach.w >= tx ? 0 : 1;
    }
    const int sx = x + baseBox.x;
    const int sw = baseBox.w;
    const bool right = tx + tw / 2 >= sx + sw / 2;
    const int32_t side = right ? Direction::kRight : Direction::kLeft;
    int nearest = 0;
    int farthest = 0;
    if (move != nullptr && Reach(*move, side, target.baseBox, nearest, farthest)) {
        // Where the damage box lands, but never inside the target, and
        // where the target's own shortest blow can answer.
        const int apart = right ? baseBox.x + baseBox.w - target.baseBox.x + 1
                                : target.baseBox.x + target.baseBox.w - baseBox.x + 1;
        int low = std::max(nearest, apart);
        int high = farthest;
        if (const Move* answer = QuickestAttack(target)) {
            int answerNear = 0;
            int answerFar = 0;
            const int32_t back = right ? Direction::kLeft : Direction::kRight;
            if (Reach(*answer, back, baseBox, answerNear, answerFar)) {
                low = std::max(low, answerNear);
                if (answerFar >= low) high = std::min(high, answerFar);
            }
        }
        if (low > high) low = high;
        // Stop a little inside the far edge: a step or two of the target's
        // keeps it in reach, and a longer combo blow lands too.
        high = std::min(high, low + (high - low) * 3 / 4);
        const int distance = right ? target.x - x : x - target.x;
        const int towards = right ? 1 : -1;
        if (distance > high) return towards;
        if (distance < low) return -towards;
        return 0;
    }
    if (personality == 1 || personality == 2) {
        if (sx > tx + tw) return -1;
        return sx + sw / 2 >= tx ? 0 : 1;
    }
    if (sx + sw / 2 > tx + tw) return -1;
    return sx + sw >= tx ? 0 : 1;
}

// Returns 0 over the same span of feet distances that Fight accepts as aligned, so a fighter that
// stops here can strike. Keeping below, a distance of 15 gives -1 and -3 gives 1.
int32_t Sprite::VerticalAim(const Sprite& target) const {
    const auto e = static_cast<int16_t>(Bottom() - target.Bottom());
    if (KeepsBelow(personality)) {
        if (e > kLaneSlack) return -1;
        return e < 0 ? 1 : 0;
    }
    if (e > 0) return -1;
    return e < -kLaneSlack ? 1 : 0;
}

void Sprite::Approach(const Sprite& target, int32_t speed, const Move* move) {
    const auto s = static_cast<int16_t>(speed);
    const auto along = [s](int32_t aim) { return static_cast<int16_t>(aim * s); };
    switch (approachMode) {
        case 1: {
            const int32_t h = HorizontalAim(target, move);
            dx = along(h);
            // The lane is corrected once the target is within sideways reach; mode 2 swaps the two
            // axes.
            dy = h != 0 ? int16_t{0} : along(VerticalAim(target));
            break;
        }
        case 2: {
            const int32_t v = VerticalAim(target);
            dy = along(v);
            dx = v != 0 ? int16_t{0} : along(HorizontalAim(target, move));
            break;
        }
        default:
            dx = along(HorizontalAim(target, move));
            dy = along(VerticalAim(target));
            break;
    }
    // The velocity is kept after the step: WalkAnimate turns the figure by it, and TakeHit
    // subtracts it to push the figure back.
    x = static_cast<int16_t>(x + dx);
    y = static_cast<int16_t>(y + dy);
}

void Sprite::Flee(const Sprite& target, int32_t speed, const Rect& area) {
    // By the feet: the walk area bounds walking boxes, not figures.
    const Rect own = WalkingBox();
    const Rect them = target.WalkingBox();
    const int sx = own.x + own.w / 2;
    const int sy = own.y + own.h / 2;
    const int tx = them.x + them.w / 2;
    const int ty = them.y + them.h / 2;
    dx = 0;
    dy = 0;
    if (std::hypot(static_cast<double>(sx - tx), static_cast<double>(sy - ty)) >= area.w / 3) {
        return;
    }
    // Away from the target, never into the margin along an edge: a coward
    // with its back to a wall runs along it instead, and one cornered
    // stands.
    const int mx = area.w / 10;
    const int my = area.h / 5;
    const int left = sx - area.x;
    const int right = area.x + area.w - sx;
    const int up = sy - area.y;
    const int down = area.y + area.h - sy;
    const int awayX = sx != tx ? (sx < tx ? -1 : 1) : (left > right ? -1 : 1);
    const int awayY = sy != ty ? (sy < ty ? -1 : 1) : (up > down ? -1 : 1);
    const int s = std::max(speed, 1);
    const bool roomX =
        awayX < 0 ? own.x - s >= area.x + mx : own.x + own.w + s <= area.x + area.w - mx;
    const bool roomY =
        awayY < 0 ? own.y - s >= area.y + my : own.y + own.h + s <= area.y + area.h - my;
    if (roomX) dx = static_cast<int16_t>(awayX * s);
    if (roomY && (!roomX || sy != ty)) dy = static_cast<int16_t>(awayY * s);
    x = static_cast<int16_t>(x + dx);
    y = static_cast<int16_t>(y + dy);
}
