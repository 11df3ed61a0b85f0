#include "game/Game.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>
#include <optional>
#include <utility>

#include "core/ContentPack.h"
#include "core/DeveloperSettings.h"
#include "core/DisplaySettings.h"
#include "core/LanguageSetting.h"
#include "core/LoadingScreen.h"
#include "core/ResourcePaths.h"
#include "engine/AudioPlayer.h"
#include "engine/Complaint.h"
#include "engine/ImageCache.h"
#include "engine/Input.h"
#include "engine/InputEvent.h"
#include "engine/MousePosition.h"
#include "engine/Placeholders.h"
#include "engine/TextCache.h"
#include "engine/Translation.h"
#include "game/ContentReload.h"
#include "game/GameScreen.h"
#include "game/SavedGame.h"
#include "story/StoryFlags.h"
#include "story/VariableVisibility.h"

namespace {

// How long the word about a save stays on screen.
constexpr uint32_t kNoticeMs = 2500;
// How long the word on how to fight stays: long enough to read twice while
// the first foe closes in.
constexpr uint32_t kFightHintMs = 8000;
// Where a notice ("Game saved") is centred: below the opponent's name and
// health bar, which hold the top of the screen in a fight.
constexpr int16_t kNoticeY = 88;
// How often, in play time, the files of the content are looked at for
// changes: a writer's save shows within a second.
constexpr uint32_t kWatchMs = 1000;

}  // namespace

Game::Game(Outlets outlets, int32_t difficulty)
    : Game(Beginning{false, "", difficulty}, std::move(outlets)) {}

Game::Game(const std::string& savePath, Outlets outlets)
    : Game(Beginning{true, savePath}, std::move(outlets)) {}

Game::Game(Beginning beginning, Outlets outlets) : outlets_(std::move(outlets)) {
    if (!outlets_.save) outlets_.save = [this](const std::string& name) { return Save(name); };
    if (!outlets_.giveItem) {
        outlets_.giveItem = [this](const std::string& itemList, const std::string& item) {
            GiveItem(itemList, item);
        };
    }
    SetDifficulty(beginning.difficulty);
    level_.SetTalkTest(&talkTest_);
    ready_ = Begin(beginning);
    // The reason is on stderr; the player, back in the main menu, is at
    // least told that the click was heard.
    if (!ready_ && failure_.empty()) {
        failure_ = beginning.fromSave ? Tr("That saved game could not be loaded")
                                      : Tr("The game could not be started");
    }
}

void Game::HandOff(StateHandoff& handoff) const {
    handoff.menuNotice = failure_;
    handoff.savePath = pickedSave_;
    handoff.difficulty = difficulty_;
    handoff.rollCredits = storyEnded_;
}

void Game::SetDifficulty(int32_t difficulty) {
    difficulty_ = difficulty;
    level_.SetDifficulty(difficulty);
    story_.SetDifficulty(difficulty);
}

bool Game::Begin(const Beginning& beginning) {
    SavedGame saved;
    contentPath_ = gResourcePaths.modCurrent;
    if (beginning.fromSave) {
        if (!saved.Load(beginning.path)) {
            Complaint(std::string(), "save-unloadable")
                << "Couldn't load the saved game \"" << beginning.path
                << "\": back to the main menu";
            return false;
        }
        // A save belongs to the story it was played in: loaded into another
        // pack it would mix the two. Older saves do not say, and load into
        // the pack in use as they always have. The player's own choice of
        // pack stays as it is: this game plays the save's, the next new one
        // the chosen one.
        const SaveHeader& header = saved.Header();
        if (!header.pack.empty() && !SamePack(header.pack, contentPath_)) {
            const std::optional<std::string> pack = PackToPlay(header.pack, header.packName);
            if (!pack) {
                Complaint(beginning.path, "save-pack-missing")
                    << beginning.path << ": needs the content pack " << header.pack
                    << ", which is not installed";
                failure_ = Fill(Tr("That saved game needs the pack \"{pack}\""),
                                {{"pack", PackLabel(header.pack, header.packName)}});
                return false;
            }
            contentPath_ = *pack;
        }
    }
    if (!LoadContent(contentPath_)) return false;
    if (beginning.fromSave) return LoadSaved(saved, beginning.path);
    // The look first: the player's sprite takes its size from its sheet.
    ReloadPlayerImages();
    if (levels_.count(content_.startLevel) == 0) {
        Complaint(std::string(), "no-start-level")
            << "Couldn't start a game: the start level \"" << content_.startLevel << "\" of "
            << contentPath_ << " is not in " << content_.levelList;
        return false;
    }
    if (!ChangeLevel(content_.startLevel, -1, -1)) return false;
    StartPlayClock(0);
    return true;
}

