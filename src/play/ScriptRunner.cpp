/*
 * Turns script steps into SDL events and checks, played between the frames of a running game.
 * After each frame AfterFrame settles the current wait or condition, then takes steps until one
 * needs another frame. Start breaks most steps into small actions on a queue, and event actions
 * append to a list that Poll hands to the main loop one by one. The two sides must alternate: the
 * loop polls until it gets false, draws, then calls AfterFrame. Failure is final, and its message
 * uses the line of the step last taken, or that of the repeat that ran out of time.
 */
#include "play/ScriptRunner.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "engine/Keyboard.h"
#include "engine/PadButtons.h"
#include "play/ScriptFiles.h"

namespace {

// Code points of a UTF-8 text; a broken sequence reads as '?'.
std::vector<uint32_t> CodePoints(const std::string& text) {
    // The bytes C3 A9 give 0x03, then (0x03 << 6) | 0x29 = 0xE9, one code point from two bytes.
    std::vector<uint32_t> out;
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        size_t extra = 0;
        uint32_t cp = lead;
        if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            cp = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            cp = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            cp = lead & 0x07;
        } else if (lead >= 0x80) {
            // A count this large makes the bounds test below fail, so the byte comes out as '?'.
            // Lead bytes from 0xF8 up take this branch too.
            extra = text.size();  // a stray continuation byte
        }
        // The last byte of the sequence must lie inside the text, so a lead byte cut off at the
        // end is broken and nothing past the end is read.
        bool ok = i + extra < text.size();
        for (size_t k = 1; ok && k <= extra; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            ok = (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        out.push_back(ok ? cp : '?');
        // After a broken sequence only one byte is skipped, so a good character behind it
        // survives: C3 41 reads as '?' and then 'A'.
        i += ok ? extra + 1 : 1;
    }
    return out;
}

// A short fingerprint of a frame: what was drawn, where and how big, so two
// traces agree only if the frames did.
std::string Digest(const RecordingDevice& recorder) {
    uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](const void* data, size_t size) {
        const unsigned char* bytes = static_cast<const unsigned char*>(data);
        // Each byte is mixed in by xor and then multiply, which makes the result depend on order:
        // the same draws in another order give another digest.
        for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    };
    const auto& draws = recorder.Draws(RecordingDevice::Frame::kLast);
    for (const DrawRecord& draw : draws) {
        const auto* info = recorder.Info(draw.texture);
        // The picture's name is hashed, not its texture handle, so the digest doesn't depend on
        // how handles were given out in a run.
        const std::string name = info != nullptr ? info->name : "?";
        mix(name.data(), name.size());
        const float place[4] = {draw.x, draw.y, draw.w, draw.h};
        mix(place, sizeof place);
        if (draw.clip) {
            const int32_t clip[4] = {draw.clip->x, draw.clip->y, draw.clip->w, draw.clip->h};
            mix(clip, sizeof clip);
        }
    }
    char text[48];
    // The upper half of the hash is folded into the lower, so all 64 bits count towards the eight
    // digits printed.
    std::snprintf(text, sizeof text, "%zu draws #%08x", draws.size(),
                  static_cast<unsigned>(hash ^ (hash >> 32)));
    return text;
}

}  // namespace

// The script and bindings are kept by reference and step_ points into the script's steps, so both
// must outlive the runner and the steps must not be changed while it plays.
ScriptRunner::ScriptRunner(const Script& script, const KeyBindings& bindings, Screen screen,
                           std::ostream* trace)
    : script_(script), bindings_(bindings), screen_(screen), trace_(trace) {}

// The queue is emptied only by the call that finds nothing left. If the loop stops polling early,
// the rest stays queued and later events line up behind it.
bool ScriptRunner::Poll(SDL_Event& event) {
    if (delivered_ >= queued_.size()) {
        queued_.clear();
        delivered_ = 0;
        return false;
    }
    event = queued_[delivered_++];
    // The scripted keyboard changes as the event is handed out, not when it is queued, so key
    // state and events agree for whoever handles them.
    if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
        Keyboard::SetDown(event.key.keysym.sym, event.type == SDL_KEYDOWN);
    }
    return true;
}

// Uses line_, so that must name the right step before the call. AfterFrame returns the failed
// status from then on without running anything more.
ScriptRunner::Status ScriptRunner::Fail(const std::string& message) {
    failure_ = script_.path + ":" + std::to_string(line_) + ": " + message;
    status_ = Status::kFailed;
    return status_;
}

