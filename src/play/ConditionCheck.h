#pragma once

#include <string>

#include "core/GameState.h"
#include "engine/RecordingDevice.h"
#include "game/Observable.h"
#include "play/Script.h"

// What a condition may look at after a frame: which state runs, what it lets
// be read, what the last frame drew, and the globals a script can ask about.
struct PlayView {
    // "splash", "menu" or "game"; "ended" once the main loop has stopped.
    std::string state = "ended";
    StateId id = kStateQuit;
    const Observable* observed = nullptr;
    const RecordingDevice* recorder = nullptr;
    int difficulty = 1;
    // Saved games are looked for as saveDir + name + saveExt.
    std::string saveDir = "save/";
    std::string saveExt = ".tbk";
};

struct CheckResult {
    enum Outcome { kMet, kNotMet, kUnavailable };
    Outcome outcome = kNotMet;
    // What was found instead, for "expected ... but <actual>".
    std::string actual;

    bool Met() const { return outcome == kMet; }
};

// A condition the running state cannot answer is never met, negated or not:
// "not level == market" on the main menu is a mistake, not a truth.
CheckResult Check(const ScriptCondition& condition, const PlayView& view);