Game::~Game() = default;

bool Game::LoadContent(const std::string& path) {
    gLoadingScreen.DrawFrame();
    currentLevel_.clear();
    addressed_.clear();
    handedOn_.clear();
    interactPressed_ = false;
    mode_ = kTalk;
    screen_ = kPlay;
    triggerIndex_ = -1;
    autosaveToggle_ = false;
    story_.Reset();
    story_.GetPeople().Clear();
    story_.Variables().Clear();
    journal_.Clear();
    story_.backlog.Clear();
    // What was new in the last game is nothing to look at in this one.
    gNewItemFlag = false;
    gNewObjectiveFlag = false;
    gLoadingScreen.DrawFrame();

    content_ = ContentIndex{};
    if (!content_.Load(path)) {
        Complaint(std::string(), "no-content-index")
            << "Couldn't start a game: no content index in " << path;
        return false;
    }
    // The pack's own words are translated beside it, the rest by the game.
    gTranslation.SetPackFolder(PackTranslationFolder(path));
    if (!LoadLevelCatalogue(content_.levelList, levels_)) {
        Complaint(std::string(), "no-level-catalogue")
            << "Couldn't start a game: " << path << " names no level catalogue that loads";
        return false;
    }
    gLoadingScreen.DrawFrame();
    level_.LoadMoveSets(content_.moves);
    level_.LoadMovementSets(content_.movementList);
    gLoadingScreen.DrawFrame();
    story_.Load(content_.eventList, content_.dialogLayout, content_.people,
                content_.conversationLayout, content_.sentences);
    gLoadingScreen.DrawFrame();
    hud_.Load(content_.hudLayout);
    map_.Load(content_.mapLayout);
    journal_.Load(content_.journalLayout);
    inventory_.Load(content_.inventoryLayout);
    gLoadingScreen.DrawFrame();
    return true;
}

bool Game::LoadSaved(const SavedGame& saved, const std::string& path) {
    SetDifficulty(saved.Header().difficulty);
    saved.ReadPlayerLook();
    ReloadPlayerImages();
    // The story before the level: the level shows people by the story's
    // variables.
    story_.LoadSave(saved.Root());
    journal_.LoadSave(saved.Root());
    inventory_.LoadSave(saved.Root());
    WornSheets::Recall(inventory_.equipment.slots, content_.itemList);
    WornSheets::Recall(inventory_.storage.slots, content_.itemList);
    story_.backlog.LoadSave(saved.Root());
    std::string level = saved.Header().level;
    if (levels_.count(level) == 0) {
        // The story is worth more than the place: start it over where a new
        // game starts.
        Complaint(path, "saved-level-unknown")
            << path << ": the saved level \"" << level << "\" is not in " << content_.levelList
            << "; starting at \"" << content_.startLevel << "\"";
        level = content_.startLevel;
    }
    if (!ChangeLevel(level, -1, -1)) return false;
    // Back where the player stood, so a scene the story resumes is where it
    // was left; a place the level no longer lets the player stand on gives
    // the level's start.
    const SavedPlace place = saved.Place();
    if (place.known && level == saved.Header().level &&
        !level_.PlacePlayer(place.x, place.y, place.facing, story_.GetPeople())) {
        Complaint(path, "saved-place-blocked")
            << path << ": the player cannot stand at " << place.x << ", " << place.y << " in \""
            << level << "\"; starting at the level's start";
    }
    StartPlayClock(saved.Header().playTime);
    return true;
}

