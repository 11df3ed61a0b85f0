#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/Observable.h"

// A key as a script names it: an action of the controls file, pressed
// through whatever key is bound to it when the step runs, or an SDL key.
struct ScriptKey {
    // Action index in the key bindings, or -1 for a plain SDL key.
    int action = -1;
    SDLKey sym = SDLK_UNKNOWN;
    SDLMod mod = KMOD_NONE;
    // A pad's button instead of a key: the action's pad button, or this
    // one (PadButtons) when no action is named.
    bool pad = false;
    int32_t padButton = -1;
    // As written, for messages and traces.
    std::string name;
};

// A length of play time: frames, or milliseconds rounded up to whole frames
// when the step runs.
struct ScriptDuration {
    uint32_t amount = 0;
    bool frames = false;

    uint32_t Frames(uint32_t frameBudgetMs) const;
    std::string Text() const;
};

enum class Compare { kEq, kNe, kLt, kLe, kGt, kGe };

// One question about the running game.
struct ScriptCondition {
    enum Subject {
        kState,         // state == menu
        kScreen,        // screen == help
        kLevel,         // level == bridge
        kPack,          // pack == res/default.xml
        kMode,          // mode == talk
        kPlayerX,       // player x > 300
        kPlayerY,       // player y <= 500
        kPlayerIn,      // player in 0 400 200 100
        kDrawnImage,    // drawn image talk_notify [at 100 200]
        kDrawnText,     // drawn text "New game" [at 260 291]
        kTextPart,      // drawn text containing "game"
        kVariable,      // var met_keeper
        kPerson,        // person Keeper opinion >= 10
        kQuest,         // quest "Lost ring" [entries >= 2]
        kItem,          // item "Lantern" [>= 2]
        kSave,          // save quick
        kDifficulty,    // difficulty == hard
        kPlayerReady,   // player ready
        kMusic,         // music == fight
        kBacklogLines,  // backlog lines >= 3
        kBacklogLine,   // backlog Aldous containing "two coppers"
        kMeter,         // meter >= 60
    };

    Subject subject = kState;
    bool negated = false;
    // The image, text, variable, person, quest, item or save it is about.
    std::string name;
    PersonField field = PersonField::kOpinion;
    Compare compare = Compare::kEq;
    // The value compared with: a word (a state, screen, level name) or a
    // number; words that stand for numbers (talk, hostile, hard...) are
    // turned into numbers when the script is read.
    std::string word;
    int64_t number = 0;
    bool numeric = false;
    // "at X Y" of a drawn image or text, or the area of "player in".
    bool hasPoint = false;
    int32_t x = 0, y = 0, w = 0, h = 0;
    // The condition as written, for messages.
    std::string text;
};

struct ScriptStep {
    enum Kind {
        kPress,
        kRelease,
        kTap,
        kHold,
        kClick,
        kMove,
        kType,
        kClose,
        kWait,
        kWaitUntil,
        kExpect,
        kCopy,     // copy FROM TO: a file or folder into the run's folder
        kReplace,  // replace "OLD" "NEW" in FILE: an edit of a file of the run's folder
        kFace,     // face Guard: a tap of Left or Right towards the person (held
                   // with a time: face Guard 300ms); back Guard 300ms: away, held
        kRepeat,   // repeat until CONDITION [timeout TIME] ... end
        kEnd,
        kPadStick,  // pad stick X Y: the left stick leans (-1 to 1 each way) and stays
        kPadHat,    // pad hat up: the pad's hat, until the next hat step
        kFreeze,    // freeze: the last step; the window keeps its frame until closed
    };

    Kind kind = kWait;
    int line = 0;
    // The step as written, without its comment.
    std::string text;
    ScriptKey key;
    int32_t x = 0, y = 0;
    Uint8 button = SDL_BUTTON_LEFT;
    // The stick's lean of pad stick (SDL's axis values), the hat's of pad hat.
    int16_t stickX = 0, stickY = 0;
    Uint8 hat = SDL_HAT_CENTERED;
    std::string typed;
    // The file steps: what is copied where, or the file and the words
    // replaced (`typed` by `replacement`).
    std::string from;
    std::string path;
    std::string replacement;
    // How long to wait or hold; the time-out of "wait until".
    ScriptDuration duration;
    ScriptCondition condition;
    // The person a face step turns to, or a back step walks away from.
    std::string person;
    bool away = false;
    // The face or back step holds its key for `duration`.
    bool held = false;
    // Of a repeat: the index of its end; of an end: the index of its repeat.
    size_t partner = 0;
};

struct Script {
    // As given on the command line, for messages: "script:line: ...".
    std::string path;
    std::vector<ScriptStep> steps;
};
