/*
 * Evaluates script conditions against a view of the game and checks both the verdict and the
 * explanation that comes with it. The condition text goes through the script reader as an expect
 * step, and the parsed condition is then checked against a PlayView, which combines the observed
 * game, the recorded drawing and the save folder. One test observes a fake game that has answers,
 * the other a plain Observable that has none, so a condition that is false is kept apart from one
 * that cannot be answered.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/ImageCache.h"
#include "play/ConditionCheck.h"
#include "play/ScriptReader.h"
#include "support/FreshServices.h"
#include "support/TestFiles.h"

namespace {

// A game as far as scripts can see it.
class FakeGame : public Observable {
public:
    std::optional<std::string> SubScreen() const override { return "play"; }
    std::optional<std::string> Level() const override { return "bridge"; }
    std::optional<ObservedPoint> PlayerPosition() const override { return ObservedPoint{320, 480}; }
    std::optional<int32_t> Mode() const override { return 1; }
    // An unknown variable is false rather than absent, which is why "var fought_guard" comes out
    // as not met instead of unavailable.
    std::optional<bool> Variable(const std::string& name) const override {
        return name == "met_keeper";
    }
    std::optional<int32_t> Person(const std::string& name, PersonField field) const override {
        // An unknown person has no value at all, unlike an unknown quest or item, which counts as
        // 0.
        if (name != "Keeper") return std::nullopt;
        // A field missing from this map would make at() throw, so a new PersonField used in a row
        // needs an entry here.
        return std::map<PersonField, int32_t>{{PersonField::kOpinion, 12},
                                              {PersonField::kType, 1},
                                              {PersonField::kState, 3},
                                              {PersonField::kHealth, 0}}
            .at(field);
    }
    std::optional<int32_t> QuestEntries(const std::string& title) const override {
        return title == "Lost ring" ? 2 : 0;
    }
    std::optional<int32_t> ItemCount(const std::string& name) const override {
        return name == "Lantern" ? 1 : 0;
    }
};

class ConditionCheckTest : public ServicesTest {
protected:
    // Wraps the condition in an expect step so that the reader parses it as it would in a script.
    // If reading fails, the expectation records the error and a default result is returned, since
    // there is no first step to index.
    CheckResult CheckText(const std::string& condition, const PlayView& view) {
        Script script;
        std::string error;
        EXPECT_TRUE(ReadScript("expect " + condition, "t.play", KeyBindings{}, script, error))
            << error;
        return script.steps.empty() ? CheckResult{} : Check(script.steps[0].condition, view);
    }

    FakeGame game;
    TempDir dir;
};

TEST_F(ConditionCheckTest, ReadsTheGameThroughWhatItShows) {
    PlayView view;
    view.state = "game";
    view.id = kStateNewGame;
    view.observed = &game;
    view.recorder = &graphics;
    view.difficulty = 2;
    view.saveDir = dir.Path("save/");
    dir.Write("save/quick.tbk", "<save/>");

    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 4, 32, 0xFF, 0xFF00, 0xFF0000, 0);
    gImageCache.SetImage(ImageCache::kScreenSlot, "talk_notify", s);
    gImageCache.GetImage("talk_notify").Draw(100, 200);
    graphics.Present();

    // The player stands at (320, 480). The area 300 400 20 80 ends at x 320 and y 480, so he is on
    // its far corner and still inside; starting at 321 leaves him one unit outside. Bare "quest"
    // and "item" conditions ask for at least one, so "Other" with 0 entries is not met.
    const std::pair<const char*, bool> rows[] = {
        {"state == game", true},
        {"state == 1", true},
        {"state != menu", true},
        {"screen == play", true},
        {"level == bridge", true},
        {"level == market", false},
        {"not level == market", true},
        {"mode == fight", true},
        {"difficulty == hard", true},
        {"difficulty < hard", false},
        {"player x == 320", true},
        {"player y > 480", false},
        {"player in 300 400 20 80", true},  // edges count, as in the world
        {"player in 321 400 20 80", false},
        {"drawn image talk_notify", true},
        {"drawn image talk_notify at 100 200", true},
        {"drawn image talk_notify at 100 201", false},
        {"not drawn image mouse", true},
        {"var met_keeper", true},
        {"var fought_guard", false},
        {"person Keeper opinion >= 12", true},
        {"person Keeper type == hostile", true},
        {"person Keeper state == ko", true},
        {"person Keeper health > 0", false},
        {"quest \"Lost ring\" entries == 2", true},
        {"quest \"Other\"", false},
        {"item Lantern", true},
        {"item Lantern >= 2", false},
        {"save quick", true},
        {"save auto", false},
    };
    for (const auto& [condition, met] : rows) {
        const CheckResult result = CheckText(condition, view);
        EXPECT_EQ(result.outcome, met ? CheckResult::kMet : CheckResult::kNotMet)
            << condition << ": " << result.actual;
    }
    // The explanation gives the value found, not the one asked for, and turns numbers back into
    // words: the Keeper's state 3 reads as "ko".
    EXPECT_EQ(CheckText("level == market", view).actual, "level is bridge");
    EXPECT_EQ(CheckText("person Keeper state == flee", view).actual, "Keeper's state is ko");
    EXPECT_EQ(CheckText("drawn image talk_notify at 0 0", view).actual,
              "talk_notify was drawn at (100, 200)");
}

// What a state has no way to know is a clean failure, negated or not.
TEST_F(ConditionCheckTest, WhatTheStateCannotTellIsNeverMet) {
    PlayView menu;
    menu.state = "menu";
    menu.id = kStateMainMenu;
    menu.recorder = &graphics;
    Observable nothing;
    menu.observed = &nothing;

    // The negated rows matter most: if a missing value counted as false, "not" would turn it into
    // a pass. Both forms must therefore end as kUnavailable.
    for (const char* condition :
         {"level == bridge", "not level == bridge", "player x > 0", "var met_keeper",
          "not var met_keeper", "person Keeper opinion > 0", "quest q", "item Lantern",
          "mode == talk", "screen == main"}) {
        const CheckResult result = CheckText(condition, menu);
        EXPECT_EQ(result.outcome, CheckResult::kUnavailable) << condition;
        EXPECT_NE(result.actual.find("is not available in the menu"), std::string::npos)
            << condition << ": " << result.actual;
    }
    // A default PlayView stands for a game that has ended. Questions about people have no answer
    // there, but the state itself does, so "state == ended" can still be met.
    EXPECT_EQ(CheckText("person Nobody opinion > 0", PlayView{}).actual,
              "Nobody's opinion is not available after the game ended");
    EXPECT_TRUE(CheckText("state == ended", PlayView{}).Met());
}

}  // namespace
