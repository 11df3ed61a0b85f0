/*
 * Carries out the effects of a story event. Some act at once, on the variables, journal, people
 * and achievements in the context; the rest are queued in context.commands, in the order of the
 * effects. ApplyEffects does not stop early, and its result tells the caller whether one of the
 * effects was an end.
 */
#include "story/Effects.h"

#include "core/StoreClient.h"
#include "engine/XmlReaders.h"
#include "story/JournalAccess.h"
#include "story/People.h"
#include "story/PersonNames.h"
#include "story/StoryFlags.h"
#include "story/StoryVariables.h"

namespace {

// x and y carry whatever number the type calls for: a value for kMoveSprite, the HealthKind for
// kHealth, a position for kChangeLevel. Where unused they stay -1.
GameCommand Command(int32_t type, const std::string& name = "", int16_t x = -1, int16_t y = -1) {
    GameCommand command;
    command.type = type;
    command.name = name;
    command.x = x;
    command.y = y;
    return command;
}

}  // namespace

// "12,7" gives 12 and 7. Without a comma, or with nothing before it, both stay -1, the same values
// Command uses by default.
void ParseLevelPosition(const std::string& val, int16_t& x, int16_t& y) {
    x = -1;
    y = -1;
    const size_t comma = val.find(',');
    if (comma == std::string::npos || comma == 0) return;
    x = StringToNumber<int16_t>(val.substr(0, comma));
    y = StringToNumber<int16_t>(val.substr(comma + 1));
}

// Here -1 means kill, though it is also what Command puts in x by default, so a kHealth command
// must be given its kind.
int16_t HealthKind(const std::string& val) {
    if (val == "kill") return -1;
    if (val == "full") return 1;
    return 0;
}

bool ApplyEffects(const Event& event, EffectContext& context) {
    // Only noted: effects listed after an end are still applied.
    bool ended = false;
    bool variablesChanged = false;
    for (const Effect& effect : event.effects) {
        const std::string& subject = effect.subject;
        const std::string& val = effect.val;
        switch (effect.type) {
            case EffectType::kVariable:
                // "del" is a reserved subject: val is then what to unset. With another subject,
                // val alone goes to Set and the subject is not used.
                if (subject == "del") {
                    context.variables.Unset(val);
                } else {
                    context.variables.Set(val);
                }
                variablesChanged = true;
                break;
            case EffectType::kObjective:
                if (context.journal != nullptr) context.journal->AddEntry(subject, val);
                gNewObjectiveFlag = true;
                break;
            case EffectType::kOpinion:
                // An unknown person is passed over and the remaining effects still run.
                if (Person* person = context.people.Find(subject); person != nullptr) {
                    person->SetOpinion(StringToNumber<int32_t>(val));
                }
                break;
            case EffectType::kPersonType:
                if (Person* person = context.people.Find(subject); person != nullptr) {
                    PersonTypeFromName(val, person->type);
                }
                break;
            case EffectType::kPersonState:
                if (Person* person = context.people.Find(subject); person != nullptr) {
                    // Any word but the first three means knocked out.
                    person->state = kKnockedOut;
                    // Has to come after the default, which would otherwise overwrite the state
                    // just read.
                    PersonStateFromName(val, person->state);
                }
                break;
            case EffectType::kAchievement:
                if (context.stats != nullptr) {
                    context.stats->SetAchievement(val);
                    context.stats->StoreStats();
                }
                break;
            case EffectType::kEnd:
                ended = true;
                break;
            case EffectType::kMove:
                context.commands.push_back(
                    Command(GameCommand::kMoveSprite, subject, StringToNumber<int16_t>(val)));
                break;
            case EffectType::kLevel: {
                int16_t x = -1, y = -1;
                ParseLevelPosition(val, x, y);
                context.commands.push_back(Command(GameCommand::kChangeLevel, subject, x, y));
                break;
            }
            case EffectType::kHealth:
                context.commands.push_back(Command(GameCommand::kHealth, subject, HealthKind(val)));
                break;
            case EffectType::kItem:
                context.commands.push_back(Command(GameCommand::kGiveItem, val));
                break;
            case EffectType::kSave:
                context.commands.push_back(Command(GameCommand::kSave));
                break;
            case EffectType::kMode:
                context.commands.push_back(Command(GameCommand::kMode, val));
                break;
            case EffectType::kQuit:
                context.commands.push_back(Command(GameCommand::kQuit));
                break;
        }
    }
    // One command however many variables changed, queued behind the others once the last change is
    // made.
    if (variablesChanged) context.commands.push_back(Command(GameCommand::kVariables));
    return ended;
}