std::string Game::ReadySaveName() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char clock[16] = "";
    // A full stop between hours and minutes: a save's name is a file's, and
    // takes no colon.
    if (localtime_r(&now, &local) != nullptr) std::strftime(clock, sizeof clock, "%H.%M", &local);
    return Tr(CurrentPlaceName()) + " " + clock;
}

std::string Game::CurrentPlaceName() const {
    const auto level = levels_.find(currentLevel_);
    return PlaceName(currentLevel_, level != levels_.end() ? level->second.title : "");
}

bool Game::Save(const std::string& name) {
    SaveHeader header;
    header.level = currentLevel_;
    header.difficulty = difficulty_;
    header.playTime = PlayTime();
    header.pack = contentPath_;
    header.packName = content_.name;
    header.place = CurrentPlaceName();
    // The load screen names these as the player knows them, not by file.
    if (name == content_.quickSave) {
        header.kind = "quick";
    } else if (name == content_.autosave1 || name == content_.autosave2) {
        header.kind = "auto";
    }
    SavedPlace place;
    if (const Sprite* player = level_.Player(); player != nullptr) {
        place = SavedPlace{true, player->x, player->y, player->facing};
    }
    const bool written = SavedGame::Write(SavedGame::PathOf(name), header,
                                          [this, &place](XmlWriter& writer, XmlNode* root) {
                                              SavedGame::WritePlace(writer, root, place);
                                              story_.Save(writer, root);
                                              journal_.Save(writer, root);
                                              inventory_.Save(writer, root);
                                              story_.backlog.Save(writer, root);
                                          });
    if (written) unsavedFrames_ = 0;
    if (!written)
        Complaint(std::string(), "save-unwritten")
            << "Could not save the game as \"" << name << "\"";
    // An autosave names itself: the word showing after walking into a new
    // place would otherwise read as the last manual save's notice again.
    if (!written) {
        Notify(Tr("Could not save"));
    } else {
        Notify(header.kind == "auto" ? Tr("Autosaved") : Tr("Game saved"));
    }
    return written;
}

void Game::StartPlayClock(uint32_t offset) {
    unsavedFrames_ = 0;
    playOffset_ = offset;
    playClock_.Start();
}

uint32_t Game::PlayTime() const {
    const uint64_t total = uint64_t{playOffset_} + playClock_.GetTicks();
    constexpr uint64_t kMost = std::numeric_limits<uint32_t>::max();
    return static_cast<uint32_t>(total < kMost ? total : kMost);
}

void Game::Notify(const std::string& text, uint32_t ms) {
    notice_ = text;
    noticeMs_ = ms != 0 ? ms : kNoticeMs;
    noticeClock_.Start();
}

void Game::HintFirstFight() {
    if (fightHinted_ || !level_.Threat() || story_.IsBusy()) return;
    fightHinted_ = true;
    // The buttons of the device in the player's hands.
    Notify(Fill(Tr("Watch for the wind-up: step back, then strike with {punch} and {kick} "
                   "while the foe stands open"),
                {{"punch", gInput.ControlName(InputAction::kPunch)},
                 {"kick", gInput.ControlName(InputAction::kKick)}}),
           kFightHintMs);
}

