// The characters of a Level at work: behaviour every frame and the
// animation and combat tick.
#include <algorithm>

#include "core/GameState.h"
#include "engine/ImageCache.h"
#include "world/Level.h"

namespace {

// Out of health. A person with no health to lose (a sprite whose person has
// no stats at all) never falls.
bool Spent(PeopleAccess& people, const std::string& name) {
    return people.Stat(name, kHealth, kFull) > 0 && people.Stat(name, kHealth, kCurrent) < 1;
}

// A swing hurts each character once; a standing hazard, which plays no
// move, hurts again once the last hit's stun has worn off. Nothing lands
// during the grace after a hit.
bool Lands(const Sprite& attacker, const Sprite& victim) {
    if (attacker.beaten || victim.beaten || victim.Sheltered()) return false;
    if (!victim.HitBy(attacker)) return false;
    if (attacker.moves.Current() == nullptr) return attacker.hasHazard && !victim.Stunned();
    return !attacker.HasStruck(victim.name);
}

// A blow of the player's that lands turns a bystander into a foe and sends
// a coward running. Only the blow: what is left of a swing that the story
// answered (a cry, a call for the watch) provokes no one again.
void Provoke(const Sprite& victim, PeopleAccess& people) {
    const int32_t type = people.Type(victim.name);
    if (type == kNeutral) people.SetType(victim.name, kHostile);
    if (type == kCoward) people.SetState(victim.name, kFlee);
    if (type == kNeutral || type == kCoward) people.SetOpinion(victim.name, 0);
}

}  // namespace

void Level::UpdateCharacters(PeopleAccess& people) {
    Sprite* player = Player();
    // A knocked-out player throws no more punches; a stunned one keeps the
    // button for when the stun wears off. While the story shows something
    // the fight stands still.
    if (player != nullptr && !playerDown_ && !player->Stunned() && !storyShowing_) {
        player->RequestMove(attackInput_.TakeMoveType());
    }

    for (size_t i = 0; i < sprites_.size(); ++i) {
        Sprite& sprite = sprites_[i];
        if (&sprite == player) continue;
        if (!sprite.visible || people.State(sprite.name) == kKnockedOut) {
            sprite.settledX = sprite.x;
            sprite.settledY = sprite.y;
            continue;
        }
        if (sprite.beaten && people.State(sprite.name) == kFight) sprite.beaten = false;
        if (player != nullptr && !sprite.beaten) {
            switch (people.Type(sprite.name)) {
                case kHostile:
                    if (!storyShowing_ && !sprite.Stunned()) {
                        sprite.Fight(*player, people.Stat(sprite.name, kSpeed, kCurrent),
                                     difficulty_, Random());
                    }
                    break;
                case kCoward:
                    if (people.State(sprite.name) == kFlee && sprite.currentMove.empty() &&
                        !storyShowing_) {
                        sprite.Flee(*player, people.Stat(sprite.name, kSpeed, kCurrent), walkArea_);
                    }
                    break;
                default:
                    break;
            }
        }
        // Whatever moved the character since the last test is taken back
        // when it ran into something; one blocked where it stands stays put
        // rather than sliding away by its velocity. Someone the story sends
        // off walks its way out, out of the walk area too.
        std::string touched;
        if (!sprite.Leaving() && Blocked(sprite, people, touched, true)) {
            sprite.x = sprite.settledX;
            sprite.y = sprite.settledY;
        }
        sprite.settledX = sprite.x;
        sprite.settledY = sprite.y;
    }
}

uint32_t Level::GraceMs() const {
    static constexpr uint32_t kGrace[4] = {800, 600, 450, 300};
    return kGrace[std::clamp(difficulty_, 0, 3)];
}

void Level::Landed(const Sprite& victim) {
    hitPause_ = kHitPauseFrames;
    if (&victim == Player() && !victim.guardedLast) playerHit_.Start();
    flashGuard_ = victim.guardedLast;
    // Where the hit spark sits, or the upper body without one.
    int cx = victim.x + victim.frameWidth / 2;
    int cy = victim.y + victim.frameHeight / 3;
    if (victim.effectShown) {
        const Texture& spark = gImageCache.GetImage(victim.effectImage);
        cx = victim.x + victim.effectX + static_cast<int>(spark.w) / 2;
        cy = victim.y + victim.effectY + static_cast<int>(spark.h) / 2;
    }
    flashX_ = static_cast<int16_t>(cx);
    flashY_ = static_cast<int16_t>(cy);
}

