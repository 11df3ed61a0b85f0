#pragma once

#include <cstdint>
#include <optional>
#include <string>

// A point in level coordinates.
struct ObservedPoint {
    int32_t x = 0;
    int32_t y = 0;
};

// A person's values that scripts and tests may read.
// kReach: 1 when the player's quickest blow lands on the person if the
// player faces them, else 0; kSide: -1 when they stand left of the player,
// +1 right (0 when either has no sprite in the level); kX, kY: where the
// person's sprite stands in the level; kWindup: 1 while they wind up a
// blow, its tell showing; kOpen: 1 while they stand open after a swing.
enum class PersonField { kOpinion, kType, kState, kHealth, kReach, kSide, kX, kY, kWindup, kOpen };

// What a running state lets scripted play and tests read of it, without
// changing anything. A state answers only what it has: std::nullopt means
// "not available here" (the main menu has no level; a game without a story
// has no variables), never a made-up default. Each answer is cheap enough to
// ask once a frame.
class Observable {
public:
    virtual ~Observable() = default;

    // The sub-screen on show, by name: "main", "options", "credits", "load",
    // "difficulty", "customise", "mods", "help" in the main menu; "play",
    // "map", "pause", "journal", "inventory", "game_over", "load", "backlog",
    // "quick_load" in a game, where the pause menu's own screens are "save",
    // "options" and "help".
    virtual std::optional<std::string> SubScreen() const { return std::nullopt; }
    // The id of the level being played.
    virtual std::optional<std::string> Level() const { return std::nullopt; }
    // The content index the game is built from, as a saved game names it
    // ("res/default.xml", "mods/riverside.tbkmod").
    virtual std::optional<std::string> Pack() const { return std::nullopt; }
    // Where the player's sprite stands in the level.
    virtual std::optional<ObservedPoint> PlayerPosition() const { return std::nullopt; }
    // 0 talk, 1 fight.
    virtual std::optional<int32_t> Mode() const { return std::nullopt; }
    // 0 Easy to 3 Insane: the game's, or the one a new game would have.
    virtual std::optional<int32_t> Difficulty() const { return std::nullopt; }
    // The player can start a move now: none playing (or on the last frame of
    // one, for a combo) and not reeling from a hit.
    virtual std::optional<bool> PlayerReady() const { return std::nullopt; }
    // The music slot playing: 0 the level's peace music, 1 its fight music,
    // -1 none.
    virtual std::optional<int32_t> Music() const { return std::nullopt; }
    // The opinion the conversation's meter shows, while a talk is on.
    virtual std::optional<int32_t> MeterShown() const { return std::nullopt; }
    // Whether a story variable is set.
    virtual std::optional<bool> Variable(const std::string& /*name*/) const { return std::nullopt; }
    // One value of a person; std::nullopt too for a name the people table
    // lacks, since looking must not add anyone.
    virtual std::optional<int32_t> Person(const std::string& /*name*/,
                                          PersonField /*field*/) const {
        return std::nullopt;
    }
    // How many entries the quest with this title has; 0 when the journal has
    // no such quest.
    virtual std::optional<int32_t> QuestEntries(const std::string& /*title*/) const {
        return std::nullopt;
    }
    // How many items of this name the player carries, equipped or stored.
    virtual std::optional<int32_t> ItemCount(const std::string& /*name*/) const {
        return std::nullopt;
    }
    // How many lines the backlog holds.
    virtual std::optional<int32_t> BacklogLines() const { return std::nullopt; }
    // Whether the backlog has a line by `speaker` ("You" for the player's)
    // that holds `part`.
    virtual std::optional<bool> BacklogHas(const std::string& /*speaker*/,
                                           const std::string& /*part*/) const {
        return std::nullopt;
    }
};
