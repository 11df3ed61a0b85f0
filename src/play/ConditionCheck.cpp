/*
 * Answers one condition of a play script against what can be observed of the running game, with a
 * sentence saying what was actually found. Check picks the branch for the condition's subject,
 * reads the value through view.observed, view.recorder or the view itself, and lets Compared or
 * SameWord judge it. There are three outcomes: met, not met, and unavailable when the value cannot
 * be read in the present state. Negation comes last, in one place, so the branches never deal with
 * it.
 */
#include "play/ConditionCheck.h"

#include <charconv>
#include <cmath>
#include <filesystem>

#include "world/PeopleAccess.h"

namespace {

// The observed value is always on the left: "less than 5" holds for a value of 4.
bool Compared(int64_t value, Compare compare, int64_t target) {
    switch (compare) {
        case Compare::kEq:
            return value == target;
        case Compare::kNe:
            return value != target;
        case Compare::kLt:
            return value < target;
        case Compare::kLe:
            return value <= target;
        case Compare::kGt:
            return value > target;
        case Compare::kGe:
            return value >= target;
    }
    // Reached only by a value outside the listed comparisons, which then counts as not met.
    return false;
}

// Words have no order, so every comparison but kEq is taken as "differs". For "a" against "b" with
// kNe both sides are false, hence equal, and the answer is true.
bool SameWord(const std::string& value, Compare compare, const std::string& target) {
    return (value == target) == (compare == Compare::kEq);
}

CheckResult Result(bool met, std::string actual) {
    return CheckResult{met ? CheckResult::kMet : CheckResult::kNotMet, std::move(actual)};
}

// Kept apart from "not met" so that a question asked at the wrong moment is not mistaken for an
// answer. The sentence names the state, with its own wording for "ended", where "in the ended"
// would not read.
CheckResult Unavailable(const std::string& what, const PlayView& view) {
    const std::string where =
        view.state == "ended" ? "after the game ended" : "in the " + view.state;
    return CheckResult{CheckResult::kUnavailable, what + " is not available " + where};
}

// A number without a name is shown as it is, so a difficulty of 7 reads "7" in the message.
std::string NameOf(int64_t value, std::initializer_list<std::pair<int64_t, const char*>> names) {
    for (const auto& [number, name] : names) {
        if (number == value) return name;
    }
    return std::to_string(value);
}

std::string ModeName(int64_t mode) { return NameOf(mode, {{0, "talk"}, {1, "fight"}}); }
std::string DifficultyName(int64_t d) {
    return NameOf(d, {{0, "easy"}, {1, "normal"}, {2, "hard"}, {3, "insane"}});
}
std::string TypeName(int64_t t) {
    return NameOf(t, {{kNeutral, "neutral"},
                      {kHostile, "hostile"},
                      {kCoward, "coward"},
                      {kImmobile, "immobile"},
                      {kObstacle, "obstacle"},
                      {kProp, "prop"}});
}
std::string StateName(int64_t s) {
    return NameOf(s, {{kStand, "stand"}, {kFight, "fight"}, {kFlee, "flee"}, {kKnockedOut, "ko"}});
}

// Rounded for the message only: 12.4 shows as 12 and 12.5 as 13.
std::string Point(float x, float y) {
    return "(" + std::to_string(std::lround(x)) + ", " + std::to_string(std::lround(y)) + ")";
}

// The script may give a state by number or by name. A word that begins with a number is compared
// with view.id; anything else, or a number too large for 64 bits, is compared with the name in
// view.state.
CheckResult CheckState(const ScriptCondition& c, const PlayView& view) {
    bool same = false;
    int64_t id = 0;
    if (std::from_chars(c.word.data(), c.word.data() + c.word.size(), id).ec == std::errc()) {
        same = view.id == id;
    } else {
        same = view.state == c.word;
    }
    // As in SameWord, anything but kEq asks for a difference.
    return Result(same == (c.compare == Compare::kEq), "state is " + view.state);
}

// All questions about drawing go to the recorder's last frame. A part of a text is searched for
// over every draw, while a whole text or an image is looked up by its exact name.
CheckResult CheckDrawn(const ScriptCondition& c, const PlayView& view) {
    if (view.recorder == nullptr) return Unavailable("what was drawn", view);
    using Frame = RecordingDevice::Frame;
    const bool image = c.subject == ScriptCondition::kDrawnImage;
    const TextureKind kind = image ? TextureKind::kImage : TextureKind::kText;
    const std::string what = image ? c.name : "text \"" + c.name + "\"";
    // The first text containing the part settles it, and the message quotes that text in full so
    // the script's writer sees what matched.
    if (c.subject == ScriptCondition::kTextPart) {
        for (const DrawRecord& draw : view.recorder->Draws(Frame::kLast)) {
            // The recorder may know nothing of a texture, and such a draw is passed over.
            const auto* info = view.recorder->Info(draw.texture);
            if (info != nullptr && info->kind == TextureKind::kText &&
                info->name.find(c.name) != std::string::npos) {
                return Result(true, "\"" + info->name + "\" was drawn at " + Point(draw.x, draw.y));
            }
        }
        return Result(false, "no text containing \"" + c.name + "\" was drawn");
    }
    const std::vector<DrawRecord> draws = view.recorder->DrawsOf(kind, c.name, Frame::kLast);
    if (draws.empty()) return Result(false, what + " was not drawn");
    std::string places;
    // Three places at most keep the message short: five draws give three points and "and 2 more".
    for (size_t i = 0; i < draws.size() && i < 3; ++i) {
        places += (i == 0 ? "" : ", ") + Point(draws[i].x, draws[i].y);
    }
    if (draws.size() > 3) places += " and " + std::to_string(draws.size() - 3) + " more";
    if (!c.hasPoint) return Result(true, what + " was drawn at " + places);
    // The message lists the places found even when the point asked for is not among them, which
    // shows how far off the script was.
    const bool there = view.recorder->DrewAt(kind, c.name, static_cast<float>(c.x),
                                             static_cast<float>(c.y), Frame::kLast);
    return Result(there, what + " was drawn at " + places);
}

// Both coordinates are read first, so the message gives the full position even when only one of
// them is tested.
CheckResult CheckPlayer(const ScriptCondition& c, const PlayView& view) {
    const auto at = view.observed != nullptr ? view.observed->PlayerPosition() : std::nullopt;
    if (!at) return Unavailable("the player's position", view);
    const std::string actual =
        "the player is at (" + std::to_string(at->x) + ", " + std::to_string(at->y) + ")";
    switch (c.subject) {
        case ScriptCondition::kPlayerX:
            return Result(Compared(at->x, c.compare, c.number), actual);
        case ScriptCondition::kPlayerY:
            return Result(Compared(at->y, c.compare, c.number), actual);
        // Only kPlayerIn comes here. The box includes all its edges: with x 100 and w 50, a player
        // at 150 is inside and one at 151 is not.
        default:
            return Result(at->x >= c.x && at->x <= c.x + c.w && at->y >= c.y && at->y <= c.y + c.h,
                          actual);
    }
}

// Type and state are compared as numbers and only shown as words. Reach, windup and open are
// yes-or-no questions: a value of 1 is met, and the condition's comparison and number are not
// looked at.
CheckResult CheckPerson(const ScriptCondition& c, const PlayView& view) {
    // Indexed by the value of PersonField, so the words must stand in the order of its
    // enumerators; a new field needs its word at the same place.
    static const char* const kFields[] = {"opinion", "type", "state", "health", "reach",
                                          "side",    "x",    "y",     "windup", "open"};
    const char* field = kFields[static_cast<int>(c.field)];
    const auto value =
        view.observed != nullptr ? view.observed->Person(c.name, c.field) : std::nullopt;
    if (!value) return Unavailable(c.name + "'s " + field, view);
    std::string shown = std::to_string(*value);
    if (c.field == PersonField::kType) shown = TypeName(*value);
    if (c.field == PersonField::kState) shown = StateName(*value);
    if (c.field == PersonField::kReach) {
        return Result(*value == 1, c.name + (*value == 1 ? " is" : " is not") +
                                       " in reach of the player's quickest blow");
    }
    if (c.field == PersonField::kWindup) {
        return Result(*value == 1,
                      c.name + (*value == 1 ? " is" : " is not") + " winding up a blow");
    }
    if (c.field == PersonField::kOpen) {
        return Result(*value == 1, c.name + (*value == 1 ? " stands" : " does not stand") +
                                       " open after a swing");
    }
    return Result(Compared(*value, c.compare, c.number), c.name + "'s " + field + " is " + shown);
}

}  // namespace