void Game::ReloadPlayerImages() const {
    const int slot = ImageCache::kCommonSlot;
    gImageCache.ReloadImage(slot, "player", gPlayerImagePaths.normal);
    gImageCache.ReloadImage(slot, "player_f", gPlayerImagePaths.face);
    // The other looks are for stories that turn to them, if any: a sheet
    // is 5 MB of texture memory, decoded when first drawn.
    gImageCache.ReloadImageLater(slot, "player_d", gPlayerImagePaths.digital);
    gImageCache.ReloadImageLater(slot, "player_y", gPlayerImagePaths.young);
    gImageCache.ReloadImageLater(slot, "player_yf", gPlayerImagePaths.face_y);
}

bool Game::ChangeLevel(const std::string& id, int16_t x, int16_t y) {
    const auto found = levels_.find(id);
    if (found == levels_.end()) {
        Complaint(std::string(), "no-such-level")
            << "No level \"" << id << "\" in " << content_.levelList;
        return false;
    }
    gImageCache.LoadImageList(true, ImageCache::kScreenSlot, found->second.images);
    if (level_.Load(found->second.layout, mode_, VariableVisibility(story_.Variables()), x, y)) {
        currentLevel_ = id;
        DressPlayer();
        WatchContent();
        fade_.Start();
        // A full-screen picture not to hold while the level plays: the next
        // load reads it again.
        gLoadingScreen.FreeAll();
        return true;
    }
    // A level file that does not load leaves an empty level: rather than
    // leave the player in nothing, go back where the player came from.
    const std::string previous = currentLevel_;
    if (previous.empty() || previous == id) {
        Complaint(std::string(), "level-unloadable")
            << "Couldn't load level \"" << id << "\" from " << found->second.layout;
        return false;
    }
    Complaint(std::string(), "level-unloadable-stay")
        << "Couldn't load level \"" << id << "\" from " << found->second.layout << "; staying in \""
        << previous << "\"";
    currentLevel_.clear();
    if (!ChangeLevel(previous, -1, -1)) ready_ = false;
    return false;
}

void Game::DressPlayer() {
    if (Sprite* player = level_.Player(); player != nullptr) {
        worn_.Dress(*player, inventory_.equipment.slots, gPlayerImagePaths.normal);
    }
}

void Game::WatchContent() {
    if (!gDeveloperSettings.reload) return;
    const auto found = levels_.find(currentLevel_);
    const std::string layout = found != levels_.end() ? found->second.layout : "";
    const std::string images = found != levels_.end() ? found->second.images : "";
    const ContentIndex& c = content_;
    watch_.Watch(ContentWatch::FilesOf(contentPath_,
                                       {c.levelList, c.eventList, c.people, c.dialogLayout,
                                        c.conversationLayout, c.sentences, layout, images},
                                       c.eventList, c.people, images));
    watchClock_.Start();
}

void Game::PollContent() {
    if (!gDeveloperSettings.reload || watchClock_.GetTicks() < kWatchMs) return;
    watchClock_.Start();
    if (watch_.Changed()) ReloadContent();
}

void Game::ReloadContent() {
    const ContentReload::Result result = ContentReload::Run(*this);
    const size_t count = result.problems.size();
    overlay_.Show(count == 0 ? "Reloaded from disk"
                             : "Reloaded from disk: " + std::to_string(count) +
                                   (count == 1 ? " problem" : " problems"),
                  result.problems, result.kept);
    WatchContent();
}

void Game::Travel(const std::string& id, int16_t x, int16_t y) {
    if (id == "Map") {
        OpenScreen(kMap);
    } else {
        ChangeLevel(id, x, y);
    }
}

void Game::QuitToMainMenu(bool& change, StateId& next) {
    change = true;
    next = kStateMainMenu;
    quitting_ = true;
    gImageCache.LoadImageList(true, ImageCache::kScreenSlot, gResourcePaths.mainMenuImages);
}

std::optional<std::string> Game::SubScreen() const {
    const GameScreen* screen = GameScreen::Of(screen_);
    if (!ready_ || screen == nullptr) return std::nullopt;
    return screen->name(*this);
}

std::optional<std::string> Game::Level() const {
    if (currentLevel_.empty()) return std::nullopt;
    return currentLevel_;
}

