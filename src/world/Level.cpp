#include "world/Level.h"

#include <algorithm>
#include <cstdlib>

#include "core/DisplaySettings.h"
#include "engine/AudioPlayer.h"
#include "engine/Complaint.h"
#include "engine/GraphicsDevice.h"
#include "engine/ImageCache.h"
#include "engine/Input.h"
#include "engine/InputEvent.h"
#include "world/Overlap.h"

namespace {

constexpr const char* kTalkIcon = "talk_notify";
constexpr const char* kHitFlash = "hit_flash";
// The flash over a foe winding up a blow.
constexpr const char* kTell = "tell_flash";
// Where a blow is caught on a guard.
constexpr const char* kGuardFlash = "guard_flash";
// How long each half of the player's blink after a hit lasts.
constexpr uint32_t kHitBlinkMs = 60;
constexpr const char* kMapExit = "Map";

bool IsAttack(const InputEvent& in) {
    return in.Has(InputAction::kPunch) || in.Has(InputAction::kKick) ||
           in.Has(InputAction::kSpecial);
}

}  // namespace

Level::Level() { Reset(); }

void Level::Reset() {
    const uint16_t screenWidth = gDisplaySettings.screenWidth;
    const uint16_t screenHeight = gDisplaySettings.screenHeight;
    file_.clear();
    tickLimit_ = static_cast<uint16_t>(gDisplaySettings.framesPerSecond / 20);
    tickCounter_ = 0;
    playerIndex_ = -1;
    spriteLayer_ = 0;
    sprites_.clear();
    blockedAreas_.clear();
    layers_.clear();
    exits_.clear();
    drawOrder_.clear();
    triggerAreas_.clear();
    camera_ = Rect{0, 0, screenWidth, screenHeight};
    width_ = screenWidth;
    height_ = screenHeight;
    walkArea_ = Rect{0, 0, screenWidth, screenHeight};
    talkMargin_ = 0;
    peaceMusic_.clear();
    fightMusic_.clear();
    mapFlag_ = true;
    mapAllowed_ = true;
    playerDown_ = false;
    playerDownShown_ = false;
    exitHold_ = false;
    mapExitHold_ = false;
    threat_ = false;
    talkIconShown_ = false;
    allowSwitch_ = true;
    storyShowing_ = false;
    away_ = false;
    controlsLive_ = false;
    hitPause_ = 0;
    playerHit_.Stop();
    attackInput_ = AttackInput{};
}

void Level::SetStoryShowing(bool showing, bool controlsLive) {
    controlsLive_ = showing && controlsLive;
    if (showing == storyShowing_) return;
    const bool wasHeld = TimersHeld();
    storyShowing_ = showing;
    HoldTimers(wasHeld);
}

void Level::SetAway(bool away) {
    if (away == away_) return;
    const bool wasHeld = TimersHeld();
    away_ = away;
    HoldTimers(wasHeld);
}

void Level::HoldTimers(bool wasHeld) {
    const bool held = TimersHeld();
    if (held == wasHeld) return;
    for (Sprite& sprite : sprites_) {
        for (Timer* timer : {&sprite.behaviourTimer, &sprite.stunTimer, &sprite.comboTimer,
                             &sprite.windupTimer, &sprite.recoverTimer, &sprite.graceTimer}) {
            if (held) {
                timer->Pause();
            } else {
                timer->Resume();
            }
        }
    }
}

void Level::FollowHeldKeys(Sprite& player, PeopleAccess& people) {
    if (playerDown_ || (storyShowing_ && !controlsLive_) || !player.currentMove.empty() ||
        player.Stunned()) {
        player.dx = player.dy = 0;
        return;
    }
    const auto speed = static_cast<int16_t>(people.Stat(player.name, kSpeed, kCurrent));
    const auto back = static_cast<int16_t>(-speed);
    player.dy = gInput.Held(InputAction::kUp)     ? back
                : gInput.Held(InputAction::kDown) ? speed
                                                  : int16_t{0};
    player.dx = gInput.Held(InputAction::kLeft)    ? back
                : gInput.Held(InputAction::kRight) ? speed
                                                   : int16_t{0};
    if (player.dx > 0) player.facing = Direction::kRight;
    if (player.dx < 0) player.facing = Direction::kLeft;
}

