/*
 * Runs lists of story effects through ApplyEffects and checks what they leave behind. Effects on
 * the game world come out as queued commands, while effects on people, variables, the journal and
 * achievements change the objects handed over in the context. A separate table covers the parsing
 * of level positions.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "story/Effects.h"
#include "story/JournalAccess.h"
#include "story/OpinionLimits.h"
#include "story/People.h"
#include "story/StoryFlags.h"
#include "story/StoryVariables.h"
#include "support/FakeStore.h"
#include "support/FreshServices.h"

namespace {

// Stands in for the journal and records what is added, so a test can count the entries.
class FakeJournal : public JournalAccess {
public:
    void AddEntry(const std::string& quest, const std::string& text) override {
        entries.emplace_back(quest, text);
    }
    std::vector<std::pair<std::string, std::string>> entries;
};

// Owns the state that effects work on. It lasts for the whole test, so a second Apply starts from
// what the first one left.
class EffectsTest : public ServicesTest {
protected:
    void SetUp() override {
        people_["Keeper"].name = "Keeper";
        // The flag is global; without this reset, one raised by an earlier test could hide an
        // objective effect that fails to raise it.
        gNewObjectiveFlag = false;
    }

    // Wraps the effects in one event and passes on the result of ApplyEffects. Without `stats` the
    // context has a null store, which an achievement effect has to cope with.
    bool Apply(std::vector<Effect> effects, StoreUserStats* stats = nullptr) {
        Event event;
        event.effects = std::move(effects);
        EffectContext context{people_, variables_, &journal_, stats, commands_};
        return ApplyEffects(event, context);
    }

    People people_;
    StoryVariables variables_;
    FakeJournal journal_;
    std::vector<GameCommand> commands_;
};

TEST(LevelPosition, ParsingTable) {
    struct Case {
        const char* val;
        int16_t x, y;
    };
    // A position needs a comma with something before it, otherwise both values become -1. Letters
    // after the comma read as 0, so "12,abc" gives 12 and 0.
    const Case cases[] = {
        {"120,340", 120, 340}, {"120", -1, -1}, {",5", -1, -1}, {"12,abc", 12, 0}, {"", -1, -1},
    };
    for (const Case& c : cases) {
        // No row expects 7, so a parse that leaves its outputs untouched is caught.
        int16_t x = 7, y = 7;
        ParseLevelPosition(c.val, x, y);
        EXPECT_EQ(x, c.x) << c.val;
        EXPECT_EQ(y, c.y) << c.val;
    }
}

// Each world effect becomes one command, in order; the variable effects give
// one "variables changed" command after all of them.
TEST_F(EffectsTest, CommandTable) {
    EXPECT_FALSE(Apply({
        {EffectType::kVariable, "", "a"},
        {EffectType::kMove, "Guard", "2"},
        {EffectType::kLevel, "market", "120,340"},
        {EffectType::kLevel, "Map", ""},
        {EffectType::kHealth, "Player", "kill"},
        {EffectType::kHealth, "Player", "full"},
        {EffectType::kHealth, "Player", "Kill"},
        {EffectType::kItem, "", "lantern"},
        {EffectType::kSave, "", ""},
        {EffectType::kMode, "", "fight"},
        {EffectType::kVariable, "del", "a"},
        {EffectType::kQuit, "", ""},
    }));
    struct Expected {
        int32_t type;
        const char* name;
        int16_t x, y;
    };
    // Twelve effects give eleven commands: the two variable effects queue nothing in their place
    // but share the one at the end, which follows even kQuit. For health, "kill" becomes -1 and
    // "full" 1; "Kill" matches neither, as case counts, and becomes 0.
    const Expected expected[] = {
        {GameCommand::kMoveSprite, "Guard", 2, -1},
        {GameCommand::kChangeLevel, "market", 120, 340},
        {GameCommand::kChangeLevel, "Map", -1, -1},
        {GameCommand::kHealth, "Player", -1, -1},
        {GameCommand::kHealth, "Player", 1, -1},
        {GameCommand::kHealth, "Player", 0, -1},
        {GameCommand::kGiveItem, "lantern", -1, -1},
        {GameCommand::kSave, "", -1, -1},
        {GameCommand::kMode, "fight", -1, -1},
        {GameCommand::kQuit, "", -1, -1},
        {GameCommand::kVariables, "", -1, -1},
    };
    // Has to stop the test on a mismatch, since the loop indexes `expected` by the number of
    // commands.
    ASSERT_EQ(commands_.size(), std::size(expected));
    for (size_t i = 0; i < commands_.size(); ++i) {
        EXPECT_EQ(commands_[i].type, expected[i].type) << i;
        EXPECT_EQ(commands_[i].name, expected[i].name) << i;
        EXPECT_EQ(commands_[i].x, expected[i].x) << i;
        EXPECT_EQ(commands_[i].y, expected[i].y) << i;
    }
    // Set by the first effect and deleted by a later one, so this also shows that variable effects
    // run in list order.
    EXPECT_FALSE(variables_.IsSet("a"));
}

TEST_F(EffectsTest, StoryStateChanges) {
    FakeStore store;
    // The kEnd effect makes the result true but does not cut the list short: variable "b", set
    // after it, must still arrive. The event below has no kEnd and returns false.
    EXPECT_TRUE(Apply(
        {
            {EffectType::kOpinion, "Keeper", "500"},
            {EffectType::kPersonType, "Keeper", "hostile"},
            {EffectType::kPersonState, "Keeper", "sleep"},  // unknown word: knocked out
            {EffectType::kObjective, "Toll", "Pay the keeper"},
            {EffectType::kAchievement, "", "first_words"},
            {EffectType::kEnd, "", ""},
            {EffectType::kOpinion, "Nobody", "10"},
            {EffectType::kVariable, "", "b"},
        },
        &store));
    // A reference, so the checks after the second Apply see the updated person too.
    const Person& keeper = people_["Keeper"];
    EXPECT_EQ(keeper.opinion.number, gOpinionMax);
    EXPECT_EQ(keeper.type, kHostile);
    EXPECT_EQ(keeper.state, kKnockedOut);
    EXPECT_EQ(people_.Find("Nobody"), nullptr);  // effects never add people
    EXPECT_EQ(journal_.entries.size(), 1u);
    EXPECT_TRUE(gNewObjectiveFlag);
    EXPECT_EQ(store.achievements, (std::vector<std::string>{"first_words"}));
    EXPECT_EQ(store.stores, 1);
    EXPECT_TRUE(variables_.IsSet("b"));

    // Letters read as 0; an unknown type word leaves the type alone.
    EXPECT_FALSE(Apply({{EffectType::kOpinion, "Keeper", "abc"},
                        {EffectType::kPersonType, "Keeper", "friendly"},
                        {EffectType::kPersonState, "Keeper", "flee"},
                        {EffectType::kAchievement, "", "no_store"}}));
    // An opinion effect replaces the number and does not add to it: from gOpinionMax, adding the 0
    // read from "abc" would have changed nothing.
    EXPECT_EQ(keeper.opinion.number, gOpinionMin);
    EXPECT_EQ(keeper.type, kHostile);
    EXPECT_EQ(keeper.state, kFlee);
    // The second event ran without a store, so its achievement is dropped and the count stays at
    // one.
    EXPECT_EQ(store.achievements.size(), 1u);
}

}  // namespace