void ScriptRunner::Trace(uint64_t frame, const PlayView& view, const std::string& what) const {
    if (trace_ == nullptr) return;
    std::string where = view.state;
    if (view.observed != nullptr) {
        if (const auto screen = view.observed->SubScreen()) where += "/" + *screen;
    }
    *trace_ << "[frame " << frame << "] " << where;
    if (view.recorder != nullptr) *trace_ << " " << Digest(*view.recorder);
    *trace_ << " | " << what << "\n";
}

SDL_Event ScriptRunner::Mouse(Uint8 type, int32_t x, int32_t y, Uint8 button) {
    // The first window pixel that the mouse tracker turns back into (x, y).
    auto toWindow = [](int32_t logical, uint16_t logicalSize, int origin, int shownSize) {
        // Negative coordinates land on window pixel 0, outside the shown rectangle if that starts
        // further in. The size tests keep the division below away from zero.
        if (logicalSize == 0 || shownSize <= 0 || logical <= 0) {
            return logical < 0 ? 0 : origin + logical;
        }
        const int64_t scaled = static_cast<int64_t>(logical) * shownSize;
        // Rounds up. With 1280 logical units shown in 1920 pixels, x = 1 gives (1920 + 1279) /
        // 1280 = 2, and 2 * 1280 / 1920 is 1 again; pixel 1 would map back to 0.
        return origin + static_cast<int32_t>((scaled + logicalSize - 1) / logicalSize);
    };
    const Viewport& shown = screen_.shown;
    const int32_t px = toWindow(x, screen_.logicalW, shown.x, shown.w);
    const int32_t py = toWindow(y, screen_.logicalH, shown.y, shown.h);
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.type = type;
        e.motion.x = static_cast<Uint16>(px);
        e.motion.y = static_cast<Uint16>(py);
        // The distance must be taken before the stored position is overwritten. Button events
        // leave that position alone, so a click needs its own motion event first.
        e.motion.xrel = static_cast<Sint16>(px - pointerX_);
        e.motion.yrel = static_cast<Sint16>(py - pointerY_);
        pointerX_ = px;
        pointerY_ = py;
    } else {
        e.button.type = type;
        e.button.button = button;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = static_cast<Uint16>(px);
        e.button.y = static_cast<Uint16>(py);
    }
    return e;
}

// False means Fail has already been called and `event` is untouched; the same holds for KeyEvent.
// A key naming an action ignores its own padButton.
bool ScriptRunner::PadEvent(const ScriptKey& key, bool down, SDL_Event& event) {
    int32_t button = key.padButton;
    if (key.action >= 0) {
        // An action is pressed through whatever pad button is bound to it now.
        button = bindings_.entries[key.action].pad;
        if (!PadButtons::IsButton(button)) {
            Fail("action " + key.name + " has no pad button bound");
            return false;
        }
    }
    event = SDL_Event{};
    event.type = down ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
    event.jbutton.type = event.type;
    event.jbutton.button = static_cast<Uint8>(button);
    event.jbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    return true;
}

bool ScriptRunner::KeyEvent(const ScriptKey& key, bool down, SDL_Event& event) {
    if (key.pad) return PadEvent(key, down, event);
    SDLKey sym = key.sym;
    if (key.action >= 0) {
        // An action is pressed through whatever key is bound to it now.
        const KeyBinding& binding = bindings_.entries[key.action];
        // Only a real key code may become an SDLKey: -1 is none.
        const int32_t bound = KeyBindings::IsKey(binding.key) ? binding.key : binding.alt;
        if (!KeyBindings::IsKey(bound)) {
            Fail("action " + key.name + " has no key bound");
            return false;
        }
        sym = static_cast<SDLKey>(bound);
    }
    event = SDL_Event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.type = event.type;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = sym;
    event.key.keysym.mod = key.mod;
    // What SDL's translation would give for a plain character key.
    if (down && sym > 0 && sym < 128 && std::isprint(sym)) {
        // Shift only changes letters here: 'a' becomes 'A' but '1' stays '1'. Releases and
        // unprintable keys keep a unicode value of 0.
        int c = sym;
        if ((key.mod & KMOD_SHIFT) != 0) c = std::toupper(c);
        event.key.keysym.unicode = static_cast<Uint16>(c);
    }
    return true;
}