std::optional<std::string> Game::Pack() const {
    if (!ready_) return std::nullopt;
    return PackId(contentPath_);
}

std::optional<ObservedPoint> Game::PlayerPosition() const {
    const Sprite* player = level_.Player();
    if (player == nullptr) return std::nullopt;
    return ObservedPoint{player->x, player->y};
}

std::optional<bool> Game::PlayerReady() const {
    const Sprite* player = level_.Player();
    if (player == nullptr) return std::nullopt;
    return !level_.PlayerDown() && player->Ready();
}

std::optional<int32_t> Game::Music() const { return gAudioPlayer.askedSlot; }

std::optional<int32_t> Game::MeterShown() const {
    const Event* shown = story_.ShownEvent();
    if (shown == nullptr || shown->type != EventType::kTalk ||
        !story_.conversation.meter.Loaded()) {
        return std::nullopt;
    }
    return story_.conversation.meter.Shown();
}

std::optional<bool> Game::Variable(const std::string& name) const {
    return story_.Variables().IsSet(name);
}

std::optional<int32_t> Game::Person(const std::string& name, PersonField field) const {
    const ::Person* person = story_.GetPeople().Find(name);
    if (person == nullptr) return std::nullopt;
    switch (field) {
        case PersonField::kOpinion:
            return person->opinion.number;
        case PersonField::kType:
            return person->type;
        case PersonField::kState:
            return person->state;
        case PersonField::kHealth:
            return person->StatNumber(kHealth, kCurrent);
        case PersonField::kX:
        case PersonField::kY:
        case PersonField::kWindup:
        case PersonField::kOpen: {
            const Sprite* sprite = level_.FindSprite(name);
            if (sprite == nullptr) return std::nullopt;
            if (field == PersonField::kWindup) return sprite->visible && sprite->WindingUp();
            if (field == PersonField::kOpen) return sprite->visible && sprite->Recovering();
            return field == PersonField::kX ? sprite->x : sprite->y;
        }
        case PersonField::kReach:
        case PersonField::kSide: {
            const Sprite* player = level_.Player();
            const Sprite* other = level_.FindSprite(name);
            if (player == nullptr || other == nullptr || other == player) return 0;
            if (field == PersonField::kReach) return other->visible && player->InReach(*other);
            const int mine = player->x + player->baseBox.x + player->baseBox.w / 2;
            const int theirs = other->x + other->baseBox.x + other->baseBox.w / 2;
            return theirs < mine ? -1 : 1;
        }
    }
    return std::nullopt;
}

std::optional<int32_t> Game::QuestEntries(const std::string& title) const {
    const Quest* quest = journal_.Find(title);
    return quest == nullptr ? 0 : static_cast<int32_t>(quest->entries.size());
}

std::optional<int32_t> Game::BacklogLines() const {
    return static_cast<int32_t>(story_.backlog.Lines().size());
}

std::optional<bool> Game::BacklogHas(const std::string& speaker, const std::string& part) const {
    return story_.backlog.Has(speaker, part);
}

std::optional<int32_t> Game::ItemCount(const std::string& name) const {
    return static_cast<int32_t>(inventory_.Count(name));
}

bool Game::GiveItem(const std::string& itemList, const std::string& id) {
    const std::optional<Item> item = FindItem(itemList, id);
    if (!item) {
        Complaint(std::string(), "no-such-item")
            << "No item \"" << id << "\" in " << itemList << ": nothing is given";
        return false;
    }
    if (!inventory_.AddItem(*item)) return false;
    gNewItemFlag = true;
    return true;
}

bool Game::PlayerIsDown() const {
    if (level_.PlayerDown()) return true;
    const ::Person* person = story_.GetPeople().Find(level_.PlayerName());
    return person != nullptr &&
           (person->state == kKnockedOut ||
            (person->StatNumber(kHealth, kFull) > 0 && person->StatNumber(kHealth, kCurrent) <= 0));
}