bool Level::Crowds(const Sprite& mover, int16_t oldX, PeopleAccess& people) const {
    const Rect box = mover.WalkingBox();
    for (const Sprite& other : sprites_) {
        if (&other == &mover || !other.visible) continue;
        if (people.Type(other.name) != kHostile || people.State(other.name) == kKnockedOut)
            continue;
        if (!Overlaps(box, other.WalkingBox())) continue;
        // Only a step nearer is refused: two already overlapping may part.
        const int centre = other.x + other.baseBox.x + other.baseBox.w / 2;
        const int before = std::abs(oldX + mover.baseBox.x + mover.baseBox.w / 2 - centre);
        const int after = std::abs(mover.x + mover.baseBox.x + mover.baseBox.w / 2 - centre);
        if (after < before) return true;
    }
    return false;
}

// Gives null for the index -1 and for one past the sprites, so callers have to test the result.
Sprite* Level::Player() {
    return playerIndex_ >= 0 && static_cast<size_t>(playerIndex_) < sprites_.size()
               ? &sprites_[static_cast<size_t>(playerIndex_)]
               : nullptr;
}

// The cast lets both versions share one range check; nothing is modified through it.
const Sprite* Level::Player() const { return const_cast<Level*>(this)->Player(); }

Sprite* Level::FindSprite(const std::string& name) {
    for (Sprite& sprite : sprites_) {
        if (sprite.name == name) return &sprite;
    }
    return nullptr;
}

const Sprite* Level::FindSprite(const std::string& name) const {
    return const_cast<Level*>(this)->FindSprite(name);
}

bool Level::PlacePlayer(int16_t x, int16_t y, int32_t facing, PeopleAccess& people) {
    Sprite* player = Player();
    if (player == nullptr) return false;
    const int16_t startX = player->x;
    const int16_t startY = player->y;
    player->x = x;
    player->y = y;
    std::string obstacle;
    if (Blocked(*player, people, obstacle, true)) {
        player->x = startX;
        player->y = startY;
        return false;
    }
    player->settledX = x;
    player->settledY = y;
    player->facing = facing;
    player->WalkAnimate(false);
    // Saved standing in an exit, the player must step out before it works.
    if (ExitAt() != nullptr) exitHold_ = mapExitHold_ = true;
    return true;
}

std::string Level::PlayerName() const {
    const Sprite* player = Player();
    return player != nullptr ? player->name : std::string();
}

void Level::RefreshVisibility(const VisibilityTest& variables) {
    for (Sprite& sprite : sprites_) {
        // Someone the story has sent off walks out of sight before going.
        if (sprite.visible && sprite.Leaving()) continue;
        sprite.visible =
            !sprite.left && (sprite.conditions.empty() || variables.Holds(sprite.conditions));
    }
}

bool Level::SetSpritePath(const std::string& name, int32_t set) {
    Sprite* sprite = FindSprite(name);
    if (sprite == nullptr) {
        Complaint(file_, "no-such-sprite")
            << file_ << ": no sprite " << name << " to send along a path";
        return false;
    }
    if (set < 0 || static_cast<size_t>(set) >= movementSets_.size()) {
        Complaint(file_, "movement-out-of-range")
            << file_ << ": sprite " << name << ": movement " << set << " out of range ("
            << movementSets_.size() << " loaded)";
        return false;
    }
    sprite->SetPath(movementSets_[static_cast<size_t>(set)]);
    return true;
}

void Level::HandleEvent(PeopleAccess& people, int32_t& mode, const SDL_Event& event) {
    const InputEvent in = InputEvent::Of(event);
    Sprite* player = Player();
    if (player == nullptr || player->currentMove.empty()) {
        if (player != nullptr) FollowHeldKeys(*player, people);
        // A tap turns the player at once, before any move it starts.
        if (player != nullptr && in.kind == InputEvent::kPress && !player->Stunned()) {
            if (in.Has(InputAction::kLeft)) {
                player->facing = Direction::kLeft;
            } else if (in.Has(InputAction::kRight)) {
                player->facing = Direction::kRight;
            }
        }
        // Where switching is refused the mode key does nothing; the story
        // may still change the mode.
        if (allowSwitch_ && in.Released(InputAction::kMode)) {
            if (player != nullptr) {
                player->RequestMove(mode == 1 ? "mode_talk" : "mode_fight");
                player->dx = player->dy = 0;
            }
            mode = 1 - mode;
            gAudioPlayer.FadeInMusic(mode);
        }
        // Standing still, the player fidgets through the sheet's columns.
        if (player != nullptr && in.kind != InputEvent::kPress && !in.IsPointer() &&
            player->dx == 0 && player->dy == 0) {
            player->ColumnStep();
        }
    } else {
        player->dx = player->dy = 0;
    }
    // An attack button means a fight, even where the mode key is refused;
    // there, with nobody to fight, its release puts the player back at
    // talking. A fight the story started stands.
    const bool attackPending = attackInput_.Record(event);
    if (!allowSwitch_ && !threat_ && in.kind == InputEvent::kRelease && IsAttack(in)) mode = 0;
    if (attackPending) {
        if (mode != 1) {
            mode = 1;
            gAudioPlayer.FadeInMusic(1);
        }
        if (player != nullptr) player->dx = player->dy = 0;
    }
}

