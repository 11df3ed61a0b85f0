#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "app/GameLoop.h"
#include "core/DisplaySettings.h"
#include "engine/Clock.h"
#include "engine/StillFrameFilter.h"
#include "support/RecordingGraphics.h"
#include "support/SdlEvents.h"

namespace {

// What the test states do and what happened to them, frame by frame.
struct Script {
    std::vector<std::string> log;
    std::map<StateId, StateId> requestInUpdate;  // state id -> id it asks for
    std::map<StateId, StateId> requestOnEvent;
    uint32_t updateCost = 0;     // milliseconds each Update takes
    bool drawsQuad = false;      // Draw shows the same quad every frame
    bool pictureStands = false;  // what LastPictureShown says
};

class ScriptedState : public GameState {
public:
    ScriptedState(StateId id, Script& script) : id_(id), script_(script) { Log("new"); }
    ~ScriptedState() override { Log("delete"); }

    void HandleEvent(const SDL_Event& event, bool& change, StateId& next) override {
        Log("event " + std::to_string(event.type));
        Request(script_.requestOnEvent, change, next);
    }
    void Update(bool& change, StateId& next) override {
        Log("update");
        // Moves the manual clock forward in place of real work, which gives the loop an exact time
        // to subtract from the frame's budget.
        Clock::Advance(script_.updateCost);
        Request(script_.requestInUpdate, change, next);
    }
    void Draw() override {
        Log("draw");
        if (script_.drawsQuad) Graphics().DrawQuad(1, nullptr, 0, 0, 64, 64);
    }

    bool LastPictureShown() const override { return script_.pictureStands; }

private:
    void Log(const std::string& what) { script_.log.push_back(what + " " + std::to_string(id_)); }
    void Request(const std::map<StateId, StateId>& requests, bool& change, StateId& next) {
        auto found = requests.find(id_);
        // Leaves `change` and `next` as they are, so a request made earlier in the frame stands
        // when a later call has nothing to ask for.
        if (found == requests.end()) return;
        change = true;
        next = found->second;
    }

    StateId id_;
    // Refers to the fixture's script; assigning a new Script to that object changes what a living
    // state reads.
    Script& script_;
};

class GameLoopTest : public ::testing::Test {
protected:
    // A fixed start time lets the tests state the clock's later values as exact numbers.
    void SetUp() override { Clock::SetManual(1000); }
    void TearDown() override {
        // The clock setting is global and would otherwise stay manual for later tests.
        Clock::UseReal();
        gDisplaySettings = DisplaySettings{};
    }

    GameLoop MakeLoop() {
        return GameLoop(
            [this](StateId id, const StateHandoff&) {
                return std::make_unique<ScriptedState>(id, script);
            },
            [this](SDL_Event& event) {
                if (pending.empty()) return false;
                event = pending.front();
                pending.pop_front();
                return true;
            });
    }