void Game::Autosave() {
    // A knocked-out player, or one whose health has just run out, is about
    // to see the game-over screen: saving now would put a lost fight over a
    // good autosave, and loading it would only knock the player out again.
    if (PlayerIsDown()) return;
    const std::string& name = autosaveToggle_ ? content_.autosave2 : content_.autosave1;
    // The next autosave takes the other name only once this one is written,
    // so a failed write never costs the older good one.
    if (outlets_.save(name)) autosaveToggle_ = !autosaveToggle_;
}

bool Game::RunCommands() {
    std::vector<GameCommand> commands;
    commands.swap(commands_);
    bool autosave = false;
    for (const GameCommand& command : commands) {
        switch (command.type) {
            case GameCommand::kChangeLevel:
                Travel(command.name, command.x, command.y);
                break;
            case GameCommand::kMoveSprite:
                level_.SetSpritePath(command.name, command.x);
                break;
            case GameCommand::kHealth:
                story_.ChangeHealth(command.x, command.name);
                break;
            case GameCommand::kGiveItem:
                outlets_.giveItem(content_.itemList, command.name);
                break;
            case GameCommand::kSave:
                autosave = true;
                break;
            case GameCommand::kVariables:
                level_.RefreshVisibility(VariableVisibility(story_.Variables()));
                break;
            case GameCommand::kMode: {
                // The music follows the mode, as it does for the mode key.
                const int32_t mode = command.name == "fight" ? kFight : kTalk;
                if (mode != mode_) gAudioPlayer.FadeInMusic(mode);
                // A fight the story starts is saved first, so a knock-out
                // costs the fight and no more.
                if (mode == kFight && mode_ != kFight) autosave = true;
                mode_ = mode;
                break;
            }
            case GameCommand::kQuit:
                storyEnded_ = true;
                return true;
            default:
                Complaint(std::string(), "unknown-command")
                    << "Unknown game command " << command.type;
                break;
        }
    }
    if (autosave) Autosave();
    return false;
}

void Game::OpenScreen(int32_t screen) {
    // The player stops: the keys let go on another screen never reach the
    // level, which would otherwise walk on after play resumes.
    if (Sprite* player = level_.Player(); player != nullptr) {
        player->dx = 0;
        player->dy = 0;
    }
    if (const GameScreen* shown = GameScreen::Of(screen); shown != nullptr) shown->open(*this);
    // A word about play belongs over the level: left on, a save's word lies
    // across the title of the screen that opens and has had its moment. A
    // longer one (how fights are won) waits for play to come back.
    if (noticeMs_ <= kNoticeMs) notice_.clear();
    screen_ = screen;
}

void Game::EnterGameOver() {
    OpenScreen(kGameOver);
    hud_.gameOver.PickQuote();
}

void Game::Recover() {
    ::Person* person = story_.GetPeople().Find(level_.PlayerName());
    if (person == nullptr) return;
    const int32_t health = person->StatNumber(kHealth, kCurrent);
    const bool calm = !level_.Threat() && !level_.PlayerDown() && !story_.IsBusy() && health > 0 &&
                      health < person->StatNumber(kHealth, kFull);
    const int32_t given = recovery_.Step(calm, difficulty_, gDisplaySettings.framesPerSecond);
    if (given > 0) person->ChangeStat(kHealth, kCurrent, given);
}

int32_t Game::PlayerHealth() const {
    const ::Person* person = story_.GetPeople().Find(level_.PlayerName());
    return person != nullptr ? person->StatNumber(kHealth, kCurrent) : 0;
}

