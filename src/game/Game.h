#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "engine/Timer.h"
#include "game/ContentIndex.h"
#include "game/ContentWatch.h"
#include "game/LevelCatalogue.h"
#include "game/Observable.h"
#include "game/Recovery.h"
#include "game/ReloadOverlay.h"
#include "game/WornSheets.h"
#include "screens/BacklogScreen.h"
#include "screens/Hud.h"
#include "screens/Inventory.h"
#include "screens/LevelFade.h"
#include "screens/MapScreen.h"
#include "story/EventManager.h"
#include "story/GameCommand.h"
#include "story/Journal.h"
#include "story/People.h"
#include "story/StoryTalkTest.h"
#include "story/StoryVariables.h"
#include "world/Level.h"

// One game being played: the level the player is in, the people and the
// story variables, the sub-screens over the level, and the requests of the
// narrative carried out between frames.
class SavedGame;

class Game : public GameState, public Observable {
public:
    // Sub-screens.
    static constexpr int32_t kPlay = 0, kMap = 1, kPause = 2, kJournal = 3, kInventory = 4,
                             kGameOver = 5, kLoadBrowser = 6, kBacklog = 7, kQuickLoad = 8;
    // Game modes.
    static constexpr int32_t kTalk = 0, kFight = 1;

    // What a game hands on to the parts that keep the player's things: an
    // item of the item list given to the player, and a save written under a
    // name (true when it was written).
    struct Outlets {
        std::function<void(const std::string& itemList, const std::string& item)> giveItem;
        std::function<bool(const std::string& name)> save;
    };

    // A new game with the content index in use and the player's chosen look.
    // An empty item outlet gives items to the game's own inventory; an empty
    // save outlet saves with Save.
    explicit Game(Outlets outlets = {}, int32_t difficulty = 1);
    // The game of a saved-game file. One that cannot be read leaves no game
    // to play: the first update goes back to the main menu.
    Game(const std::string& savePath, Outlets outlets);
    ~Game() override;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    void HandleEvent(const SDL_Event& event, bool& change, StateId& next) override;
    void Update(bool& change, StateId& next) override;
    void Draw() override;
    // The saved game picked in the game's own load browser, or the word for
    // the main menu when there was no game to play.
    void HandOff(StateHandoff& handoff) const override;

    // Moves the player to level `id` at (x, y), or to the level's own start
    // when either is -1. An id the catalogue lacks is reported and changes
    // nothing. False when the player did not arrive there.
    bool ChangeLevel(const std::string& id, int16_t x, int16_t y);
    // Carries out the pending commands in order and empties the list; true
    // when one of them asks to quit to the main menu.
    bool RunCommands();
    void QuitToMainMenu(bool& change, StateId& next);
    // Writes the game to the save folder under `name`, made when missing,
    // replacing any earlier save of that name only once the new one is
    // whole. Tells the player on screen whether it worked; a failure is on
    // stderr too. Saving never changes the game.
    bool Save(const std::string& name);
    // Finds the item `id` in the item list and puts it into the inventory,
    // raising the new-item marker; false, said on stderr, when the list has
    // no such item or the inventory no room for it.
    bool GiveItem(const std::string& itemList, const std::string& id);

    // The narrative's requests waiting for RunCommands.
    std::vector<GameCommand>& Commands() { return commands_; }
    People& GetPeople() { return story_.GetPeople(); }
    StoryVariables& Variables() { return story_.Variables(); }
    EventManager& Story() { return story_; }
    const EventManager& Story() const { return story_; }
    ::Level& GetLevel() { return level_; }
    Journal& GetJournal() { return journal_; }
    Inventory& GetInventory() { return inventory_; }
    MapScreen& Map() { return map_; }
    // The player's person, whose stats the equipment changes.
    ::Person& Player() { return story_.GetPeople()[level_.PlayerName()]; }

