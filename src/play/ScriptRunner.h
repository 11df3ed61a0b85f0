#pragma once

#include <SDL.h>

#include <cstdint>
#include <deque>
#include <ostream>
#include <string>
#include <vector>

#include "engine/KeyBindings.h"
#include "engine/Viewport.h"
#include "play/ConditionCheck.h"
#include "play/Script.h"

// Plays a script into the main loop. Between two frames it runs the script
// up to the next step that needs time, queueing that step's events for the
// next frame; the loop polls them like window events. Keys held by a step are
// held in the scripted keyboard from the frame their press arrives, as SDL's
// own table would be. A tap, hold or click lets the frame of its release pass
// before the next step, so what follows sees its whole effect.
class ScriptRunner {
public:
    enum class Status { kRunning, kPassed, kFailed };

    struct Screen {
        uint32_t frameBudgetMs = 16;
        // Clicks are given in logical units and sent in window pixels, in
        // the rectangle of the window the logical screen shows in.
        uint16_t logicalW = 1280, logicalH = 720;
        Viewport shown{0, 0, 1280, 720};
    };

    // `trace`, when given, gets one line per step with the frame number.
    ScriptRunner(const Script& script, const KeyBindings& bindings, Screen screen,
                 std::ostream* trace = nullptr);

    // The main loop's event source: this frame's events, one at a time.
    bool Poll(SDL_Event& event);

    // Runs the script after frame `frame` (counted from 1) has been drawn.
    // Once the main loop has stopped, `view.state` is "ended": steps that
    // only look still run, steps that need frames fail.
    Status AfterFrame(uint64_t frame, const PlayView& view);

    // "script:line: expected ... but ..." once failed.
    const std::string& Failure() const { return failure_; }
    // The line of the step running (0 before the first).
    int Line() const { return line_; }
    // The script ended in a freeze step: the frame shown is to stay.
    bool Frozen() const { return frozen_; }

private:
    struct Action {
        enum Kind { kEvents, kWait, kUntil, kExpect, kFace };
        Kind kind = kEvents;
        std::vector<SDL_Event> events;
        uint32_t frames = 0;
        // A face action's key is the one away from the person.
        bool away = false;
    };

    bool Start(const ScriptStep& step);
    bool KeyEvent(const ScriptKey& key, bool down, SDL_Event& event);
    // The pad button event of a script key that names a pad control.
    bool PadEvent(const ScriptKey& key, bool down, SDL_Event& event);
    SDL_Event Mouse(Uint8 type, int32_t x, int32_t y, Uint8 button);
    Status Fail(const std::string& message);
    void Trace(uint64_t frame, const PlayView& view, const std::string& what) const;

    const Script& script_;
    const KeyBindings& bindings_;
    Screen screen_;
    // Where the pointer is, in window pixels: a move carries its distance
    // from here, as a real pointer's does.
    int32_t pointerX_ = 0, pointerY_ = 0;
    std::ostream* trace_;

    size_t next_ = 0;
    const ScriptStep* step_ = nullptr;
    int line_ = 0;
    std::deque<Action> actions_;
    uint32_t waitLeft_ = 0;
    bool waitingUntil_ = false;
    bool frozen_ = false;
    uint64_t deadline_ = 0;
    std::vector<SDL_Event> queued_;
    size_t delivered_ = 0;
    // The innermost repeat playing: its step, and the frame it gives up at.
    struct Loop {
        size_t step = 0;
        uint64_t deadline = 0;
    };
    std::vector<Loop> loops_;
    // True once a repeat's condition holds: the body is left at once.
    bool LeaveLoop(uint64_t frame, const PlayView& view);
    std::string failure_;
    Status status_ = Status::kRunning;
};
