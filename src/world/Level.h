#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Rect.h"
#include "engine/Timer.h"
#include "world/AttackInput.h"
#include "world/Layer.h"
#include "world/LevelExit.h"
#include "world/LevelUpdateResult.h"
#include "world/MoveSet.h"
#include "world/MovementPath.h"
#include "world/PeopleAccess.h"
#include "world/RandomSource.h"
#include "world/Sprite.h"
#include "world/TalkTest.h"
#include "world/VisibilityTest.h"

// The place the player is in: image layers, a walkable rectangle, blocked
// and trigger rectangles, exits, music and the characters standing in it.
// The game owns one for its whole life and reloads it at every level change;
// the move sets and movement sets are read once per game and kept across
// levels.
//
// Game modes: 0 talk, 1 fight.
class Level {
public:
    Level();

    // Empties the level down to a screen-sized walk area and no sprites.
    void Reset();
    // The per-game lists; false when the file cannot be read.
    bool LoadMoveSets(const std::string& path);
    bool LoadMovementSets(const std::string& path);
    // Resets and reads a level file. `mode` picks the music to start,
    // `variables` decides which sprites are visible, and the player is
    // placed at (entryX, entryY) unless either is -1. False when the file
    // cannot be read (the level is then empty).
    bool Load(const std::string& layout, int32_t mode, const VisibilityTest& variables,
              int16_t entryX = -1, int16_t entryY = -1);

    // Movement keys, the mode key and the attack buttons.
    void HandleEvent(PeopleAccess& people, int32_t& mode, const SDL_Event& event);
    // One frame; writes the trigger area the player stands in (or -1).
    LevelUpdateResult Update(PeopleAccess& people, int32_t mode, int32_t& triggerIndex);
    void Draw();

    // Puts the player at (x, y) facing that way, as a saved game left it;
    // false, and the player stays where it is, when it could not walk
    // there (the level changed since) or the level has no player.
    bool PlacePlayer(int16_t x, int16_t y, int32_t facing, PeopleAccess& people);
    // The player sprite's name (its person), empty without a player.
    std::string PlayerName() const;
    // Re-asks the story which sprites are visible.
    void RefreshVisibility(const VisibilityTest& variables);
    // Sends the named sprite along movement set `set`; an unknown sprite or
    // a set out of range is reported and changes nothing.
    bool SetSpritePath(const std::string& name, int32_t set);

    // The source of the characters' random choices; the standard generator
    // unless one is given. It must outlive the level.
    void SetRandomSource(RandomSource& random) { random_ = &random; }
    // Who has something to say: the talk bubble shows only over them. With
    // none given, everyone who talks does. It must outlive the level.
    void SetTalkTest(TalkTest* test) { talkTest_ = test; }
    // 0 Easy to 3 Insane: how hard the hostiles fight.
    void SetDifficulty(int32_t difficulty) { difficulty_ = difficulty; }
    // While the story shows an event the fight pauses where it stands: no
    // behaviour, blows or damage, and every fighter's timers wait; walkers
    // on their paths go on. With `controlsLive` (a pop-up) the player may
    // still walk and turn; a blow it asks for waits for the fight.
    void SetStoryShowing(bool showing, bool controlsLive = false);
    // The player is on another screen (pause, inventory, journal, map): the
    // level stands still, and a foe's wind-up or stun must not run out
    // behind that screen and land the moment play comes back.
    void SetAway(bool away);
    // Whether the exits' arrows are drawn; set for the frame about to be
    // drawn, as the story stands then.
    void ShowExitArrows(bool shown) { exitArrowsShown_ = shown; }
    // Frames the level holds still after a landed blow, so it is felt; the
    // burst of the blow shows over the one struck meanwhile.
    static constexpr int kHitPauseFrames = 4;
    int HitPause() const { return hitPause_; }
    // The player's health is gone: the knock-out plays and game over follows.
    bool PlayerDown() const { return playerDown_; }