    RecordingGraphics gpu;
    Script script;
    std::deque<SDL_Event> pending;
};

TEST_F(GameLoopTest, ChangeTakesEffectAtTheStartOfTheNextFrame) {
    // The second entry makes the new state ask for its own id, which has to replace it once more
    // in the third frame.
    script.requestInUpdate = {{kStateSplash, kStateLoadGame}, {kStateLoadGame, kStateLoadGame}};
    GameLoop loop = MakeLoop();
    pending.push_back(events::Key(true, SDLK_a));
    ASSERT_TRUE(loop.Step());
    ASSERT_TRUE(loop.Step());
    ASSERT_TRUE(loop.Step());
    // The requesting state still gets the frame's events and draws; the old
    // state is gone before the next one is built, also for the same id.
    EXPECT_EQ(script.log,
              (std::vector<std::string>{"new -1", "update -1", "event 2 -1", "draw -1",  //
                                        "delete -1", "new 2", "update 2", "draw 2",      //
                                        "delete 2", "new 2", "update 2", "draw 2"}));
    EXPECT_EQ(gpu.presents, 3);
}

// The frame that ends a state does not wait out the budget: the next
// state's first frame follows at once. A state whose picture stands is not
// drawn or shown once more before it goes.
TEST_F(GameLoopTest, AChangeGoesOnWithoutWaiting) {
    for (const bool stands : {false, true}) {
        SCOPED_TRACE(stands ? "the picture stands" : "drawn once more");
        script = Script{};
        script.pictureStands = stands;
        script.updateCost = 5;
        script.requestInUpdate = {{kStateSplash, kStateMainMenu}};
        gpu.presents = 0;
        Clock::SetManual(1000);
        GameLoop loop = MakeLoop();
        ASSERT_TRUE(loop.Step());
        EXPECT_EQ(Clock::Now(), 1005u);
        EXPECT_EQ(gpu.presents, stands ? 0 : 1);
        EXPECT_EQ(script.log.back(), stands ? "update -1" : "draw -1");
        ASSERT_TRUE(loop.Step());  // the menu's first frame keeps the pace again
        EXPECT_EQ(Clock::Now(), 1021u);
        EXPECT_EQ(script.log.back(), "draw 0");
    }
}

TEST_F(GameLoopTest, LaterRequestInTheSameFrameWins) {
    script.requestInUpdate = {{kStateSplash, kStateNewGame}};
    script.requestOnEvent = {{kStateSplash, kStateMainMenu}};
    GameLoop loop = MakeLoop();
    pending.push_back(events::Motion(1, 1));
    ASSERT_TRUE(loop.Step());
    ASSERT_TRUE(loop.Step());
    // The entries before it are new, update, event, draw and delete of the splash state. The
    // update asked for a new game and the event, handled after it, for the main menu, whose id is
    // 0.
    EXPECT_EQ(script.log[5], "new 0");
}

TEST_F(GameLoopTest, IdsOutsideTheKnownStatesEndTheLoop) {
    // Two are named ids with no state behind them and the other three belong to no known state,
    // above, between and below the valid ones.
    for (StateId id : {kStateQuit, kStateNone, 3, 100, -4}) {
        SCOPED_TRACE(id);
        script = Script{};
        script.requestInUpdate = {{kStateSplash, id}};
        GameLoop loop = MakeLoop();
        // The frame that asks still counts as running. The next Step deletes the state, builds
        // none and returns false without presenting, which is why one frame is counted.
        ASSERT_TRUE(loop.Step());
        EXPECT_FALSE(loop.Step());
        EXPECT_EQ(loop.Current(), nullptr);
        EXPECT_EQ(script.log.back(), "delete -1");
        EXPECT_EQ(gpu.presents, 1);
        // The graphics object is shared by all cases, so its count has to start again at 0.
        gpu.presents = 0;
    }
}

TEST_F(GameLoopTest, CloseBoxAndAltF4Quit) {
    struct Case {
        const char* what;
        SDL_Event event;
        bool quits;
    };
    const Case cases[] = {
        {"close box", events::Quit(), true},
        {"left Alt+F4", events::Key(true, SDLK_F4, 0, KMOD_LALT), true},
        {"right Alt+F4", events::Key(true, SDLK_F4, 0, KMOD_RALT), true},
        {"Alt+Shift+F4", events::Key(true, SDLK_F4, 0, SDLMod(KMOD_LALT | KMOD_LSHIFT)), true},
        {"F4 alone", events::Key(true, SDLK_F4), false},
        {"Alt alone", events::Key(true, SDLK_LALT, 0, KMOD_LALT), false},
        {"Ctrl+F4", events::Key(true, SDLK_F4, 0, KMOD_LCTRL), false},
        {"Alt+F4 released", events::Key(false, SDLK_F4, 0, KMOD_LALT), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        script = Script{};
        // The state asks for a fresh splash on the event; a quit overrides it.
        script.requestOnEvent = {{kStateSplash, kStateSplash}};
        GameLoop loop = MakeLoop();
        pending.push_back(c.event);
        ASSERT_TRUE(loop.Step());
        // The state is handed the event even when the loop itself quits because of it.
        EXPECT_EQ(script.log[2], "event " + std::to_string(c.event.type) + " -1");
        EXPECT_EQ(loop.Step(), !c.quits);
        EXPECT_EQ(script.log[4], "delete -1");
        // A quit ends the log with the delete, at five entries. Otherwise the fresh splash adds
        // new, update and draw, which makes eight.
        EXPECT_EQ(script.log.size(), c.quits ? 5u : 8u);
    }
}

TEST_F(GameLoopTest, AltEnterSwitchesFullScreenAndTheStateNeverSeesIt) {
    std::vector<bool> asked;
    SetFullscreenSwitch([&asked](bool on) {
        asked.push_back(on);
        gDisplaySettings.fullscreen = on;
        return true;
    });
    GameLoop loop = MakeLoop();
    pending = {events::Key(true, SDLK_RETURN, 0, KMOD_LALT),
               events::Key(false, SDLK_RETURN, 0, KMOD_LALT),
               events::Key(true, SDLK_KP_ENTER, 0, KMOD_RALT),
               // Alt let go first: the Enter's release is still the switch's.
               events::Key(false, SDLK_KP_ENTER),
               // Enter alone, Alt+Enter released without its press, Alt+F4.
               events::Key(true, SDLK_RETURN), events::Key(false, SDLK_RETURN, 0, KMOD_LALT)};
    ASSERT_TRUE(loop.Step());
    SetFullscreenSwitch(nullptr);
    EXPECT_EQ(asked, (std::vector<bool>{true, false}));
    EXPECT_FALSE(gDisplaySettings.fullscreen);
    EXPECT_EQ(script.log, (std::vector<std::string>{"new -1", "update -1", "event 2 -1",
                                                    "event 3 -1", "draw -1"}));
    EXPECT_TRUE(loop.Step());
}

TEST_F(GameLoopTest, FrameBudget) {
    // The budget is 1000 divided by the rate, rounded down: 1000 / 60 gives 16 and 1000 / 30 gives
    // 33. A rate of 0 counts as 60, and at 2000 nothing is left to wait for.
    const std::pair<uint16_t, uint32_t> cases[] = {
        {60, 16}, {0, 16}, {30, 33}, {1000, 1}, {2000, 0}};
    for (const auto& [fps, budget] : cases) {
        EXPECT_EQ(GameLoop::FrameBudget(fps), budget) << fps;
    }
}

TEST_F(GameLoopTest, FrameSleepsForTheRestOfTheBudget) {
    GameLoop loop = MakeLoop();
    script.updateCost = 5;
    ASSERT_TRUE(loop.Step());
    EXPECT_EQ(Clock::Now(), 1016u);  // 5 ms of work, 11 ms asleep

    // Time goes from 1016 to 1056, the 40 ms of work alone, and the next frame gets its full 16 ms
    // again.
    script.updateCost = 40;  // a slow frame is not made up for
    ASSERT_TRUE(loop.Step());
    EXPECT_EQ(Clock::Now(), 1056u);

    gDisplaySettings.framesPerSecond = 0;  // treated as 60
    script.updateCost = 0;
    ASSERT_TRUE(loop.Step());
    EXPECT_EQ(Clock::Now(), 1072u);

    // The rate is read anew in each frame, so the running loop follows the change: 1000 / 25 adds
    // 40 ms to 1072.
    gDisplaySettings.framesPerSecond = 25;
    ASSERT_TRUE(loop.Step());
    EXPECT_EQ(Clock::Now(), 1112u);
}

// A still state draws the same picture every frame; in front of the window
// only the first of them is shown, until the window system loses the picture
// or the state's last frame comes.
TEST_F(GameLoopTest, StillFramesAreShownAgainAfterWindowEventsAndOnAChange) {
    SDL_Event expose{};
    expose.type = SDL_VIDEOEXPOSE;
    SDL_Event resize{};
    resize.type = SDL_VIDEORESIZE;
    SDL_Event active{};
    active.type = SDL_ACTIVEEVENT;
    struct Case {
        const char* what;
        SDL_Event event;
        int shown;
    };
    const Case cases[] = {
        {"exposed", expose, 1},
        {"resized", resize, 1},
        {"shown again", active, 1},
        {"a key the state ignores", events::Key(true, SDLK_a), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        script = Script{};
        script.drawsQuad = true;
        // Declared before the loop, so the states are gone before the filter they draw through.
        StillFrameFilter window(gpu);
        SetGraphics(&window);
        GameLoop loop = MakeLoop();
        // Lets the picture settle first, so that the count taken next no longer includes the first
        // showing.
        for (int i = 0; i < 5; ++i) ASSERT_TRUE(loop.Step());
        const int presents = gpu.presents;
        pending.push_back(c.event);
        ASSERT_TRUE(loop.Step());
        // Further still frames show that the event brings back one frame and does not switch the
        // filter off.
        for (int i = 0; i < 5; ++i) ASSERT_TRUE(loop.Step());
        EXPECT_EQ(gpu.presents - presents, c.shown);
        // The global must point to the recording object again before the filter goes out of scope.
        SetGraphics(&gpu);
    }

    // The event above asked for a fresh state: the frame that asks is shown.
    script = Script{};
    script.drawsQuad = true;
    script.requestOnEvent = {{kStateSplash, kStateMainMenu}};
    StillFrameFilter window(gpu);
    SetGraphics(&window);
    GameLoop loop = MakeLoop();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(loop.Step());
    const int presents = gpu.presents;
    pending.push_back(events::Key(true, SDLK_a));
    // One Step only, so the single present counted belongs to the frame that asks and not to the
    // first frame of the new state.
    ASSERT_TRUE(loop.Step());
    EXPECT_EQ(gpu.presents - presents, 1);
    SetGraphics(&gpu);
}

}  // namespace