LevelUpdateResult Level::Update(PeopleAccess& people, int32_t mode, int32_t& triggerIndex) {
    LevelUpdateResult result;
    threat_ = ThreatCheck(people);
    if (playerDown_ && playerDownShown_) {
        playerDown_ = false;
        playerDownShown_ = false;
        result.kind = LevelUpdateResult::kGameOver;
        return result;
    }

    Sprite* player = Player();
    if (const LevelExit* exit = ExitAt()) {
        result.name = exit->destination;
        result.entryX = exit->entryX;
        result.entryY = exit->entryY;
        // An exit is reported once and then held until the player leaves
        // every exit: the map comes back to the same spot, and an exit the
        // game cannot follow must not freeze the player in it.
        bool& hold = exit->destination == kMapExit ? mapExitHold_ : exitHold_;
        if (threat_) {
            hold = true;
        } else if (!hold) {
            hold = true;
            if (exit->destination == kMapExit) player->dx = player->dy = 0;
            result.kind = LevelUpdateResult::kExit;
            return result;
        }
    } else {
        exitHold_ = false;
        mapExitHold_ = false;
        mapAllowed_ = threat_ ? false : mapFlag_;
    }

    // A landed blow holds the fight still for a moment.
    if (hitPause_ > 0) {
        --hitPause_;
        triggerIndex = TriggerAt();
        return result;
    }

    UpdateCharacters(people);

    // A knocked-out player lies where it fell.
    if (player != nullptr && !playerDown_) {
        FollowHeldKeys(*player, people);
        StepPlayer(*player, people, result.name, mode != 0);
    }
    triggerIndex = TriggerAt();

    if (tickCounter_ < tickLimit_) {
        ++tickCounter_;
    } else {
        CombatTick(mode, people);
        tickCounter_ = 0;
    }

    if (!result.name.empty()) {
        result.kind = LevelUpdateResult::kInteraction;
    } else if (TalkCheck(people, result.name, mode != 0)) {
        result.kind = LevelUpdateResult::kInteraction;
    }
    return result;
}

void Level::StepPlayer(Sprite& player, PeopleAccess& people, std::string& name, bool silent) {
    const int16_t oldX = player.x;
    const int16_t oldY = player.y;
    // A diagonal step that runs into something keeps whichever half of it
    // is free, so the player slides along a wall or a crate instead of
    // stopping dead; the sideways half is tried first.
    const int16_t tries[3][2] = {{player.dx, player.dy}, {player.dx, 0}, {0, player.dy}};
    const int count = player.dx != 0 && player.dy != 0 ? 3 : 1;
    // An obstacle is named only when the player ends up stopped by it.
    std::string touched;
    for (int i = 0; i < count; ++i) {
        player.x = static_cast<int16_t>(oldX + tries[i][0]);
        player.y = static_cast<int16_t>(oldY + tries[i][1]);
        if (Crowds(player, oldX, people)) player.x = oldX;
        std::string blocker;
        if (!Blocked(player, people, blocker, true)) return;
        if (touched.empty()) touched = blocker;
    }
    player.x = oldX;
    player.y = oldY;
    if (touched.empty() && player.dx == 0 && player.dy != 0) {
        EaseIntoDoorway(player, people);
        return;
    }
    if (!touched.empty()) {
        name = touched;
        if (!silent) {
            if (const Sprite* obstacle = FindSprite(touched)) OfferTalk(*obstacle);
        }
    }
}

void Level::EaseIntoDoorway(Sprite& player, PeopleAccess& people) {
    const int16_t oldX = player.x;
    const int16_t oldY = player.y;
    const int step = std::abs(player.dy);
    std::string ignored;
    for (int off = 1; off <= kDoorwayEase; ++off) {
        for (const int side : {-1, 1}) {
            player.x = static_cast<int16_t>(oldX + side * off);
            player.y = static_cast<int16_t>(oldY + player.dy);
            if (Blocked(player, people, ignored, true)) continue;
            // The way on is a little to the side: this frame the player
            // moves that way, no further than a step, and goes on next.
            player.x = static_cast<int16_t>(oldX + side * std::min(off, step));
            player.y = oldY;
            if (!Crowds(player, oldX, people) && !Blocked(player, people, ignored, true)) return;
            player.x = oldX;
            return;
        }
    }
    player.x = oldX;
    player.y = oldY;
}