    // One frame of behaviour: the player's attack buttons become a move,
    // hostile people fight, cowards flee, provoked people turn.
    void UpdateCharacters(PeopleAccess& people);
    // One animation tick: every character's move or walk, the hits of damage
    // boxes on vulnerable boxes, and knock-outs.
    void CombatTick(int32_t mode, PeopleAccess& people);

    // The player, or null when the level has none.
    Sprite* Player();
    const Sprite* Player() const;
    // The first sprite of that name, or null.
    Sprite* FindSprite(const std::string& name);
    const Sprite* FindSprite(const std::string& name) const;

    bool MapAllowed() const { return mapAllowed_; }
    bool MapFlag() const { return mapFlag_; }
    bool Threat() const { return threat_; }
    bool AllowSwitch() const { return allowSwitch_; }
    uint16_t Width() const { return width_; }
    uint16_t Height() const { return height_; }
    const Rect& WalkArea() const { return walkArea_; }
    const Rect& Camera() const { return camera_; }
    const std::string& PeaceMusic() const { return peaceMusic_; }
    const std::string& FightMusic() const { return fightMusic_; }
    const std::vector<Layer>& Layers() const { return layers_; }
    uint16_t SpriteLayer() const { return spriteLayer_; }
    uint16_t TalkMargin() const { return talkMargin_; }
    const std::vector<Rect>& BlockedAreas() const { return blockedAreas_; }
    const std::vector<Rect>& TriggerAreas() const { return triggerAreas_; }
    const std::vector<LevelExit>& Exits() const { return exits_; }
    std::vector<Sprite>& Sprites() { return sprites_; }
    const std::vector<Sprite>& Sprites() const { return sprites_; }
    const std::vector<uint16_t>& DrawOrder() const { return drawOrder_; }
    const std::vector<MovementPath>& MovementSets() const { return movementSets_; }
    const std::vector<MoveSet>& MoveSets() const { return moveSets_; }
    bool TalkIconShown() const { return talkIconShown_; }
    int16_t TalkIconX() const { return talkIconX_; }
    int16_t TalkIconY() const { return talkIconY_; }