std::optional<HudFoe> Game::Foe() const {
    const Sprite* player = level_.Player();
    if (player == nullptr || !level_.Threat()) return std::nullopt;
    const People& people = story_.GetPeople();
    const ::Person* nearest = nullptr;
    int32_t nearestDistance = 0;
    for (const Sprite& sprite : level_.Sprites()) {
        if (!sprite.visible || &sprite == player) continue;
        const ::Person* person = people.Find(sprite.name);
        if (person == nullptr || person->type != kHostile || person->state == kKnockedOut) {
            continue;
        }
        const int32_t distance = std::abs(sprite.x - player->x) + std::abs(sprite.y - player->y);
        if (nearest == nullptr || distance < nearestDistance) {
            nearest = person;
            nearestDistance = distance;
        }
    }
    if (nearest == nullptr) return std::nullopt;
    return HudFoe{nearest->name, nearest->StatNumber(kHealth, kCurrent),
                  nearest->StatNumber(kHealth, kFull)};
}

void Game::Update(bool& change, StateId& next) {
    if (quitting_) return;
    if (!ready_) {
        // Nothing to play: the reason is on stderr already.
        QuitToMainMenu(change, next);
        return;
    }
    if (screen_ == kPlay) PollContent();
    level_.SetAway(screen_ != kPlay);
    if (const GameScreen* screen = GameScreen::Of(screen_); screen != nullptr) {
        screen->update(*this, change, next);
    }
    addressed_.clear();
}

void Game::UpdatePlay(bool& change, StateId& next) {
    // A few seconds of play is worth asking about; the frames between a
    // save and quitting are not.
    if (unsavedFrames_ < kUnsavedFrames) ++unsavedFrames_;
    DressPlayer();
    level_.SetStoryShowing(story_.IsBusy(), !StoryHoldsPlayer());
    const LevelUpdateResult result = level_.Update(story_.GetPeople(), mode_, triggerIndex_);
    HintFirstFight();
    Recover();
    switch (result.kind) {
        case LevelUpdateResult::kInteraction:
            addressed_ = result.name;
            break;
        case LevelUpdateResult::kExit:
            Travel(result.name, result.entryX, result.entryY);
            break;
        case LevelUpdateResult::kGameOver:
            // The frame ends here: nothing of the story may run for a
            // player who has just been knocked out.
            EnterGameOver();
            addressed_.clear();
            return;
        default:
            break;
    }
    if (level_.PlayerDown()) {
        // The player is knocked out and game over is on its way: no event,
        // command or autosave may run for a lost fight, not even in the
        // frame of the knock-out.
        commands_.clear();
        addressed_.clear();
        interactPressed_ = false;
        return;
    }
    handedOn_ = interactPressed_ ? addressed_ : std::string();
    interactPressed_ = false;
    UpdateStory(handedOn_);
    // A level that failed to load on the way leaves nothing to play.
    if (RunCommands() || !ready_) {
        QuitToMainMenu(change, next);
    } else if (StoryHoldsPlayer()) {
        // While the story asks something of the player it stands still.
        if (Sprite* player = level_.Player(); player != nullptr) {
            player->dx = 0;
            player->dy = 0;
        }
    }
}

namespace {

// A pop-up (a cry from the crowd) or a silent event asks nothing of the
// player: the keys, and the screen's corners, stay the player's.
bool AsksNothing(const Event& shown) {
    return shown.type == EventType::kPopup || shown.type == EventType::kSilent;
}

}  // namespace

bool Game::StoryHoldsPlayer() const {
    const Event* shown = story_.ShownEvent();
    return story_.IsBusy() && (shown == nullptr || !AsksNothing(*shown));
}

bool Game::StoryHidesHud() const {
    const Event* shown = story_.ShownEvent();
    return shown != nullptr && !AsksNothing(*shown);
}

void Game::UpdateStory(const std::string& addressed) {
    UpdateContext context{addressed, currentLevel_, &journal_, &inventory_,
                          commands_, triggerIndex_, &level_};
    story_.Update(context);
}

std::string Game::QuickRefusal() const {
    if (PlayerIsDown()) return Tr("Can't save or load while you are down");
    if (StoryHoldsPlayer()) return Tr("Can't save or load while someone waits for you");
    return std::string();
}