bool Level::Blocked(const Sprite& sprite, PeopleAccess& people, std::string& name, bool silent) {
    const Rect box = sprite.WalkingBox();
    for (const Rect& area : blockedAreas_) {
        if (Overlaps(box, area)) return true;
    }
    for (const Sprite& other : sprites_) {
        if (!other.visible || other.name == sprite.name) continue;
        if (!Overlaps(box, other.WalkingBox())) continue;
        if (people.Type(other.name) != kObstacle) continue;
        name = other.name;
        if (!silent) OfferTalk(other);
        return true;
    }
    if (!Inside(box, walkArea_)) return true;
    talkIconShown_ = false;
    return false;
}

bool Level::TalkCheck(PeopleAccess& people, std::string& name, bool silent) {
    const Sprite* player = Player();
    const Sprite* first = nullptr;
    if (player != nullptr) {
        const Rect box = player->WalkingBox();
        for (const Sprite& other : sprites_) {
            if (!other.visible || &other == player || !other.talks || other.Leaving()) continue;
            // A person is addressed from a step away, not only nose to nose.
            // In int, so no margin a file gives can wrap the box round.
            const int margin = other.talkMargin >= 0 ? other.talkMargin : talkMargin_;
            const Rect him = other.WalkingBox();
            const bool near = box.x + box.w >= him.x - margin && him.x + him.w + margin >= box.x &&
                              box.y + box.h >= him.y - margin && him.y + him.h + margin >= box.y;
            if (!near) continue;
            if (people.State(other.name) != kStand || people.Type(other.name) == kHostile) {
                continue;
            }
            // Of two within reach, the one with something to say is the
            // one addressed.
            if (first == nullptr) first = &other;
            if (Answers(other.name)) {
                name = other.name;
                if (!silent) ShowTalkIcon(other);
                return true;
            }
        }
    }
    talkIconShown_ = false;
    if (first == nullptr) return false;
    name = first->name;
    return true;
}

bool Level::Answers(const std::string& name) {
    return talkTest_ == nullptr || talkTest_->WouldAnswer(name);
}

void Level::OfferTalk(const Sprite& over) {
    if (Answers(over.name)) {
        ShowTalkIcon(over);
    } else {
        talkIconShown_ = false;
    }
}

bool Level::ThreatCheck(PeopleAccess& people) const {
    const Sprite* player = Player();
    for (const Sprite& other : sprites_) {
        if (!other.visible || &other == player) continue;
        if (people.Type(other.name) == kHostile && people.State(other.name) != kKnockedOut &&
            !(other.beaten && people.State(other.name) != kFight)) {
            return true;
        }
    }
    return false;
}

// Where exits overlap, the first in the list wins. The pointer leads into exits_ and lasts only as
// long as that list is unchanged.
const LevelExit* Level::ExitAt() const {
    const Sprite* player = Player();
    if (player == nullptr) return nullptr;
    const Rect box = player->WalkingBox();
    for (const LevelExit& exit : exits_) {
        if (Overlaps(box, exit.area)) return &exit;
    }
    return nullptr;
}

int32_t Level::TriggerAt() const {
    const Sprite* player = Player();
    if (player == nullptr) return -1;
    const Rect box = player->WalkingBox();
    for (size_t i = 0; i < triggerAreas_.size(); ++i) {
        if (Overlaps(box, triggerAreas_[i])) return static_cast<int32_t>(i);
    }
    return -1;
}

void Level::ShowTalkIcon(const Sprite& over) {
    const Texture& icon = gImageCache.GetImage(kTalkIcon);
    // Centred over the figure in level coordinates: x = 100, a clip 40 wide and an icon 16 wide
    // give 100 + 20 - 8 = 112. Draw subtracts the camera later.
    talkIconX_ = static_cast<int16_t>(over.x + over.clip.w / 2 - icon.w * 0.5f);
    talkIconY_ = static_cast<int16_t>(over.y - icon.h);
    talkIconShown_ = true;
}

