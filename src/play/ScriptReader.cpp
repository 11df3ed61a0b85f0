/*
 * Turns the text of a play script into a list of steps, one line at a time. ReadScript gives each
 * line to a fresh LineReader, which splits it into tokens, chooses the step by the first word and
 * reads the rest with small methods that move a shared position forward. The first complaint stops
 * the whole reading and is reported with path and line number. ReadScript also checks what spans
 * several lines: each repeat is tied to its end, and nothing may follow a freeze. Times are kept
 * as frames or milliseconds and turned into frames later by ScriptDuration.
 */
#include "play/ScriptReader.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "play/KeyNames.h"
#include "world/PeopleAccess.h"

namespace {

// One word or quoted text of a line. `quoted` is kept because a quoted text doesn't count as a
// keyword, an operator or a number: a person called "timeout" can be named in quotes without
// starting a time-out.
struct Token {
    std::string text;
    bool quoted = false;
};

// Takes the text only if all of it is a number that fits 64 bits: "+5" gives 5, while "5x" fails.
// `value` may be changed even on failure, so callers must go by the result.
bool ParseInt(const std::string& text, int64_t& value) {
    if (text.empty()) return false;
    const char* begin = text.data();
    // std::from_chars takes a minus sign but no plus.
    if (*begin == '+') ++begin;
    const auto [end, ec] = std::from_chars(begin, text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

bool ReadCompare(const Token& token, Compare& compare) {
    static const std::pair<const char*, Compare> kOps[] = {
        {"==", Compare::kEq}, {"!=", Compare::kNe}, {"<", Compare::kLt},
        {"<=", Compare::kLe}, {">", Compare::kGt},  {">=", Compare::kGe}};
    if (token.quoted) return false;
    // The whole token has to match, so "<" doesn't catch "<=". It also means an operator needs
    // blanks around it: x>300 is a single token.
    for (const auto& [text, op] : kOps) {
        if (token.text == text) {
            compare = op;
            return true;
        }
    }
    return false;
}

// Words that stand for numbers, per subject.
struct NamedValue {
    const char* word;
    int64_t number;
};
// These tables are read by Value, which tries a plain number first, so a value without a word here
// can still be written as its number.
constexpr NamedValue kModes[] = {{"talk", 0}, {"fight", 1}};
constexpr NamedValue kMusics[] = {{"none", -1}, {"peace", 0}, {"fight", 1}};
// The numbers rise with the difficulty, which gives the ordering operators a meaning: `difficulty
// >= hard` becomes >= 2 and takes in insane.
constexpr NamedValue kDifficulties[] = {{"easy", 0}, {"normal", 1}, {"hard", 2}, {"insane", 3}};
constexpr NamedValue kTypes[] = {{"neutral", kNeutral},   {"hostile", kHostile},
                                 {"coward", kCoward},     {"immobile", kImmobile},
                                 {"obstacle", kObstacle}, {"prop", kProp}};
constexpr NamedValue kStates[] = {
    {"stand", kStand}, {"fight", kFight}, {"flee", kFlee}, {"ko", kKnockedOut}};
// The states a script can name; "game" stands for both kinds of game.
constexpr const char* kStateNames[] = {"splash", "menu", "game", "ended"};

// Reads one line. Every reading function returns false once the line is
// found bad, with the first complaint kept in `error`.
class LineReader {
public:
    // A line that can't be split is remembered in `ok_` and reported by ReadStep, as a constructor
    // has no result to return.
    LineReader(const std::string& line, const KeyBindings& bindings) : bindings_(bindings) {
        ok_ = Tokenize(line);
    }

    // False for a line that failed to split, so ReadScript goes on to ReadStep and gets the
    // complaint instead of skipping the line.
    bool Empty() const { return ok_ && tokens_.empty(); }
    const std::string& Error() const { return error_; }

    // Reads the whole line into `step`. The line must hold at least one token, which the caller
    // makes sure of with Empty, since the first one is taken unchecked.
    bool ReadStep(ScriptStep& step) {
        if (!ok_) return false;
        // Rebuilt from the tokens, so comments and extra blanks are gone from the text.
        step.text = Join(0, tokens_.size());
        const Token& verb = tokens_[0];
        // Reading starts behind the verb. From here on `i_` moves forward as words are taken, and
        // NoMore at the end refuses what is left.
        i_ = 1;
        end_ = tokens_.size();
        const std::string& v = verb.text;
        bool ok = false;
        if (verb.quoted) {
            ok = Fail("unknown step \"" + v + "\"");
        } else if (v == "press" || v == "release" || v == "tap") {
            step.kind = v == "press"     ? ScriptStep::kPress
                        : v == "release" ? ScriptStep::kRelease
                                         : ScriptStep::kTap;
            ok = Key(step.key, "tap Activate");
        } else if (v == "hold") {
            step.kind = ScriptStep::kHold;
            ok = Key(step.key, "hold Right 2s") && Duration(step.duration, "hold Right 2s");
        } else if (v == "click" || v == "move") {
            step.kind = v == "click" ? ScriptStep::kClick : ScriptStep::kMove;
            ok = ReadPointer(step, v);
        } else if (v == "type") {
            step.kind = ScriptStep::kType;
            // The comma expression stores the token, moves on and yields true, which lets a check
            // and its complaint stand in one conditional. The same form is used in the branches
            // below.
            ok = i_ < end_ ? (step.typed = tokens_[i_++].text, true)
                           : Fail("type needs a text, as in: type \"Quick save\"");
        } else if (v == "close" || v == "freeze") {
            step.kind = v == "close" ? ScriptStep::kClose : ScriptStep::kFreeze;
            ok = true;
        } else if (v == "wait" && At("until")) {
            // This branch has to come before the plain wait. At has already taken "until", so the
            // condition comes next; had it not matched, the position would be unchanged for the
            // time.
            step.kind = ScriptStep::kWaitUntil;
            ok = ReadWaitUntil(step);
        } else if (v == "wait") {
            step.kind = ScriptStep::kWait;
            ok = Duration(step.duration, "wait 500ms");
        } else if (v == "copy") {
            step.kind = ScriptStep::kCopy;
            // Exactly two tokens must be left. A path with blanks has to be quoted to count as
            // one.
            ok = end_ - i_ == 2
                     ? (step.from = tokens_[i_++].text, step.path = tokens_[i_++].text, true)
                     : Fail("copy needs two paths, as in: copy tests/play/fixtures/mill mine");
        } else if (v == "replace") {
            step.kind = ScriptStep::kReplace;
            // For `replace "old" "new" in mine/events.xml`, `i_` is 1 and `end_` is 5: the texts
            // are tokens 1 and 2, the word "in" is 3 and the file is 4. Adding 4 brings `i_` to
            // the end, as NoMore requires.
            ok = end_ - i_ == 4 && tokens_[i_ + 2].text == "in"
                     ? (step.typed = tokens_[i_].text, step.replacement = tokens_[i_ + 1].text,
                        step.path = tokens_[i_ + 3].text, i_ += 4, true)
                     : Fail(
                           "replace needs two texts and a file, as in: replace \"old\" \"new\" in "
                           "mine/events.xml");
        } else if (v == "face") {
            step.kind = ScriptStep::kFace;
            ok = i_ < end_ ? (step.person = tokens_[i_++].text, true)
                           : Fail("face needs a person, as in: face Guard");
            // With a time, the key is held: a walk towards them.
            if (ok && i_ < end_) {
                step.held = true;
                ok = Duration(step.duration, "face Guard 300ms");
            }
        } else if (v == "back") {
            // The same kind as face, turned round by `away`. The key is held here in every case,
            // so the time is required, while face can go without one.
            step.kind = ScriptStep::kFace;
            step.away = true;
            step.held = true;
            ok = (i_ < end_ ? (step.person = tokens_[i_++].text, true)
                            : Fail("back needs a person, as in: back Guard 300ms")) &&
                 Duration(step.duration, "back Guard 300ms");
        } else if (v == "repeat") {
            step.kind = ScriptStep::kRepeat;
            // A repeat reads its condition just as a wait does, so it takes a timeout too and has
            // the same default.
            ok = (At("until") ||
                  Fail("expected until, as in: repeat until person Guard state == ko")) &&
                 ReadWaitUntil(step);
        } else if (v == "end") {
            step.kind = ScriptStep::kEnd;
            ok = true;
        } else if (v == "pad") {
            ok = ReadPad(step);
        } else if (v == "expect") {
            step.kind = ScriptStep::kExpect;
            ok = Condition(step.condition);
        } else {
            ok = Fail("unknown step \"" + v + "\"");
        }
        // Catches surplus words for all verbs in one place, such as a third number after move.
        return ok && NoMore("at the end");
    }

private:
    // Keeps the first message, which is the closest to the cause. It returns false so that callers
    // can return it directly or put it behind ||.
    bool Fail(const std::string& message) {
        if (error_.empty()) error_ = message;
        return false;
    }

    // Splits the line at blanks. A # outside quotes ends the line, even in the middle of a word,
    // and a quote ends a plain word and starts a new token: ab"c d" gives two tokens, ab and c d.
    bool Tokenize(const std::string& line) {
        size_t i = 0;
        while (i < line.size()) {
            const char c = line[i];
            // Counting \r as a blank lets files with Windows line ends read the same.
            if (c == ' ' || c == '\t' || c == '\r') {
                ++i;
            } else if (c == '#') {
                break;
            } else if (c == '"') {
                Token token{"", true};
                bool closed = false;
                for (++i; i < line.size() && !closed; ++i) {
                    if (line[i] == '\\' && i + 1 < line.size()) {
                        token.text += line[++i];
                    } else if (line[i] == '"') {
                        closed = true;
                    } else {
                        token.text += line[i];
                    }
                }
                if (!closed) return Fail("a quoted text is not closed");
                tokens_.push_back(token);
            } else {
                Token token;
                // The loop stops at the blank, quote or # without taking it, and the outer loop
                // deals with it. At least one character is taken, as the branches above caught
                // those that would stop it at once.
                while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' &&
                       line[i] != '"' && line[i] != '#') {
                    token.text += line[i++];
                }
                tokens_.push_back(token);
            }
        }
        return true;
    }

    std::string Join(size_t from, size_t to) const {
        std::string out;
        for (size_t i = from; i < to && i < tokens_.size(); ++i) {
            if (!out.empty()) out += ' ';
            const Token& t = tokens_[i];
            // Quotes are put back round quoted and empty texts, so that a name with blanks can
            // still be told from several words.
            out += t.quoted || t.text.empty() ? "\"" + t.text + "\"" : t.text;
        }
        return out;
    }

    // Whether the next token is the plain word `word` (taken if so).
    bool At(const char* word) {
        // A miss leaves the position alone, so callers can try one word after another. After a hit
        // the word taken is at `i_ - 1`, which some callers read back.
        if (i_ >= end_ || tokens_[i_].quoted || tokens_[i_].text != word) return false;
        ++i_;
        return true;
    }
    bool NoMore(const char* where) {
        return i_ >= end_ || Fail("unexpected \"" + tokens_[i_].text + "\" " + where);
    }

    // Takes one token as a key, with the bindings deciding what the name means. `example` ends up
    // in the message when the key is missing.
    bool Key(ScriptKey& key, const char* example) {
        if (i_ >= end_) return Fail(std::string("a key is missing, as in: ") + example);
        const std::string& name = tokens_[i_++].text;
        if (ReadScriptKey(name, bindings_, key)) return true;
        return Fail("unknown key \"" + name +
                    "\": neither an action of the controls file nor an SDL key name");
    }

    bool PadKey(ScriptKey& key, const char* example) {
        if (i_ >= end_) return Fail(std::string("a pad button is missing, as in: ") + example);
        const std::string& name = tokens_[i_++].text;
        if (ReadScriptPadButton(name, bindings_, key)) return true;
        return Fail("unknown pad button \"" + name +
                    "\": neither an action of the controls file nor a pad button (a, b, x, y, "
                    "back, start, leftshoulder, dpup, ...)");
    }

    // How far the stick leans one way: -1 to 1, as SDL's axis value.
    bool Lean(int16_t& out, const char* what) {
        const std::string bad = std::string("pad stick needs ") + what +
                                " from -1 to 1, as in: pad stick 1 0 (right) or pad stick 0 -0.5";
        if (i_ >= end_ || tokens_[i_].quoted) return Fail(bad);
        const std::string& text = tokens_[i_++].text;
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        // Written as "not inside the range" so that NaN, which strtod accepts, is refused as well.
        // The test of `end` refuses trailing characters, as in 0.5x.
        if (text.empty() || *end != '\0' || !(value >= -1 && value <= 1)) return Fail(bad);
        // Scaled by 32767 both ways, so 1 gives 32767, -1 gives -32767 and -0.5 gives -16384, all
        // within 16 bits.
        out = static_cast<int16_t>(std::lround(value * 32767));
        return true;
    }

    // pad BUTTON [TIME] | pad press|release BUTTON | pad face NAME |
    // pad stick X Y | pad hat DIRECTION
    bool ReadPad(ScriptStep& step) {
        // The fixed words are tried first, and a token that is none of them is read as a button.
        if (At("stick")) {
            step.kind = ScriptStep::kPadStick;
            return Lean(step.stickX, "x") && Lean(step.stickY, "y");
        }
        if (At("hat")) {
            step.kind = ScriptStep::kPadHat;
            static const std::pair<const char*, Uint8> kHats[] = {
                {"centre", SDL_HAT_CENTERED},    {"up", SDL_HAT_UP},
                {"down", SDL_HAT_DOWN},          {"left", SDL_HAT_LEFT},
                {"right", SDL_HAT_RIGHT},        {"upleft", SDL_HAT_LEFTUP},
                {"upright", SDL_HAT_RIGHTUP},    {"downleft", SDL_HAT_LEFTDOWN},
                {"downright", SDL_HAT_RIGHTDOWN}};
            for (const auto& [word, value] : kHats) {
                // At compares whole words, so "up" doesn't take "upleft" and the order of the
                // table doesn't matter.
                if (At(word)) {
                    step.hat = value;
                    return true;
                }
            }
            return Fail(
                "pad hat needs a direction: centre, up, down, left, right, upleft, "
                "upright, downleft or downright");
        }
        if (At("face")) {
            step.kind = ScriptStep::kFace;
            // Marks the step as played on the pad, since it shares its kind with the face step of
            // the keyboard. No time is read here, so one that follows is refused by NoMore.
            step.key.pad = true;
            return i_ < end_ ? (step.person = tokens_[i_++].text, true)
                             : Fail("pad face needs a person, as in: pad face Guard");
        }
        // Once "press" is found, the || below doesn't try "release", and the next token is left
        // for PadKey.
        const bool press = At("press");
        if (press || At("release")) {
            step.kind = press ? ScriptStep::kPress : ScriptStep::kRelease;
            return PadKey(step.key, "pad press Right");
        }
        // With neither word the button comes first, and what follows decides the kind: `pad
        // Activate` is a tap, `pad Right 2s` a hold.
        if (!PadKey(step.key, "pad Activate")) return false;
        if (i_ >= end_) {
            step.kind = ScriptStep::kTap;
            return true;
        }
        step.kind = ScriptStep::kHold;
        return Duration(step.duration, "pad Right 2s");
    }

    bool Coordinate(int32_t& out, const char* what) {
        int64_t value = 0;
        if (i_ >= end_) return Fail(std::string(what) + " is missing");
        const Token& token = tokens_[i_++];
        // The range is checked on the 64-bit value, before it is narrowed.
        if (token.quoted || !ParseInt(token.text, value) || value < -32768 || value > 32767) {
            return Fail(std::string(what) + " must be a whole number from -32768 to 32767, not \"" +
                        token.text + "\"");
        }
        out = static_cast<int32_t>(value);
        return true;
    }

    bool ReadPointer(ScriptStep& step, const std::string& verb) {
        if (end_ - i_ < 2) {
            return Fail(verb + " needs x and y in screen units, as in: " + verb + " 260 291");
        }
        if (!Coordinate(step.x, "x") || !Coordinate(step.y, "y")) return false;
        // Without a button word `step.button` keeps its default. After a move any further word is
        // left for NoMore to refuse.
        if (step.kind != ScriptStep::kClick || i_ >= end_) return true;
        if (At("right")) {
            step.button = SDL_BUTTON_RIGHT;
            return true;
        }
        // "left" is accepted but sets nothing, so it means the same as leaving the button out.
        return At("left") || Fail("a click is left or right, not \"" + tokens_[i_].text + "\"");
    }

    // "30 frames", "1 frame", "500ms", "500 ms", "2s", "1.5 s".
    bool Duration(ScriptDuration& duration, const char* example) {
        const std::string bad =
            std::string("expected a time such as 500ms, 2s or 30 frames, as in: ") + example;
        if (i_ >= end_ || tokens_[i_].quoted) return Fail(bad);
        std::string number = tokens_[i_++].text;
        std::string unit;
        // Splits number and unit where they are written together: "1.5s" gives "1.5" and "s". A
        // sign isn't among the digits, so "-5s" leaves the number empty and is refused below.
        const size_t split = number.find_first_not_of("0123456789.");
        if (split != std::string::npos) {
            unit = number.substr(split);
            number.erase(split);
        }
        // The next token is taken as the unit only if the first had none, so in "500ms timeout"
        // the second word is left alone.
        if (unit.empty() && i_ < end_ && !tokens_[i_].quoted) unit = tokens_[i_++].text;
        // The first and last dot are at the same place if there is one, or none at all; "1.2.3" is
        // refused.
        if (number.empty() || number.find('.') != number.rfind('.')) return Fail(bad);
        const double value = std::strtod(number.c_str(), nullptr);
        double amount = 0;
        duration = ScriptDuration{};
        if (unit == "frames" || unit == "frame") {
            if (number.find('.') != std::string::npos) return Fail("frames are counted whole");
            duration.frames = true;
            amount = value;
        } else if (unit == "ms") {
            // Rounded up so that a part of a millisecond isn't lost: 0.5 ms becomes 1 ms. Seconds
            // are treated the same way, and 1.5 s becomes 1500.
            amount = std::ceil(value);
        } else if (unit == "s") {
            amount = std::ceil(value * 1000);
        } else {
            return Fail(bad);
        }
        // A day of play is more than any script needs, and keeps the frame
        // arithmetic well inside 32 bits.
        constexpr double kDayMs = 24.0 * 3600 * 1000;
        // Tested while still a double, because converting a value too big for 32 bits is
        // undefined. Frames are held to the same number, 86400000.
        if (amount > kDayMs) return Fail("a time longer than a day");
        duration.amount = static_cast<uint32_t>(amount);
        return true;
    }

    // Reads a condition with an optional "timeout TIME" behind it. The caller has already taken
    // "until".
    bool ReadWaitUntil(ScriptStep& step) {
        // Ten seconds in milliseconds, for a line that names no timeout.
        step.duration = ScriptDuration{10000, false};
        const size_t all = end_;
        for (size_t t = i_; t < all; ++t) {
            if (!tokens_[t].quoted && tokens_[t].text == "timeout") {
                // The condition ends where its time-out begins.
                end_ = t;
                // Condition demands that nothing follows it, so it has to see the shortened end.
                // In `wait until level == market timeout 20s` the timeout is token 5: the
                // condition reads 2 to 4, then `end_` goes back to 7 and Duration starts at 6.
                if (!Condition(step.condition)) return false;
                i_ = t + 1;
                end_ = all;
                return Duration(step.duration, "wait until level == market timeout 20s");
            }
        }
        return Condition(step.condition);
    }

    // Reads one condition up to `end_`, which may be the start of a timeout rather than the end of
    // the line. The first word chooses the subject, and the methods below fill in the operator and
    // the value.
    bool Condition(ScriptCondition& c) {
        c = ScriptCondition{};
        // Joined before anything is taken, so the text includes a leading "not".
        c.text = Join(i_, end_);
        c.negated = At("not");
        if (i_ >= end_) return Fail("a condition is missing");
        const Token& subject = tokens_[i_++];
        const std::string& s = subject.text;
        if (subject.quoted) return Fail("unknown condition \"" + s + "\"");
        bool ok = false;
        if (s == "state") {
            c.subject = ScriptCondition::kState;
            // These checks run from left to right and stop at the first failure, so each one can
            // rely on the position the one before it left.
            ok = Equality(c, "state == menu") && Word(c, "state == menu") && KnownState(c.word);
        } else if (s == "screen") {
            c.subject = ScriptCondition::kScreen;
            ok = Equality(c, "screen == help") && Word(c, "screen == help");
        } else if (s == "level") {
            c.subject = ScriptCondition::kLevel;
            ok = Equality(c, "level == market") && Word(c, "level == market");
        } else if (s == "pack") {
            c.subject = ScriptCondition::kPack;
            ok = Equality(c, "pack == res/default.xml") && Word(c, "pack == res/default.xml");
        } else if (s == "mode") {
            c.subject = ScriptCondition::kMode;
            ok = Equality(c, "mode == fight") && Value(c, kModes, "mode == fight");
        } else if (s == "difficulty") {
            c.subject = ScriptCondition::kDifficulty;
            ok = Comparison(c, "difficulty >= hard") &&
                 Value(c, kDifficulties, "difficulty >= hard");
        } else if (s == "player" && At("ready")) {
            // Has to come before the general player branch, which doesn't know "ready". If the
            // word is another one, At takes nothing and the later branch starts in the right
            // place.
            c.subject = ScriptCondition::kPlayerReady;
            ok = true;
        } else if (s == "music") {
            c.subject = ScriptCondition::kMusic;
            ok = Equality(c, "music == fight") && Value(c, kMusics, "music == fight");
        } else if (s == "meter") {
            c.subject = ScriptCondition::kMeter;
            ok = Comparison(c, "meter >= 60") && Number(c, "meter >= 60");
        } else if (s == "player") {
            ok = Player(c);
        } else if (s == "drawn") {
            ok = Drawn(c);
        } else if (s == "var") {
            c.subject = ScriptCondition::kVariable;
            // A name is all that is read here; a comparison behind it is refused.
            ok = Name(c, "var met_keeper");
        } else if (s == "person") {
            ok = Person(c);
        } else if (s == "quest") {
            const char* example = "quest \"Lost ring\" entries >= 2";
            c.subject = ScriptCondition::kQuest;
            // AtLeastOne is the meaning of the bare form, so `quest "Lost ring"` asks for >= 1. If
            // "entries" and a comparison follow, they overwrite both operator and number.
            ok = Name(c, example) && AtLeastOne(c);
            if (ok && i_ < end_) {
                ok = (At("entries") || Fail(std::string("expected entries, as in: ") + example)) &&
                     Comparison(c, example) && Number(c, example);
            }
        } else if (s == "item") {
            c.subject = ScriptCondition::kItem;
            // Works as for quests: `item Lantern` asks for at least one, and `item Lantern >= 2`
            // replaces that.
            ok = Name(c, "item Lantern >= 2") && AtLeastOne(c);
            if (ok && i_ < end_) {
                ok = Comparison(c, "item Lantern >= 2") && Number(c, "item Lantern >= 2");
            }
        } else if (s == "backlog" && At("lines")) {
            // "lines" right after backlog chooses the count. For a speaker of that name the word
            // has to be quoted, since At passes over quoted tokens.
            c.subject = ScriptCondition::kBacklogLines;
            ok = Comparison(c, "backlog lines >= 3") && Number(c, "backlog lines >= 3");
        } else if (s == "backlog") {
            const char* example = "backlog Aldous containing \"two coppers\"";
            c.subject = ScriptCondition::kBacklogLine;
            ok =
                Name(c, example) &&
                (At("containing") || Fail(std::string("expected containing, as in: ") + example)) &&
                Word(c, example);
        } else if (s == "save") {
            c.subject = ScriptCondition::kSave;
            ok = Name(c, "save quick");
        } else {
            return Fail("unknown condition \"" + s + "\"");
        }
        return ok && NoMore("after the condition");
    }

    bool KnownState(const std::string& word) {
        int64_t number = 0;
        // The number is just tested here. The condition keeps it as the word that was written,
        // without marking itself numeric.
        if (ParseInt(word, number)) return true;
        for (const char* name : kStateNames) {
            if (word == name) return true;
        }
        return Fail("unknown state \"" + word + "\": splash, menu, game, ended or a state id");
    }

    bool Player(ScriptCondition& c) {
        const char* example = "player x > 300, or player in 0 400 200 100";
        if (At("x") || At("y")) {
            // At has moved past the word, so it is read back from the token before.
            c.subject =
                tokens_[i_ - 1].text == "x" ? ScriptCondition::kPlayerX : ScriptCondition::kPlayerY;
            return Comparison(c, example) && Number(c, example);
        }
        if (!At("in")) return Fail(std::string("expected x, y or in, as in: ") + example);
        c.subject = ScriptCondition::kPlayerIn;
        c.hasPoint = true;
        // Exactly four tokens must be left, so a forgotten number gets this example rather than a
        // complaint about one coordinate. `player in 0 400 200 100` gives x 0, y 400, width 200
        // and height 100.
        if (end_ - i_ != 4) return Fail(std::string("expected x y w h, as in: ") + example);
        return Coordinate(c.x, "x") && Coordinate(c.y, "y") && Coordinate(c.w, "the width") &&
               Coordinate(c.h, "the height");
    }

    bool Drawn(ScriptCondition& c) {
        const char* example = "drawn image talk_notify at 100 200, or drawn text \"New game\"";
        if (At("image")) {
            c.subject = ScriptCondition::kDrawnImage;
        } else if (At("text")) {
            // A drawn text that is itself the word containing must be quoted, or it is taken as
            // the keyword.
            c.subject = At("containing") ? ScriptCondition::kTextPart : ScriptCondition::kDrawnText;
        } else {
            return Fail(std::string("expected image or text, as in: ") + example);
        }
        if (!Name(c, example)) return false;
        // The place is optional for an image or a whole text. A part of a text has none, so an
        // "at" behind it is left for NoMore to refuse.
        if (i_ >= end_ || c.subject == ScriptCondition::kTextPart) return true;
        // The count is taken after At has moved past "at", so two means x and y.
        if (!At("at") || end_ - i_ != 2)
            return Fail(std::string("expected at x y, as in: ") + example);
        c.hasPoint = true;
        return Coordinate(c.x, "x") && Coordinate(c.y, "y");
    }

    bool Person(ScriptCondition& c) {
        const char* example = "person Keeper opinion >= 10, or person Keeper state == ko";
        c.subject = ScriptCondition::kPerson;
        if (!Name(c, example)) return false;
        if (At("opinion") || At("health") || At("x") || At("y")) {
            // A reference into `tokens_` is fine here, as the tokens don't change after the
            // constructor.
            const std::string& f = tokens_[i_ - 1].text;
            c.field = f == "opinion"  ? PersonField::kOpinion
                      : f == "health" ? PersonField::kHealth
                      : f == "x"      ? PersonField::kX
                                      : PersonField::kY;
            return Comparison(c, example) && Number(c, example);
        }
        if (At("type")) {
            c.field = PersonField::kType;
            return Equality(c, "person Guard type == hostile") &&
                   Value(c, kTypes, "person Guard type == hostile");
        }
        if (At("state")) {
            c.field = PersonField::kState;
            return Equality(c, example) && Value(c, kStates, example);
        }
        if (At("in")) {
            // The fields without a written value, in reach, winding up and open, are stored as ==
            // 1, so they have the same shape as the numeric ones. `not` in front turns them round
            // through `negated`.
            c.field = PersonField::kReach;
            c.compare = Compare::kEq;
            c.numeric = true;
            c.number = 1;
            return At("reach") || Fail("expected reach, as in: person Guard in reach");
        }
        if (At("winding") || At("open")) {
            const bool winding = tokens_[i_ - 1].text == "winding";
            c.field = winding ? PersonField::kWindup : PersonField::kOpen;
            c.compare = Compare::kEq;
            c.numeric = true;
            c.number = 1;
            // Only winding needs a second word; for open the || stops at once and "up" would be
            // refused as surplus.
            return !winding || At("up") || Fail("expected up, as in: person Guard winding up");
        }
        if (i_ >= end_) return Fail(std::string("a field is missing, as in: ") + example);
        return Fail("unknown person field \"" + tokens_[i_].text +
                    "\": opinion, health, x, y, type, state, in reach, winding up or open");
    }

    // Takes any token, quoted or not, even one that is a keyword elsewhere.
    bool Name(ScriptCondition& c, const char* example) {
        if (i_ >= end_) return Fail(std::string("a name is missing, as in: ") + example);
        c.name = tokens_[i_++].text;
        return true;
    }
    bool AtLeastOne(ScriptCondition& c) {
        c.compare = Compare::kGe;
        c.numeric = true;
        c.number = 1;
        return true;
    }
    bool Comparison(ScriptCondition& c, const char* example) {
        // The operator is stored and passed only on a match, so a default set by AtLeastOne isn't
        // changed by a word that is no operator.
        if (i_ < end_ && ReadCompare(tokens_[i_], c.compare)) {
            ++i_;
            return true;
        }
        return Fail(std::string("expected ==, !=, <, <=, > or >=, as in: ") + example);
    }
    // For values whose order means nothing: `mode < 1` is refused even though modes have numbers.
    bool Equality(ScriptCondition& c, const char* example) {
        if (!Comparison(c, example)) return false;
        if (c.compare == Compare::kEq || c.compare == Compare::kNe) return true;
        return Fail(std::string("only == and != compare names, as in: ") + example);
    }
    bool Word(ScriptCondition& c, const char* example) {
        if (i_ >= end_) return Fail(std::string("a value is missing, as in: ") + example);
        c.word = tokens_[i_++].text;
        return true;
    }
    bool Number(ScriptCondition& c, const char* example) {
        // Value writes go straight into the condition, and the token is passed only once it proved
        // to be a whole number.
        if (i_ >= end_ || tokens_[i_].quoted || !ParseInt(tokens_[i_].text, c.number)) {
            return Fail(std::string("a whole number is missing, as in: ") + example);
        }
        c.numeric = true;
        ++i_;
        return true;
    }
    // Reads a word from `names` or a plain number. N is worked out from the table, so a longer
    // table needs no change here.
    template <size_t N>
    bool Value(ScriptCondition& c, const NamedValue (&names)[N], const char* example) {
        if (!Word(c, example)) return false;
        c.numeric = true;
        // `c.word` keeps what was written even when it is a number.
        if (ParseInt(c.word, c.number)) return true;
        std::string known;
        for (const NamedValue& named : names) {
            if (c.word == named.word) {
                c.number = named.number;
                return true;
            }
            // The list grows while the search goes on, so it is complete when no word matched: for
            // modes it reads "talk, fight or a number".
            known += std::string(known.empty() ? "" : ", ") + named.word;
        }
        return Fail("unknown value \"" + c.word + "\": " + known + " or a number");
    }

    // Held by reference, so the bindings must outlive the reader.
    const KeyBindings& bindings_;
    std::vector<Token> tokens_;
    // The next token to take. `end_` is one past the last token that may be taken, which
    // ReadWaitUntil draws in for a while; `i_` must not go beyond it, since the counts `end_ - i_`
    // are unsigned.
    size_t i_ = 0;
    size_t end_ = 0;
    bool ok_ = true;
    std::string error_;
};

}  // namespace

uint32_t ScriptDuration::Frames(uint32_t frameBudgetMs) const {
    // A budget of 0 would divide by zero, so the amount is then returned as it is.
    if (frames || frameBudgetMs == 0) return amount;
    // Rounded up, so the frames last at least the time asked for: 500 ms at 33 ms a frame is 532 /
    // 33 = 16 frames, or 528 ms, where 15 would be 495 ms.
    return (amount + frameBudgetMs - 1) / frameBudgetMs;
}

std::string ScriptDuration::Text() const {
    if (frames) return std::to_string(amount) + (amount == 1 ? " frame" : " frames");
    // Whole seconds are shown as seconds: 2000 gives "2 s", while 1500 stays "1500 ms".
    if (amount % 1000 == 0) return std::to_string(amount / 1000) + " s";
    return std::to_string(amount) + " ms";
}

// Fills `script` from the text, or returns false with the first complaint. After a failure
// `script` holds the steps read so far, so callers must go by the result.
bool ReadScript(const std::string& text, const std::string& path, const KeyBindings& bindings,
                Script& script, std::string& error) {
    script = Script{};
    script.path = path;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    // The repeats not yet closed by an end, innermost last.
    std::vector<size_t> open;
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so the number matches the line in an editor.
        ++number;
        LineReader reader(line, bindings);
        if (reader.Empty()) continue;
        ScriptStep step;
        if (!reader.ReadStep(step)) {
            error = path + ":" + std::to_string(number) + ": " + reader.Error();
            return false;
        }
        step.line = number;
        // Tested after the empty lines were skipped, so blanks and comments may still follow a
        // freeze.
        if (!script.steps.empty() && script.steps.back().kind == ScriptStep::kFreeze) {
            // The window holds the frozen frame: nothing after it is played.
            error = path + ":" + std::to_string(number) + ": nothing can follow freeze";
            return false;
        }
        // The step isn't in the list yet, so the current size is the index it is about to get.
        if (step.kind == ScriptStep::kRepeat) open.push_back(script.steps.size());
        if (step.kind == ScriptStep::kEnd) {
            if (open.empty()) {
                error = path + ":" + std::to_string(number) + ": end without a repeat";
                return false;
            }
            // Repeat and end point at each other by index, which stays valid while the list grows.
            // With a repeat at 0, a tap at 1 and an end at 2, the end gets 0 and the repeat gets
            // 2. Taking the last open one pairs nested repeats from the inside out.
            step.partner = open.back();
            script.steps[open.back()].partner = script.steps.size();
            open.pop_back();
        }
        script.steps.push_back(std::move(step));
    }
    if (!open.empty()) {
        // With several left open, the innermost is the one reported, by the line it stands on.
        error =
            path + ":" + std::to_string(script.steps[open.back()].line) + ": repeat without an end";
        return false;
    }
    return true;
}