bool Game::HandleShortcut(const SDL_Event& event) {
    const InputEvent in = InputEvent::Of(event);
    if (in.kind != InputEvent::kPress) return false;
    // Letters typed into an answer are the answer's, even a bound one.
    if (const Event* shown = story_.ShownEvent();
        shown != nullptr && shown->type == EventType::kText && in.typed >= ' ') {
        return false;
    }
    if (in.Has(InputAction::kBacklog)) {
        OpenScreen(kBacklog);
        return true;
    }
    const bool save = in.Has(InputAction::kQuickSave);
    if (!save && !in.Has(InputAction::kQuickLoad)) return false;
    if (const std::string refusal = QuickRefusal(); !refusal.empty()) {
        Notify(refusal);
    } else if (save) {
        outlets_.save(content_.quickSave);
    } else if (std::error_code error;
               std::filesystem::is_regular_file(SavedGame::PathOf(content_.quickSave), error)) {
        OpenScreen(kQuickLoad);
    } else {
        Notify(Tr("There is no quick save yet"));
    }
    return true;
}

void Game::HandlePlay(const SDL_Event& event) {
    if (mode_ == kTalk && InputEvent::Of(event).Pressed(InputAction::kActivate)) {
        // Held until the next update takes it, so a press and release
        // within one frame still counts.
        interactPressed_ = true;
    }
    level_.HandleEvent(story_.GetPeople(), mode_, event);
    // A player on the way down is bound for the game-over screen: the pause
    // menu would save a game that loads into it, the inventory would stand
    // the player up again.
    if (PlayerIsDown()) return;
    switch (hud_.HandleEvent(event, level_.MapAllowed())) {
        case Hud::kJournal:
            OpenScreen(kJournal);
            break;
        case Hud::kMap:
            OpenScreen(kMap);
            break;
        case Hud::kPause:
            OpenScreen(kPause);
            break;
        case Hud::kInventory:
            OpenScreen(kInventory);
            break;
        default:
            break;
    }
}

void Game::HandleEvent(const SDL_Event& event, bool& change, StateId& next) {
    TrackMouse(event);
    if (!ready_ || quitting_) return;
    // F5 is the writer's own key, not an action a player binds.
    const InputEvent in = InputEvent::Of(event);
    if (gDeveloperSettings.reload && screen_ == kPlay && in.IsKey() && in.AnyPress() &&
        in.key == SDLK_F5) {
        ReloadContent();
        return;
    }
    if (const GameScreen* screen = GameScreen::Of(screen_); screen != nullptr) {
        screen->handle(*this, event, change, next);
    }
}

void Game::Draw() {
    if (quitting_ || !ready_) {
        // The level's pictures may be gone already: show the loading screen
        // until the main menu takes over.
        gLoadingScreen.background.Draw(0, 0);
        return;
    }
    const GameScreen* screen = GameScreen::Of(screen_);
    level_.ShowExitArrows(!StoryHoldsPlayer());
    if (screen == nullptr || screen->overLevel) level_.Draw();
    if (screen != nullptr) screen->draw(*this);
    if (screen_ == kPlay) fade_.Draw(gDisplaySettings.screenWidth, gDisplaySettings.screenHeight);
    overlay_.Draw();
    if (!notice_.empty()) {
        // Under another screen a word keeps the rest of its time for play.
        if (screen_ != kPlay) {
            noticeClock_.Pause();
        } else {
            noticeClock_.Resume();
            if (noticeClock_.GetTicks() < noticeMs_) {
                gTextCache.DrawText(static_cast<int16_t>(gDisplaySettings.screenWidth / 2),
                                    kNoticeY, Color{242, 169, 80, 0}, 1, 1, notice_);
            } else {
                notice_.clear();
            }
        }
    }
    gImageCache.DrawMouse();
}