void Level::Act(Sprite& sprite, bool fightRows, bool silent, PeopleAccess& people) {
    if (!sprite.Act(fightRows)) return;
    std::string touched;
    if (Blocked(sprite, people, touched, silent)) {
        sprite.x = static_cast<int16_t>(sprite.x - sprite.lastStepX);
        sprite.y = static_cast<int16_t>(sprite.y - sprite.lastStepY);
    }
}

void Level::PlayerTick(Sprite& player, int32_t mode, PeopleAccess& people) {
    // Signed: without "ko_idle" the frame count is 0 and game over comes on
    // the next tick.
    if (playerDown_ && static_cast<int32_t>(player.moves.frameIndex) >=
                           static_cast<int32_t>(player.moves.frameCount) - 1) {
        playerDownShown_ = true;
    }
    if (Spent(people, player.name) && !playerDown_) {
        player.StartMove("ko_idle");
        player.dx = 0;
        player.dy = 0;
        playerDown_ = true;
    } else {
        Act(player, mode == 1, mode != 0, people);
    }
}

void Level::CombatTick(int32_t mode, PeopleAccess& people) {
    Sprite* player = Player();
    for (Sprite& sprite : sprites_) {
        if (&sprite == player) {
            // While the story shows something the fight holds its breath; a
            // player free to walk (a pop-up) still walks.
            if (!storyShowing_ || (controlsLive_ && sprite.currentMove.empty())) {
                PlayerTick(sprite, mode, people);
            }
            continue;
        }
        if (!sprite.visible) continue;
        const int32_t type = people.Type(sprite.name);
        if (storyShowing_) {
            // Only those who walk a path go on walking it.
            if (type != kHostile && type != kCoward && people.State(sprite.name) != kKnockedOut) {
                sprite.WalkAnimate(false);
                sprite.FollowPath(people.Stat(sprite.name, kSpeed, kCurrent));
            }
            continue;
        }
        if (people.State(sprite.name) == kKnockedOut) {
            // The knock-out pose repeats for as long as the level lasts.
            if (sprite.knockoutShown) {
                sprite.AdvanceFrame(true, true);
            } else {
                sprite.StartMove("ko_idle");
                sprite.knockoutShown = true;
            }
            continue;
        }
        if (type == kHostile) {
            Act(sprite, true, true, people);
        } else if (type == kCoward) {
            Act(sprite, false, true, people);
        } else {
            sprite.WalkAnimate(false);
            sprite.FollowPath(people.Stat(sprite.name, kSpeed, kCurrent));
        }
        if (player == nullptr) continue;
        // A player already down takes no more blows: the knock-out plays out.
        if (!playerDown_ && Lands(sprite, *player)) {
            // A fire or a thorn hedge gives warning: its first touch only
            // singes, and it burns in earnest from the next.
            const bool warning = sprite.moves.Current() == nullptr && sprite.hasHazard &&
                                 !sprite.HasStruck(player->name);
            sprite.MarkStruck(player->name);
            int32_t change = player->TakeHit(sprite, people, true);
            if (warning) change = std::max(change, -1);
            people.ChangeStat(player->name, kHealth, kCurrent, change);
            // A blow that got through gives the player a moment's grace
            // from every foe, so two of them cannot keep it reeling.
            if (!player->guardedLast) player->Shelter(GraceMs());
            Landed(*player);
        }
        // Obstacles hurt but cannot be hurt.
        if (type == kObstacle) continue;
        if (Lands(*player, sprite)) {
            player->MarkStruck(sprite.name);
            people.ChangeStat(sprite.name, kHealth, kCurrent, sprite.TakeHit(*player, people));
            Provoke(sprite, people);
            Landed(sprite);
        }
        // Once down, down for this level: the story may stand them up again
        // with no health left (to limp off), and that is not a new knock-out.
        if (!sprite.beaten && Spent(people, sprite.name)) {
            people.SetState(sprite.name, kKnockedOut);
            sprite.beaten = true;
            sprite.currentMove.clear();
            sprite.boxD.w = 0;
            sprite.boxD.h = 0;
            sprite.effectShown = false;
        }
    }
}