    // The movement test: true when the sprite's walking box touches a
    // blocked area or a visible obstacle (whose name goes to `name`), or
    // leaves the walk area. Unless `silent`, touching an obstacle shows the
    // talk icon over it.
    bool Blocked(const Sprite& sprite, PeopleAccess& people, std::string& name, bool silent);
    // True when the player is within talking reach of a visible person who
    // stands and is not hostile; the name goes to `name` (one with something
    // to say first) and, unless `silent`, the talk icon appears over that
    // person when talking would start something.
    bool TalkCheck(PeopleAccess& people, std::string& name, bool silent);
    // A visible hostile who is not knocked out is in the level.
    bool ThreatCheck(PeopleAccess& people) const;
    // The first exit the player's walking box touches, or null.
    const LevelExit* ExitAt() const;
    // The first trigger area the player's walking box touches, or -1.
    int32_t TriggerAt() const;

private:
    // The child element `name`, or null after reporting it missing.
    const XmlNode* Child(const XmlNode* parent, const char* name) const;
    void ReadLayers(const XmlNode* node);
    void ReadSprites(const XmlNode* node, int16_t entryX, int16_t entryY);
    void ReadAreas(const XmlNode* node, const char* child, std::vector<Rect>& areas);
    void ReadExits(const XmlNode* node);
    void ReadMusic(const XmlNode* node, int32_t mode);
    // Reports a player who starts where it cannot move, and holds the exits
    // when the player arrives inside one.
    // Said at the player's element of `root`, where its start is written.
    void CheckPlayerStart(const XmlNode* root);
    // A move frame of `sprite`, its step taken back when it ran into
    // something.
    void Act(Sprite& sprite, bool fightRows, bool silent, PeopleAccess& people);
    // The player walks as the keys held now say, unless a move, a hit or
    // the story holds it: nothing waits for a key event or key repeat.
    void FollowHeldKeys(Sprite& player, PeopleAccess& people);
    bool TimersHeld() const { return storyShowing_ || away_; }
    // Pauses or resumes the people's fight timers when TimersHeld() changed.
    void HoldTimers(bool wasHeld);
    // Walking straight up or down into a wall a few pixels beside a gap
    // (a doorway, the stairs), the player is eased sideways into it, so a
    // door need not be met to the pixel; walking along a wall eases nothing.
    static constexpr int kDoorwayEase = 16;
    void EaseIntoDoorway(Sprite& player, PeopleAccess& people);
    // The player's walk of this frame, as much of it as is free; an
    // obstacle touched on the way goes to `name`.
    void StepPlayer(Sprite& player, PeopleAccess& people, std::string& name, bool silent);
    // The player may not walk into a hostile: true when the step from
    // `oldX` brings its walking box to overlap a standing hostile's, or
    // nearer one it already overlaps.
    bool Crowds(const Sprite& mover, int16_t oldX, PeopleAccess& people) const;
    // A blow landed on `victim`: the hit pause starts and its burst shows.
    void Landed(const Sprite& victim);
    // How long after a blow gets through no other lands on the player.
    uint32_t GraceMs() const;
    // The player's part of the combat tick.
    void PlayerTick(Sprite& player, int32_t mode, PeopleAccess& people);
    RandomSource& Random() { return random_ != nullptr ? *random_ : standardRandom_; }
    void ShowTalkIcon(const Sprite& over);
    // The talk test's answer for `name`; yes without a test.
    bool Answers(const std::string& name);
    // The talk icon over `over` if it has something to say, else none.
    void OfferTalk(const Sprite& over);
    void UpdateCamera();
    void SortDrawOrder();

    std::string file_;
    std::vector<Layer> layers_;
    uint16_t width_ = 0;
    uint16_t height_ = 0;
    uint16_t spriteLayer_ = 0;
    Rect walkArea_;
    int32_t difficulty_ = 1;
    // How far from a person's walking box the player may talk to them.
    uint16_t talkMargin_ = 0;
    std::vector<Rect> blockedAreas_;
    Rect camera_;
    // -1 when the level has no player.
    int32_t playerIndex_ = -1;
    std::vector<uint16_t> drawOrder_;
    uint16_t tickLimit_ = 0;
    uint16_t tickCounter_ = 0;
    AttackInput attackInput_;
    std::vector<LevelExit> exits_;
    std::string peaceMusic_;
    std::string fightMusic_;
    std::vector<Rect> triggerAreas_;
    bool mapFlag_ = true;
    bool mapAllowed_ = true;
    bool playerDown_ = false;
    bool playerDownShown_ = false;
    int16_t talkIconX_ = 0;
    int16_t talkIconY_ = 0;
    bool talkIconShown_ = false;
    bool exitHold_ = false;
    bool mapExitHold_ = false;
    bool threat_ = false;
    bool storyShowing_ = false;
    bool away_ = false;
    bool controlsLive_ = false;
    bool exitArrowsShown_ = true;
    int hitPause_ = 0;
    // The middle of the burst, in level coordinates.
    int16_t flashX_ = 0;
    int16_t flashY_ = 0;
    // The blow was caught on a guard, which shows otherwise than one that
    // lands.
    bool flashGuard_ = false;
    // Since the player was last hit, for the blink that shows it.
    Timer playerHit_;
    std::vector<MoveSet> moveSets_;
    bool allowSwitch_ = true;
    std::vector<MovementPath> movementSets_;
    std::vector<Sprite> sprites_;
    SystemRandom standardRandom_;
    RandomSource* random_ = nullptr;
    TalkTest* talkTest_ = nullptr;
};
