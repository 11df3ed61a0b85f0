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

}  // namespace

// Each call handles one state, so choosing an attack takes a call in which the fighter does not
// walk. The cycle runs 0, 1, 2 and back to 0, while state 3 has no way out in here.
void Sprite::Fight(const Sprite& target, int32_t speed, int32_t difficulty, RandomSource& random) {
    switch (behaviourState) {
        case 0: {
            // Picks the route for Approach: 0 closes in on both axes at once, 1 sideways first, 2
            // up or down first.
            approachMode = static_cast<int32_t>(random.Next() % 3);
            behaviourState = 1;
            behaviourTimer.Start();
            if (attacks.empty()) {
                behaviourState = 3;
            } else if (attacks.size() == 1) {
                // A single attack draws no second random number, which matters to a scripted
                // source that counts its draws.
                moves.chosenAttack = attacks[0];
            } else {
                moves.chosenAttack = attacks[random.Next() % attacks.size()];
            }
            break;
        }
        case 1: {
            // An index outside the set gives null. The fighter then approaches by its body's reach
            // and cannot get to the strike.
            const Move* move = moves.chosenAttack >= 0 &&
                                       static_cast<size_t>(moves.chosenAttack) < moves.moves.size()
                                   ? &moves.moves[static_cast<size_t>(moves.chosenAttack)]
                                   : nullptr;
            if (move != nullptr && HorizontalAim(target, move) == 0) {
                // Positive when this fighter's feet are lower than the target's. With bottoms at
                // 205 and 200, e is 5: aligned for personality 0, but not for 1, which needs -10
                // to 0.
                const int e = Bottom() - target.Bottom();
                const bool aligned = KeepsBelow(personality) ? (0 <= e && e <= kLaneSlack)
                                                             : (-kLaneSlack <= e && e <= 0);
                if (aligned) {
                    // A difficulty from an edited save may be anything: below
                    // Easy counts as Easy, and the sum is taken in 64 bits.
                    const int64_t divisor = static_cast<int64_t>(std::max(difficulty, 0)) + 1;
                    // The timer has run since the attack was chosen, so time spent approaching
                    // counts towards the wait. A delay of 600 must be exceeded in full at
                    // difficulty 0, but only 200 at difficulty 2.
                    if (behaviourTimer.GetTicks() > move->delay / divisor) behaviourState = 2;
                    return;
                }
            }
            // Move frames bring their own steps, so walking waits until no move is playing.
            if (currentMove.empty()) Approach(target, speed, move);
            break;
        }
        case 2:
            // The request does nothing while another move plays, yet the state still returns to 0
            // and a new attack is chosen.
            RequestMoveAt(moves.chosenAttack);
            behaviourState = 0;
            behaviourTimer.Stop();
            break;
        default:
            break;
    }
}

int32_t Sprite::HorizontalAim(const Sprite& target, const Move* move) const {
    const int tx = target.x + target.baseBox.x;
    const int tw = target.baseBox.w;
    if (move != nullptr && move->hasRange) {
        // The reach depends on the present facing. With x 200 and a reach from -30, 20 wide, it
        // covers 170 to 190: a target at 100 to 120 gives -1, one at 180 to 200 gives 0.
        const Rect& reach = facing == Direction::kLeft ? move->rangeLeft : move->rangeRight;
        const int rx = x + reach.x;
        if (rx > tx + tw) return -1;
        return rx + reach.w >= tx ? 0 : 1;
    }
    const int sx = x + baseBox.x;
    const int sw = baseBox.w;
    // Personalities 1 and 2 stop at the first touch when coming from the right, but from the left
    // walk on until their middle reaches the target; 0 and 3 do the reverse. For a body 40 wide
    // and a target starting at 100, coming from the left, personality 1 stops at 80 and
    // personality 0 at 60.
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

void Sprite::Flee(const Sprite& target, const Rect& area) {
    const int sx = x;
    const int sy = y;
    const int tx = target.x;
    const int ty = target.y;
    // Far enough is a third of the area's width, measured between the sprites' x, y positions: 200
    // for an area 600 wide.
    if (std::hypot(static_cast<double>(sx - tx), static_cast<double>(sy - ty)) >= area.w / 3) {
        dx = 0;
        dy = 0;
        return;
    }
    // A fifth of the area along each side counts as near the edge. In an area from 0 to 600 that
    // is below 120 or above 480.
    const int mx = area.w / 5;
    const int my = area.h / 5;
    enum Band { kLow, kMiddle, kHigh };
    const Band column = sx < area.x + mx ? kLow : (sx > area.x + area.w - mx ? kHigh : kMiddle);
    const Band row = sy < area.y + my ? kLow : (sy > area.y + area.h - my ? kHigh : kMiddle);
    // Away from the target along the side it is not on, never into the
    // edge the character is already near.
    const int16_t awayX = tx >= sx ? -1 : 1;
    if (column == kLow) {
        if (tx <= sx) {
            dx = 1;
        } else if (row == kLow) {
            dy = 1;
        } else if (row == kHigh) {
            dy = -1;
        } else {
            // With the edge behind it and the target on the open side, the character slides along
            // the edge: up from a target that is level or lower, else down.
            dy = ty >= sy ? -1 : 1;
        }
    } else if (column == kHigh) {
        if (row == kMiddle) {
            if (tx < sx) {
                dy = ty >= sy ? -1 : 1;
            } else {
                dx = -1;
            }
        } else if (tx >= sx) {
            dx = -1;
        } else {
            // In a corner the one way left along the edge leads out of it.
            dy = row == kLow ? 1 : -1;
        }
    } else if (row == kLow) {
        if (ty <= sy) {
            dy = 1;
        } else {
            dx = awayX;
        }
    } else if (row == kHigh) {
        if (ty >= sy) {
            dy = -1;
        } else {
            dx = awayX;
        }
    } else if (ty < sy) {
        dy = 1;
    } else if (ty == sy) {
        dy = -1;
    } else {
        // Away from all edges, a target above drives the character down, a level one up, and a
        // lower one sideways.
        dx = awayX;
    }
    x = static_cast<int16_t>(x + dx);
    y = static_cast<int16_t>(y + dy);
}