    // What scripted play and tests may read.
    std::optional<std::string> SubScreen() const override;
    std::optional<std::string> Level() const override;
    std::optional<std::string> Pack() const override;
    std::optional<ObservedPoint> PlayerPosition() const override;
    std::optional<int32_t> Mode() const override { return mode_; }
    std::optional<bool> PlayerReady() const override;
    std::optional<int32_t> Music() const override;
    std::optional<int32_t> MeterShown() const override;
    std::optional<bool> Variable(const std::string& name) const override;
    std::optional<int32_t> Person(const std::string& name, PersonField field) const override;
    std::optional<int32_t> QuestEntries(const std::string& title) const override;
    std::optional<int32_t> ItemCount(const std::string& name) const override;
    std::optional<int32_t> Difficulty() const override { return difficulty_; }
    std::optional<int32_t> BacklogLines() const override;
    std::optional<bool> BacklogHas(const std::string& speaker,
                                   const std::string& part) const override;

    // The knock-out: the game-over screen with a quote drawn by chance.
    void EnterGameOver();
    const Hud& GetHud() const { return hud_; }
    Hud& GetHud() { return hud_; }
    // The health the heads-up display shows: the player's current health,
    // 0 when the player has no person.
    int32_t PlayerHealth() const;
    // The opponent the heads-up display shows in a fight: the nearest
    // hostile still standing in the level; none when nobody threatens.
    std::optional<HudFoe> Foe() const;
    // What the player calls the level being played.
    std::string CurrentPlaceName() const;
    // The name the save box offers: the place and the time of day.
    std::string ReadySaveName() const;

    // Whether there is a game to play: false when its content is missing.
    bool Ready() const { return ready_; }
    int32_t Screen() const { return screen_; }
    const std::string& CurrentLevel() const { return currentLevel_; }
    const ::Level& GetLevel() const { return level_; }
    // The person the player addressed (touched and pressed the activate key
    // at in talk mode) in the last update, handed on to the narrative; empty
    // when none.
    const std::string& Addressed() const { return handedOn_; }
    // Play time in milliseconds; it stops growing at the largest the clock
    // can hold rather than wrapping round.
    uint32_t PlayTime() const;
    // Whether the next autosave goes under the second name.
    bool AutosaveToggle() const { return autosaveToggle_; }
    const ContentIndex& Content() const { return content_; }
    // The content index this game was built from: the pack in use, or the
    // one a loaded save belongs to.
    const std::string& ContentPath() const { return contentPath_; }
    // What the game tells the player about the last save, while on show.
    const std::string& Notice() const { return notice_; }

    // With the developer setting on: reads the level, the story's files, the
    // people and the level's pictures again from disk, keeping where the
    // player is and everything the player has done, and shows what the
    // loaders found on the overlay. A part whose files have errors stays as
    // it was. F5 asks for it; so does any watched file that changes.
    void ReloadContent();
    const ReloadOverlay& Overlay() const { return overlay_; }

private:
    // Each sub-screen drives the parts of the game it shows.
    friend struct GameScreen;
    friend struct ContentReload;

    // How a game begins: new, or from the saved game at `path`.
    struct Beginning {
        bool fromSave = false;
        std::string path;
        int32_t difficulty = 1;
    };
    Game(Beginning beginning, Outlets outlets);
    // Loads what the beginning needs; false when there is no game to play.
    bool Begin(const Beginning& beginning);

