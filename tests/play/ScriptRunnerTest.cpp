/*
 * Plays small scripts through a real GameLoop and compares what reaches the game state, frame by
 * frame, with what each script should cause. Run reads the text into a Script, hands the runner's
 * Poll to the loop as its source of events, and after each Step shows the runner a view of the
 * state through AfterFrame. The state writes events and held directions into a log shared with the
 * fixture, and the tests compare that log, the final status or the failure text. Key and pad
 * bindings have to be in gKeyBindings before Run, and the log grows across runs until a test
 * clears it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameLoop.h"
#include "engine/Input.h"
#include "engine/InputEvent.h"
#include "engine/PadButtons.h"
#include "play/ScriptReader.h"
#include "play/ScriptRunner.h"
#include "support/FreshServices.h"

namespace {

// A state that writes down, frame by frame, what reached it.
class LoggingState : public GameState, public Observable {
public:
    explicit LoggingState(std::vector<std::string>& log) : log_(log) {}

    // An event line carries the number of updates finished before it. A line from Update counts
    // the update it is in, so a press logged at frame 4 is followed by the first held line at
    // frame 5.
    void HandleEvent(const SDL_Event& e, bool& change, StateId& next) override {
        std::string line = "frame " + std::to_string(frame_) + ": ";
        switch (e.type) {
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                line += std::string(e.type == SDL_KEYDOWN ? "down " : "up ") +
                        SDL_GetKeyName(e.key.keysym.sym);
                // A key that produced no character has unicode 0 and is logged by its name alone,
                // as return is.
                if (e.key.keysym.unicode != 0)
                    line += " '" + std::string(1, e.key.keysym.unicode) + "'";
                if ((e.key.keysym.mod & KMOD_SHIFT) != 0) line += " shift";
                break;
            case SDL_MOUSEMOTION:
                line += "motion " + std::to_string(e.motion.x) + "," + std::to_string(e.motion.y) +
                        " by " + std::to_string(e.motion.xrel) + "," +
                        std::to_string(e.motion.yrel);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                line += std::string(e.type == SDL_MOUSEBUTTONDOWN ? "button down " : "button up ") +
                        std::to_string(e.button.x) + "," + std::to_string(e.button.y);
                break;
            case SDL_JOYBUTTONDOWN:
            case SDL_JOYBUTTONUP:
                line += std::string(e.type == SDL_JOYBUTTONDOWN ? "pad down " : "pad up ") +
                        PadButtons::Word(e.jbutton.button);
                break;
            // Directions from the input layer arrive as user events. The repeat flag is tested
            // first, so a repeat is never logged as a fresh push; what is neither repeat nor press
            // counts as a release.
            case SDL_USEREVENT: {
                const InputEvent in = InputEvent::Of(e);
                line += std::string("pad ") + (in.repeat       ? "repeat "
                                               : in.AnyPress() ? "push "
                                                               : "let go ");
                line += in.Has(InputAction::kMenuRight)  ? "right"
                        : in.Has(InputAction::kMenuLeft) ? "left"
                                                         : "other";
                break;
            }
            case SDL_QUIT:
                line += "quit";
                // Asks the loop to change to the quit state; Run sees the end when Step returns
                // false.
                change = true;
                next = kStateQuit;
                break;
        }
        // An event type without a case still leaves a line with just its frame, so a stray event
        // breaks the comparison instead of passing unnoticed.
        log_.push_back(line);
    }
    void Update(bool&, StateId&) override {
        ++frame_;
        // The keyboard is asked first, so the pad wording appears only when no key holds the
        // direction. That shows which device a script step went through.
        if (gKeyBindings.Held(KeyBindings::kRight)) {
            log_.push_back("frame " + std::to_string(frame_) + ": right held");
        } else if (gInput.Held(InputAction::kRight)) {
            log_.push_back("frame " + std::to_string(frame_) + ": right held on the pad");
        }
    }
    void Draw() override {}
    std::optional<std::string> SubScreen() const override { return "idle"; }
    // Fight mode from that frame on: something for a loop to wait for.
    std::optional<int32_t> Mode() const override { return frame_ >= fightFrom ? 1 : 0; }
    int fightFrom = 1000;

private:
    std::vector<std::string>& log_;
    int frame_ = 0;
};

class ScriptRunnerTest : public ServicesTest {
protected:
    void SetUp() override {
        // An entry holds the key, the alternative and the name scripts use for the action. Right
        // has no alternative (0), while Activate can fall back on the keypad's Enter.
        gKeyBindings.entries[KeyBindings::kRight] = {SDLK_RIGHT, 0, "Right"};
        gKeyBindings.entries[KeyBindings::kActivate] = {SDLK_RETURN, SDLK_KP_ENTER, "Activate"};
    }

    // Runs the script against a LoggingState; returns the final status.
    ScriptRunner::Status Run(const std::string& text, ScriptRunner::Screen screen = {}) {
        std::string error;
        EXPECT_TRUE(ReadScript(text, "t.play", gKeyBindings, script, error)) << error;
        // Kept in the fixture so that a test can ask for Failure() after Run has returned.
        runner = std::make_unique<ScriptRunner>(script, gKeyBindings, screen);
        // The loop owns the state; this pointer only lets the view observe it, and is used only
        // after a Step that returned true.
        LoggingState* state = nullptr;
        GameLoop loop(
            [&](StateId, const StateHandoff&) {
                auto made = std::make_unique<LoggingState>(log);
                made->fightFrom = fightFrom;
                state = made.get();
                return made;
            },
            [&](SDL_Event& e) { return runner->Poll(e); });
        ScriptRunner::Status status = ScriptRunner::Status::kRunning;
        // The limit stops a script that never finishes. Run then returns kRunning, which matches
        // neither a pass nor a failure.
        for (uint64_t frame = 1; status == ScriptRunner::Status::kRunning && frame < 1000;
             ++frame) {
            const bool running = loop.Step();
            PlayView view;
            if (running) {
                view.state = "game";
                view.id = kStateNewGame;
                view.observed = state;
            }
            // A Step that returns false is not counted as a played frame. The runner still gets
            // this one call with an empty view, so a script can check that the game ended or fail
            // with the reason.
            status = runner->AfterFrame(running ? frame : frame - 1, view);
            if (!running) break;
        }
        return status;
    }

    // Copied into the state when the loop makes it, so set it before calling Run.
    int fightFrom = 1000;
    Script script;
    std::unique_ptr<ScriptRunner> runner;
    std::vector<std::string> log;
};

// Presses arrive one frame after the step, releases the frame after; a held
// key is held for the updates of the frames it lasts, as SDL's table would be.
TEST_F(ScriptRunnerTest, SendsEachStepsEventsInTheirFrames) {
    ScriptRunner::Screen window;
    // The picture is 1.5 times the logical size here: 640,360 becomes 960,540 and 600,380 becomes
    // 900,570, which is -60,30 from the click.
    window.shown = {0, 0, 1920, 1080};
    ASSERT_EQ(Run("tap Activate\nhold Right 3 frames\nclick 640 360\nmove 600 380\ntype "
                  "\"Hi\"\nclose",
                  window),
              ScriptRunner::Status::kPassed)
        << runner->Failure();
    // A tap's press and release are a frame apart, but a typed character has both in one frame and
    // the next character follows a frame later. Holding for 3 frames gives updates 5, 6 and 7,
    // then the release.
    const std::vector<std::string> expected = {
        "frame 2: down return",
        "frame 3: up return",
        "frame 4: down right",
        "frame 5: right held",
        "frame 6: right held",
        "frame 7: right held",
        "frame 7: up right",
        // Logical units become window pixels; a move carries its distance
        // from the last, as a real pointer's does.
        "frame 8: motion 960,540 by 960,540",
        "frame 8: button down 960,540",
        "frame 9: button up 960,540",
        "frame 10: motion 900,570 by -60,30",
        "frame 10: down h 'H' shift",
        "frame 10: up h shift",
        "frame 11: down i 'i'",
        "frame 11: up i",
        "frame 12: quit",
    };
    EXPECT_EQ(log, expected);
}

// Between black bars a logical point lies inside the picture's rectangle, so
// the game's tracker turns the pixel back into the same point.
TEST_F(ScriptRunnerTest, ClicksLandInTheRectangleThePictureShowsIn) {
    ScriptRunner::Screen window;
    window.shown = {320, 0, 1920, 1080};
    ASSERT_EQ(Run("click 0 0\nclick 640 360", window), ScriptRunner::Status::kPassed);
    // Each click logs a motion, a press and a release, so entries 1 and 4 are the two presses. The
    // second lands at 320 + 640 * 1.5 = 1280.
    EXPECT_EQ(log[1], "frame 2: button down 320,0");
    EXPECT_EQ(log[4], "frame 4: button down 1280,540");
}

TEST_F(ScriptRunnerTest, ActionsUseTheKeyBoundWhenTheStepRuns) {
    // A primary that is no key (0, or -1 from a hand-made file) leaves the
    // alternative; with neither the step fails instead of sending a non-key.
    for (const int32_t none : {0, -1}) {
        SCOPED_TRACE(none);
        log.clear();
        gKeyBindings.entries[KeyBindings::kActivate].key = none;
        gKeyBindings.entries[KeyBindings::kActivate].alt = SDLK_KP_ENTER;
        ASSERT_EQ(Run("press Activate\nwait 1 frame"), ScriptRunner::Status::kPassed);
        EXPECT_EQ(log, std::vector<std::string>{"frame 2: down enter"});
        gKeyBindings.entries[KeyBindings::kActivate].alt = none;
        // The script still reads without error, as Activate remains a known action; the missing
        // key only shows when the step runs.
        ASSERT_EQ(Run("press Activate\nwait 1 frame"), ScriptRunner::Status::kFailed);
        EXPECT_EQ(runner->Failure(), "t.play:1: action Activate has no key bound");
    }
}

// Pad steps go through the same layer as a real pad: buttons as they are,
// the stick and the bound d-pad as directions held for the frames between.
TEST_F(ScriptRunnerTest, PadStepsReachTheStateThroughTheInputLayer) {
    gKeyBindings.entries[KeyBindings::kRight].pad = PadButtons::kDpadRight;
    gKeyBindings.entries[KeyBindings::kActivate].pad = PadButtons::kA;
    // Activate and start arrive as plain buttons, Right and the stick as pushes. Right for 2
    // frames is pushed at 6, held in updates 7 and 8, and let go at 8.
    ASSERT_EQ(Run("pad Activate\npad start\npad Right 2 frames\npad stick 1 0\nwait 1 frame\n"
                  "pad stick 0 0\nwait 1 frame"),
              ScriptRunner::Status::kPassed)
        << runner->Failure();
    const std::vector<std::string> expected = {
        "frame 2: pad down a",
        "frame 3: pad up a",
        "frame 4: pad down start",
        "frame 5: pad up start",
        "frame 6: pad push right",
        "frame 7: right held on the pad",
        "frame 8: right held on the pad",
        "frame 8: pad let go right",
        "frame 9: pad push right",
        "frame 10: right held on the pad",
        "frame 10: pad let go right",
    };
    EXPECT_EQ(log, expected);
    gKeyBindings.entries[KeyBindings::kActivate].pad = -1;
    ASSERT_EQ(Run("pad Activate"), ScriptRunner::Status::kFailed);
    EXPECT_EQ(runner->Failure(), "t.play:1: action Activate has no pad button bound");
}

TEST_F(ScriptRunnerTest, SaysWhichLineFailedAndWhy) {
    struct Row {
        const char* script;
        const char* failure;
    };
    const Row rows[] = {
        {"wait 2 frames\nexpect screen == help",
         "t.play:2: expected screen == help but screen is idle"},
        {"wait until screen == help timeout 5 frames",
         "t.play:1: expected screen == help within 5 frames but screen is idle"},
        {"close\nwait 1 frame", "t.play:2: the game ended at frame 2, before: wait 1 frame"},
        {"close\nwait until level == x",
         "t.play:2: expected level == x but the game ended at frame 2 (the level is not available "
         "after the game ended)"},
    };
    // Each row expects the number of the line that failed, not of the last line that passed.
    for (const Row& row : rows) {
        log.clear();
        EXPECT_EQ(Run(row.script), ScriptRunner::Status::kFailed) << row.script;
        EXPECT_EQ(runner->Failure(), row.failure);
    }
    EXPECT_EQ(Run("close\nexpect state == ended"), ScriptRunner::Status::kPassed);
    log.clear();
    // The wait moves the press from frame 2 to frame 3. Although the press is the last step, the
    // run must not pass before the event is delivered.
    EXPECT_EQ(Run("wait 1 frame\npress Right"), ScriptRunner::Status::kPassed);
    EXPECT_EQ(log, std::vector<std::string>{"frame 3: down right"});  // the last press arrives
}

// A repeat plays its body over and over and leaves it the frame its
// condition holds, even in the middle of a step; out of time, it fails.
TEST_F(ScriptRunnerTest, ARepeatEndsTheFrameItsConditionHolds) {
    // One round takes five frames, so the taps start at 2 and 7 and a third would come at 12. Mode
    // turns to fight at 9, during the second wait, and the repeat is left there.
    fightFrom = 9;
    ASSERT_EQ(Run("repeat until mode == fight timeout 1s\ntap Activate\nwait 2 frames\nend\n"
                  "expect mode == fight"),
              ScriptRunner::Status::kPassed)
        << runner->Failure();
    const std::vector<std::string> expected = {
        "frame 2: down return",
        "frame 3: up return",
        "frame 7: down return",
        "frame 8: up return",
    };
    EXPECT_EQ(log, expected);

    fightFrom = 1000;
    EXPECT_EQ(Run("repeat until mode == fight timeout 5 frames\nwait 1 frame\nend"),
              ScriptRunner::Status::kFailed);
    // The timeout is reported at the line of the repeat, not at the wait inside its body.
    EXPECT_EQ(runner->Failure(),
              "t.play:1: expected mode == fight within 5 frames but mode is talk");
}

}  // namespace