// Called only when the action queue is empty. Returns false only after Fail has set the message,
// so the caller can return status_ as it is.
bool ScriptRunner::Start(const ScriptStep& step) {
    auto events = [this](std::vector<SDL_Event> list) {
        Action a;
        a.kind = Action::kEvents;
        a.events = std::move(list);
        actions_.push_back(std::move(a));
    };
    auto wait = [this](uint32_t frames) {
        Action a;
        a.kind = Action::kWait;
        a.frames = frames;
        actions_.push_back(a);
    };
    SDL_Event down, up;
    switch (step.kind) {
        case ScriptStep::kPress:
        case ScriptStep::kRelease:
            if (!KeyEvent(step.key, step.kind == ScriptStep::kPress, down)) return false;
            // No wait follows, so further presses and moves can reach the game in the same frame
            // as this one.
            events({down});
            break;
        case ScriptStep::kTap:
        case ScriptStep::kHold:
            // Both events are built before either is queued, so the release uses the same key as
            // the press even if the action is bound anew while it is held.
            if (!KeyEvent(step.key, true, down) || !KeyEvent(step.key, false, up)) return false;
            events({down});
            // A hold lasts at least one frame: a wait of 0 is skipped, and the press and release
            // would then arrive together.
            wait(step.kind == ScriptStep::kTap
                     ? 1
                     : std::max(1u, step.duration.Frames(screen_.frameBudgetMs)));
            events({up});
            wait(1);
            break;
        case ScriptStep::kClick:
            events({Mouse(SDL_MOUSEMOTION, step.x, step.y, 0),
                    Mouse(SDL_MOUSEBUTTONDOWN, step.x, step.y, step.button)});
            wait(1);
            events({Mouse(SDL_MOUSEBUTTONUP, step.x, step.y, step.button)});
            wait(1);
            break;
        case ScriptStep::kMove:
            events({Mouse(SDL_MOUSEMOTION, step.x, step.y, 0)});
            break;
        case ScriptStep::kType:
            for (uint32_t cp : CodePoints(step.typed)) {
                ScriptKey key;
                // Typed letters use the lower-case key code plus a shift flag, as a keyboard does:
                // 'A' is sent as the 'a' key with left shift and unicode 'A'.
                key.sym = cp < 128 ? static_cast<SDLKey>(std::tolower(static_cast<int>(cp)))
                                   : SDLK_UNKNOWN;
                if (cp < 128 && std::isupper(static_cast<int>(cp))) key.mod = KMOD_LSHIFT;
                KeyEvent(key, true, down);
                KeyEvent(key, false, up);
                // KeyEvent fills in unicode for printable ASCII alone, so other characters get it
                // here. The field has 16 bits, and code points from 0x10000 up are sent as '?'.
                down.key.keysym.unicode = static_cast<Uint16>(cp < 0x10000 ? cp : '?');
                events({down, up});
                // One character goes out per frame, so typing five takes five frames.
                wait(1);
            }
            break;
        case ScriptStep::kClose: {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            events({quit});
            // The frame that gets the request, then the one the loop ends in.
            wait(1);
            wait(1);
            break;
        }
        case ScriptStep::kFreeze:
            // Queues no action, so AfterFrame goes on to the next step in the same call; the
            // caller looks at Frozen once that returns.
            frozen_ = true;
            break;
        case ScriptStep::kPadStick: {
            std::vector<SDL_Event> lean;
            // Both axes go out in one list, so the game never gets a frame with only half of the
            // new position. The stick stays there until another step moves it.
            for (Uint8 axis = 0; axis < 2; ++axis) {
                SDL_Event e{};
                e.type = SDL_JOYAXISMOTION;
                e.jaxis.type = e.type;
                e.jaxis.axis = axis;
                e.jaxis.value = axis == 0 ? step.stickX : step.stickY;
                lean.push_back(e);
            }
            events(std::move(lean));
            break;
        }
        case ScriptStep::kPadHat: {
            SDL_Event e{};
            e.type = SDL_JOYHATMOTION;
            e.jhat.type = e.type;
            e.jhat.value = step.hat;
            events({e});
            break;
        }
        case ScriptStep::kWait:
            wait(step.duration.Frames(screen_.frameBudgetMs));
            break;
        case ScriptStep::kWaitUntil: {
            Action a;
            a.kind = Action::kUntil;
            a.frames = step.duration.Frames(screen_.frameBudgetMs);
            actions_.push_back(a);
            break;
        }
        case ScriptStep::kExpect: {
            Action a;
            a.kind = Action::kExpect;
            actions_.push_back(a);
            break;
        }
        case ScriptStep::kCopy:
        case ScriptStep::kReplace: {
            // Done between two frames, as a writer saves while the game runs.
            std::string error;
            // Runs at once instead of being queued. Waits of earlier steps are over by now, but
            // events from a plain press just before may not have been delivered yet.
            const bool done =
                step.kind == ScriptStep::kCopy
                    ? ScriptFiles::Copy(step.from, step.path, error)
                    : ScriptFiles::Replace(step.path, step.typed, step.replacement, error);
            if (!done) {
                Fail(error);
                return false;
            }
            break;
        }
        case ScriptStep::kFace: {
            Action a;
            a.kind = Action::kFace;
            a.away = step.away;
            // At least one frame, because the face action in AfterFrame assigns this straight to
            // waitLeft_ to hold the key down.
            a.frames = step.held ? std::max(step.duration.Frames(screen_.frameBudgetMs), 1u) : 1;
            actions_.push_back(a);
            break;
        }
        case ScriptStep::kRepeat:
        case ScriptStep::kEnd:
            // Run between frames by AfterFrame, which knows the frame.
            break;
    }
    return true;
}