void Level::UpdateCamera() {
    // In int: a level smaller than the screen gets a negative camera, which
    // keeps it against the screen's right and bottom edges.
    int cameraX = 0;
    int cameraY = 0;
    if (const Sprite* player = Player()) {
        // Puts the figure's middle at the middle of the view: x = 500, width 40 and a view of 640
        // give 500 + 20 - 320 = 200.
        cameraX = player->x + player->clip.w / 2 - camera_.w / 2;
        cameraY = player->y + player->clip.h / 2 - camera_.h / 2;
    }
    if (cameraX < 0) cameraX = 0;
    if (cameraY < 0) cameraY = 0;
    // The far limit comes after the zero limit so that it has the last word: a level 600 wide on a
    // 640 screen ends at -40.
    if (cameraX > width_ - camera_.w) cameraX = width_ - camera_.w;
    if (cameraY > height_ - camera_.h) cameraY = height_ - camera_.h;
    camera_.x = static_cast<int16_t>(cameraX);
    camera_.y = static_cast<int16_t>(cameraY);
}

void Level::SortDrawOrder() {
    // The order hardly changes between frames, so an insertion sort is all
    // but free; a sprite passes another only when strictly nearer the front.
    auto bottom = [this](uint16_t i) { return sprites_[i].y + sprites_[i].clip.h; };
    // Sorting by the lower edge draws figures from back to front: one at y = 100 and 60 high (160)
    // comes before one at y = 120 and 50 high (170), which then covers it.
    for (size_t i = 1; i < drawOrder_.size(); ++i) {
        const uint16_t moving = drawOrder_[i];
        size_t j = i;
        while (j > 0 && bottom(moving) < bottom(drawOrder_[j - 1])) {
            drawOrder_[j] = drawOrder_[j - 1];
            --j;
        }
        drawOrder_[j] = moving;
    }
}

void Level::Draw() {
    UpdateCamera();
    SortDrawOrder();
    for (size_t i = 0; i < layers_.size(); ++i) {
        layers_[i].Draw(camera_.x, camera_.y);
        if (i != spriteLayer_) continue;
        // The layers so far stay as they are while the camera holds still.
        Graphics().EndBackdrop();
        const Sprite* player = Player();
        for (uint16_t index : drawOrder_) {
            const Sprite& sprite = sprites_[index];
            if (!sprite.visible) continue;
            // The player blinks twice after a hit: in a crowd, or
            // with the spark on the foe, a blow taken is easy to miss.
            // It blinks on through its grace, when no foe can hit it.
            if (&sprite == player && playerHit_.IsStarted() &&
                playerHit_.GetTicks() < std::max(kHitBlinkMs * 4, sprite.graceTime) &&
                playerHit_.GetTicks() / kHitBlinkMs % 2 == 1) {
                continue;
            }
            sprite.Draw(-camera_.x, -camera_.y);
            // A foe about to strike shows it over its head.
            if (sprite.WindingUp()) {
                const Texture& tell = gImageCache.GetImage(kTell);
                tell.Draw(static_cast<float>(sprite.x + sprite.frameWidth / 2 -
                                             static_cast<int>(tell.w) / 2 - camera_.x),
                          static_cast<float>(sprite.y - static_cast<int>(tell.h) / 2 - camera_.y));
            }
        }
        // Hit sparks over every figure: the one who struck stands in front of
        // the one struck as often as not.
        for (uint16_t index : drawOrder_) {
            const Sprite& sprite = sprites_[index];
            if (sprite.visible) sprite.DrawEffect(-camera_.x, -camera_.y);
        }
        if (hitPause_ > 0) {
            const Texture& flash = gImageCache.GetImage(flashGuard_ ? kGuardFlash : kHitFlash);
            flash.Draw(static_cast<float>(flashX_ - static_cast<int>(flash.w) / 2 - camera_.x),
                       static_cast<float>(flashY_ - static_cast<int>(flash.h) / 2 - camera_.y));
        }
        // No way out while a fight holds the player, nor while someone waits
        // for an answer: the arrows would only crowd the dialog box's edge.
        if (threat_ || !exitArrowsShown_) continue;
        for (const LevelExit& exit : exits_) {
            gImageCache.DrawExitArrow(exit.area, static_cast<uint32_t>(exit.direction), camera_.x,
                                      camera_.y);
        }
    }
    if (talkIconShown_) {
        gImageCache.GetImage(kTalkIcon).Draw(static_cast<float>(talkIconX_ - camera_.x),
                                             static_cast<float>(talkIconY_ - camera_.y));
    }
}