// Each branch reads an optional value and looks inside it only when it is there. A missing
// view.observed is treated like an empty value, so both end as unavailable.
CheckResult Check(const ScriptCondition& c, const PlayView& view) {
    CheckResult result;
    const Observable* observed = view.observed;
    switch (c.subject) {
        case ScriptCondition::kState:
            result = CheckState(c, view);
            break;
        case ScriptCondition::kScreen: {
            const auto screen = observed != nullptr ? observed->SubScreen() : std::nullopt;
            result = screen ? Result(SameWord(*screen, c.compare, c.word), "screen is " + *screen)
                            : Unavailable("the screen", view);
            break;
        }
        case ScriptCondition::kLevel: {
            const auto level = observed != nullptr ? observed->Level() : std::nullopt;
            result = level ? Result(SameWord(*level, c.compare, c.word), "level is " + *level)
                           : Unavailable("the level", view);
            break;
        }
        case ScriptCondition::kPack: {
            const auto content = observed != nullptr ? observed->Pack() : std::nullopt;
            result = content
                         ? Result(SameWord(*content, c.compare, c.word), "the pack is " + *content)
                         : Unavailable("the pack", view);
            break;
        }
        case ScriptCondition::kMode: {
            const auto mode = observed != nullptr ? observed->Mode() : std::nullopt;
            result =
                mode ? Result(Compared(*mode, c.compare, c.number), "mode is " + ModeName(*mode))
                     : Unavailable("the mode", view);
            break;
        }
        // The value is itself the answer; a script asks for the opposite through negation, not
        // through a comparison. Story variables and backlog lines work the same way.
        case ScriptCondition::kPlayerReady: {
            const auto ready = observed != nullptr ? observed->PlayerReady() : std::nullopt;
            result = ready ? Result(*ready, *ready ? "the player is ready"
                                                   : "the player is in a move or reeling")
                           : Unavailable("the player", view);
            break;
        }
        // No music is the value -1, which can be compared like the others; an empty value means
        // the music could not be asked about at all.
        case ScriptCondition::kMusic: {
            const auto music = observed != nullptr ? observed->Music() : std::nullopt;
            result = music ? Result(Compared(*music, c.compare, c.number),
                                    "music is " +
                                        NameOf(*music, {{-1, "none"}, {0, "peace"}, {1, "fight"}}))
                           : Unavailable("the music", view);
            break;
        }
        case ScriptCondition::kMeter: {
            const auto meter = observed != nullptr ? observed->MeterShown() : std::nullopt;
            result = meter ? Result(Compared(*meter, c.compare, c.number),
                                    "the opinion meter shows " + std::to_string(*meter))
                           : Unavailable("the opinion meter", view);
            break;
        }
        // Read from the view itself, so this answer is there even without anything observed.
        case ScriptCondition::kDifficulty:
            result = Result(Compared(view.difficulty, c.compare, c.number),
                            "difficulty is " + DifficultyName(view.difficulty));
            break;
        case ScriptCondition::kPlayerX:
        case ScriptCondition::kPlayerY:
        case ScriptCondition::kPlayerIn:
            result = CheckPlayer(c, view);
            break;
        case ScriptCondition::kDrawnImage:
        case ScriptCondition::kDrawnText:
        case ScriptCondition::kTextPart:
            result = CheckDrawn(c, view);
            break;
        case ScriptCondition::kVariable: {
            const auto set = observed != nullptr ? observed->Variable(c.name) : std::nullopt;
            result = set ? Result(*set, c.name + (*set ? " is set" : " is not set"))
                         : Unavailable("story variable " + c.name, view);
            break;
        }
        case ScriptCondition::kPerson:
            result = CheckPerson(c, view);
            break;
        case ScriptCondition::kQuest: {
            const auto entries =
                observed != nullptr ? observed->QuestEntries(c.name) : std::nullopt;
            result = entries ? Result(Compared(*entries, c.compare, c.number),
                                      "quest \"" + c.name + "\" has " + std::to_string(*entries) +
                                          (*entries == 1 ? " entry" : " entries"))
                             : Unavailable("the journal", view);
            break;
        }
        // Carrying none is a count of 0 and can be tested, unlike an inventory that cannot be
        // read.
        case ScriptCondition::kItem: {
            const auto count = observed != nullptr ? observed->ItemCount(c.name) : std::nullopt;
            result = count ? Result(Compared(*count, c.compare, c.number),
                                    "the player carries " + std::to_string(*count) + " " + c.name)
                           : Unavailable("the inventory", view);
            break;
        }
        case ScriptCondition::kBacklogLines: {
            const auto lines = observed != nullptr ? observed->BacklogLines() : std::nullopt;
            result = lines ? Result(Compared(*lines, c.compare, c.number),
                                    "the backlog has " + std::to_string(*lines) +
                                        (*lines == 1 ? " line" : " lines"))
                           : Unavailable("the backlog", view);
            break;
        }
        // Takes two words from the condition: whose line it is in c.name, and the text to find in
        // c.word.
        case ScriptCondition::kBacklogLine: {
            const auto has =
                observed != nullptr ? observed->BacklogHas(c.name, c.word) : std::nullopt;
            result = has ? Result(*has, "the backlog " + std::string(*has ? "has" : "has no") +
                                            " line of " + c.name + " containing \"" + c.word + "\"")
                         : Unavailable("the backlog", view);
            break;
        }
        // Asks the disk, not the game, so it works in any state. The three parts are joined as
        // they are, so saveDir must bring its closing separator and saveExt its dot.
        case ScriptCondition::kSave: {
            const std::string file = view.saveDir + c.name + view.saveExt;
            std::error_code error;
            // An error while looking gives false and no exception, and a folder of that name does
            // not count as a save.
            const bool exists = std::filesystem::is_regular_file(file, error);
            result = Result(exists, file + (exists ? " exists" : " does not exist"));
            break;
        }
    }
    // Unavailable is left alone: otherwise "not set" would be met for a variable that nobody could
    // read. The sentence is not turned round either, as it tells what was found and not what was
    // wanted.
    if (c.negated && result.outcome != CheckResult::kUnavailable) {
        result.outcome = result.Met() ? CheckResult::kNotMet : CheckResult::kMet;
    }
    return result;
}