// Only the innermost repeat is tested; an outer one gets its turn after the inner has been popped.
bool ScriptRunner::LeaveLoop(uint64_t frame, const PlayView& view) {
    if (loops_.empty()) return false;
    const ScriptStep& repeat = script_.steps[loops_.back().step];
    if (!Check(repeat.condition, view).Met()) return false;
    Trace(frame, view, "met: " + repeat.condition.text);
    // `partner` links the two ends by index. With a repeat at step 3 and its end at step 7,
    // leaving goes to step 8, while looping goes from 7 back to 4.
    next_ = repeat.partner + 1;
    loops_.pop_back();
    // Whatever the body still had planned is dropped, or the step after the loop would first sit
    // through the body's wait. Events already in queued_ still reach the game.
    actions_.clear();
    waitLeft_ = 0;
    waitingUntil_ = false;
    return true;
}

ScriptRunner::Status ScriptRunner::AfterFrame(uint64_t frame, const PlayView& view) {
    if (status_ != Status::kRunning) return status_;
    const bool ended = view.state == "ended";
    const std::string endedAt = "the game ended at frame " + std::to_string(frame);

    // An input step that ended the game (Quit, Alt+F4) is done: there is
    // nothing left to release its keys to.
    if (ended && step_ != nullptr && step_->kind != ScriptStep::kWait &&
        step_->kind != ScriptStep::kWaitUntil) {
        actions_.clear();
        waitLeft_ = 0;
    }
    // A repeat whose condition holds ends at once, whatever its body is
    // doing; one that runs out of time fails.
    if (!ended && !LeaveLoop(frame, view) && !loops_.empty() && frame >= loops_.back().deadline) {
        const ScriptStep& repeat = script_.steps[loops_.back().step];
        // The failure is the repeat's, so its line is reported instead of that of the body step
        // that happened to be running.
        line_ = repeat.line;
        return Fail("expected " + repeat.condition.text + " within " + repeat.duration.Text() +
                    " but " + Check(repeat.condition, view).actual);
    }
    // What was waited for, now that another frame has passed.
    if (waitLeft_ > 0) {
        if (ended) return Fail(endedAt + ", during: " + step_->text);
        // A wait of 3 set after frame 10 returns here after frames 11 and 12 and lets the script
        // go on after frame 13.
        if (--waitLeft_ > 0) return Status::kRunning;
    }
    if (waitingUntil_) {
        // The condition is tested before the end of the game and the deadline, so one that comes
        // true on the last allowed frame still passes.
        const CheckResult result = Check(step_->condition, view);
        if (result.Met()) {
            waitingUntil_ = false;
            Trace(frame, view, "met: " + step_->condition.text);
        } else if (ended) {
            return Fail("expected " + step_->condition.text + " but " + endedAt + " (" +
                        result.actual + ")");
        } else if (frame >= deadline_) {
            return Fail("expected " + step_->condition.text + " within " + step_->duration.Text() +
                        " but " + result.actual);
        } else {
            return Status::kRunning;
        }
    }

    // Runs queued actions first and takes a new step when none are left. The only ways out are a
    // wait, a failure or the end of the script, so steps that need no time all run in one call.
    for (;;) {
        if (actions_.empty()) {
            if (next_ >= script_.steps.size()) {
                // Events of the last step still reach the game.
                if (delivered_ < queued_.size() && !ended) {
                    // One more frame lets Poll hand these out and empty the queue, after which
                    // this branch is not taken again and the script passes.
                    Action drain;
                    drain.kind = Action::kWait;
                    drain.frames = 1;
                    actions_.push_back(drain);
                    continue;
                }
                Trace(frame, view, "end of script");
                status_ = Status::kPassed;
                return status_;
            }
            step_ = &script_.steps[next_++];
            line_ = step_->line;
            Trace(frame, view, script_.path + ":" + std::to_string(line_) + " " + step_->text);
            if (step_->kind == ScriptStep::kRepeat) {
                loops_.push_back(Loop{static_cast<size_t>(step_ - script_.steps.data()),
                                      frame + step_->duration.Frames(screen_.frameBudgetMs)});
                // A condition that already holds skips the body altogether, before any of its
                // steps has run.
                LeaveLoop(frame, view);
                continue;
            }
            if (step_->kind == ScriptStep::kEnd) {
                // Back to the first step of the body, unless it is done.
                if (!LeaveLoop(frame, view)) next_ = step_->partner + 1;
                // A body that takes no frames would spin: let one pass.
                Action a;
                // Queued after LeaveLoop because that clears the action queue. The frame passes
                // whether the loop goes round again or is left.
                a.kind = Action::kWait;
                a.frames = 1;
                actions_.push_back(a);
                continue;
            }
            if (!Start(*step_)) return status_;
            continue;
        }
        Action action = std::move(actions_.front());
        // Removed before it is carried out, so the face case can put its follow-up actions at the
        // front of the queue.
        actions_.pop_front();
        switch (action.kind) {
            case Action::kEvents:
                if (ended) return Fail(endedAt + ", before: " + step_->text);
                queued_.insert(queued_.end(), action.events.begin(), action.events.end());
                break;
            case Action::kWait:
                // A wait of no frames is passed over even after the game has ended, since it needs
                // nothing from it.
                if (action.frames == 0) break;
                if (ended) return Fail(endedAt + ", before: " + step_->text);
                waitLeft_ = action.frames;
                return Status::kRunning;
            case Action::kUntil: {
                const CheckResult result = Check(step_->condition, view);
                // A condition that holds already costs no frame and leaves no "met" line in the
                // trace.
                if (result.Met()) break;
                if (ended) {
                    return Fail("expected " + step_->condition.text + " but " + endedAt + " (" +
                                result.actual + ")");
                }
                waitingUntil_ = true;
                // With 30 frames allowed at frame 20 the deadline is 50. Even with 0 allowed, the
                // condition gets one more look after the next frame.
                deadline_ = frame + action.frames;
                return Status::kRunning;
            }
            case Action::kFace: {
                const auto where = view.observed != nullptr
                                       ? view.observed->Person(step_->person, PersonField::kSide)
                                       : std::nullopt;
                if (!where) return Fail("no person " + step_->person + " to face");
                ScriptKey key;
                key.pad = step_->key.pad;
                // A person at side -40 is faced with Left, or with Right when turning away. Side 0
                // counts as right.
                const bool left = (*where < 0) != action.away;
                key.action = left ? KeyBindings::kLeft : KeyBindings::kRight;
                key.name = left ? "Left" : "Right";
                SDL_Event down, up;
                if (!KeyEvent(key, true, down) || !KeyEvent(key, false, up)) return status_;
                if (ended) return Fail(endedAt + ", before: " + step_->text);
                queued_.push_back(down);
                Action release;
                release.kind = Action::kEvents;
                release.events = {up};
                Action pass;
                pass.kind = Action::kWait;
                pass.frames = 1;
                // Pushed in reverse so the release comes out first and the pass after it. The
                // press is already queued, and waitLeft_ keeps the key down until the release is
                // taken.
                actions_.push_front(pass);
                actions_.push_front(release);
                waitLeft_ = action.frames;
                return Status::kRunning;
            }
            case Action::kExpect: {
                // Judged once, on the frame just drawn and without waiting. It needs no frame, so
                // it also works after the game has ended.
                const CheckResult result = Check(step_->condition, view);
                if (!result.Met()) {
                    return Fail("expected " + step_->condition.text + " but " + result.actual);
                }
                break;
            }
        }
    }
}