    // Reads the content index and everything it names; false when the game
    // has nothing to play (the reason is already on stderr).
    bool LoadContent(const std::string& path);
    // The player's look, from the paths the customisation chose.
    void ReloadPlayerImages() const;
    // What the player wears, drawn on its figure in this level.
    void DressPlayer();
    // The player's input to the level, with no event on show.
    void HandlePlay(const SDL_Event& event);
    // One frame of the level and the story.
    void UpdatePlay(bool& change, StateId& next);
    // The backlog, quick save and quick load keys during play, also while
    // the story shows something; true when the event was one of them.
    bool HandleShortcut(const SDL_Event& event);
    // Why a quick save or load cannot be made now, or empty when it can: the
    // pause menu's rule, which only opens while the player is up and the
    // story asks nothing.
    std::string QuickRefusal() const;
    // Where an exit or the story sends the player: level `id` at (x, y), or
    // the map when the id is "Map".
    void Travel(const std::string& id, int16_t x, int16_t y);
    // Stops the player and shows sub-screen `screen`.
    void OpenScreen(int32_t screen);
    void Autosave();
    // An event that takes the player's keys is showing: anything but a
    // pop-up or a silent event.
    bool StoryHoldsPlayer() const;
    // An event that takes the screen is showing: the display gives way.
    bool StoryHidesHud() const;
    // Knocked out, falling, or out of health: bound for the game-over screen.
    bool PlayerIsDown() const;
    // One step of the story, with the person the player addressed, if any.
    void UpdateStory(const std::string& addressed);
    // Reads a saved game over the freshly loaded content; false when there
    // is no game in it to play (the reason is on stderr).
    bool LoadSaved(const SavedGame& saved, const std::string& path);
    void StartPlayClock(uint32_t offset);
    void SetDifficulty(int32_t difficulty);
    // Shows `text` for `ms` (0: the moment a word about a save takes).
    void Notify(const std::string& text, uint32_t ms = 0);
    // The first fight of a game says how fights are won.
    void HintFirstFight();
    // Remembers the files of the content and the current level as they are
    // now, when the developer setting is on.
    void WatchContent();
    // Once a second of play, with the developer setting on: reloads when a
    // watched file has changed.
    void PollContent();

    Outlets outlets_;
    bool ready_ = false;
    // Why there is no game, for the main menu.
    std::string failure_;
    // 0 Easy to 3 Insane; a saved game brings its own.
    int32_t difficulty_ = 1;
    // The saved game picked in the load browser.
    std::string pickedSave_;
    bool quitting_ = false;
    int32_t screen_ = kPlay;
    ::Level level_;
    std::vector<GameCommand> commands_;
    LevelCatalogue levels_;
    ContentIndex content_;
    std::string contentPath_;
    int32_t mode_ = kTalk;
    bool interactPressed_ = false;
    int32_t triggerIndex_ = -1;
    // The story: its events, the people and the story variables.
    EventManager story_;
    std::string currentLevel_;
    std::string addressed_;
    std::string handedOn_;
    Timer playClock_;
    uint32_t playOffset_ = 0;
    bool autosaveToggle_ = false;
    // A word to the player about the last save, shown for a moment.
    std::string notice_;
    Timer noticeClock_;
    uint32_t noticeMs_ = 0;
    bool fightHinted_ = false;
    LevelFade fade_;
    // The story's own end was reached (not a quit by the player).
    bool storyEnded_ = false;
    // Frames played since the game was last saved or loaded: past a few
    // seconds' worth quitting loses something, and the pause menu asks.
    static constexpr uint32_t kUnsavedFrames = 180;
    uint32_t unsavedFrames_ = 0;
    Recovery recovery_;
    // Gives back the player's breath between fights.
    void Recover();
    bool PlayedSinceSave() const { return unsavedFrames_ >= kUnsavedFrames; }

    Hud hud_;
    MapScreen map_;
    Journal journal_;
    Inventory inventory_;
    ContentWatch watch_;
    Timer watchClock_;
    ReloadOverlay overlay_;
    BacklogScreen backlogScreen_;
    // Where leaving the load browser goes back to: the pause menu or the
    // game-over screen, whichever opened it.
    int32_t loadReturn_ = kGameOver;
    // The pictures of what the player wears, over the figure.
    WornSheets worn_;
    // The level asks it who has something to say.
    StoryTalkTest talkTest_{story_, &inventory_, currentLevel_, triggerIndex_};
};
