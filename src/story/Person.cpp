/*
 * Fills a person from a people file or a saved game and keeps its numbers in bounds as they
 * change. Stat changes pass through SetStat, which calls ClampHealth when health was touched, and
 * opinion changes pass through ClampOpinion. Load writes the stats directly and corrects health
 * once they are all in, while LoadSave uses the clamping setters, so the opinion scale must be in
 * place before a save is read.
 */
#include "story/Person.h"

#include <limits>

#include "engine/Complaint.h"
#include "engine/XmlReaders.h"
#include "engine/XmlWriter.h"
#include "story/OpinionLimits.h"
#include "story/PersonNames.h"

namespace {

// A word's position is its index in `stats`, so the order must agree with kHealth and the other
// stat numbers. The words are also the element names in people files and saves.
constexpr std::array<const char*, 4> kStatNames = {"health", "attack", "defense", "speed"};

// The sum of two int32_t values fits in 64 bits, so the test sees the true result: 2147483647 + 1
// gives 2147483647 instead of wrapping.
int32_t Saturate(int64_t value) {
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value);
}

}  // namespace

// Half the upper limit, then clamped: 0..100 gives 50, while 80..100 gives 40, raised to 80. A
// later change of scale does not move it.
Person::Person() : opinion(ClampOpinion(gOpinionMax / 2)) {}

void Person::Load(const XmlNode* element) {
    if (element == nullptr) return;
    // The present value is the fallback, so a second element for the same person replaces only the
    // attributes it has.
    name = Read<std::string>(element, "name", name);
    img = Read<std::string>(element, "img", img);
    img_f = Read<std::string>(element, "img_f", img_f);
    img_e = Read<std::string>(element, "img_e", img_e);
    if (const XmlAttr* attr = FindAttr("opinion", element)) {
        opinion.Set(StringToNumber<int32_t>(attr->value()));
    }
    type = PersonTypeOrNeutral(Read<std::string>(element, "type", ""));

    if (const XmlNode* node = RequireChild(element, "stats")) {
        for (size_t i = 0; i < kStatNames.size(); ++i) {
            const XmlNode* child = RequireChild(node, kStatNames[i]);
            if (child == nullptr) continue;
            // A value left out counts as 0, not as the default 5.
            stats[i].cur.SetText(Read<std::string>(child, "cur", "0"));
            stats[i].val.SetText(Read<std::string>(child, "val", "0"));
        }
        // Runs after the loop because the current value is judged against the full one, which is
        // read after it.
        ReadHealthWithinFull(node->first_node(kStatNames[kHealth]));
    }

    // Cleared first so that loading a person again replaces the hints instead of adding to them;
    // an element without hints leaves none.
    hints.clear();
    if (const XmlNode* node = RequireChild(element, "hints")) {
        for (const XmlNode* hint = node->first_node("hint"); hint != nullptr;
             hint = hint->next_sibling("hint")) {
            hints.push_back(Read<std::string>(hint, "text", ""));
        }
    }

    // Optional: older people files have no such line.
    pleased.clear();
    if (const XmlNode* node = element->first_node("pleased")) {
        pleased = Read<std::string>(node, "text", "");
    }

    if (const XmlNode* node = RequireChild(element, "likes")) likes.Load(node);
    if (const XmlNode* node = RequireChild(element, "hates")) hates.Load(node);
}

void Person::SetOpinion(int32_t value) { opinion.Set(ClampOpinion(value)); }

void Person::ChangeOpinion(int32_t delta) {
    opinion.Set(ClampOpinion(static_cast<int64_t>(opinion.number) + delta));
}

// Null means there is no such stat or value, which is how SetStat and ChangeStat come to ignore
// bad numbers.
StatValue* Person::Value(int stat, int which) {
    if (stat < 0 || stat >= static_cast<int>(stats.size())) return nullptr;
    if (which == kCurrent) return &stats[stat].cur;
    if (which == kFull) return &stats[stat].val;
    return nullptr;
}

int32_t Person::StatNumber(int stat, int which) const {
    if (stat < 0 || stat >= static_cast<int>(stats.size())) return 0;
    if (which == kCurrent) return stats[stat].cur.number;
    if (which == kFull) return stats[stat].val.number;
    return 0;
}

void Person::SetStat(int stat, int which, int32_t value) {
    StatValue* target = Value(stat, which);
    if (target == nullptr) return;
    target->Set(value);
    // Needed for a change of the full value too: at 8 of 10, setting full to 6 brings current down
    // to 6.
    if (stat == kHealth) ClampHealth();
}

void Person::ChangeStat(int stat, int which, int32_t delta) {
    const StatValue* target = Value(stat, which);
    if (target == nullptr) return;
    // Going through SetStat keeps the health rule: 3 of 10 changed by -5 is set to -2 and then
    // raised to 0.
    SetStat(stat, which, Saturate(static_cast<int64_t>(target->number) + delta));
}

// Two ordered steps rather than one clamp: a full value below 0 is possible
// (equipment can lower it), and then the current value follows it down.
void Person::ClampHealth() {
    StatValue& cur = stats[kHealth].cur;
    const int32_t full = stats[kHealth].val.number;
    // With full at -3 and current at -7, this step gives 0 and the next -3. A single std::clamp is
    // undefined when its lower bound is above its upper one.
    if (cur.number < 0) cur.Set(0);
    if (cur.number > full) cur.Set(full);
}

// A saved game keeps current health within 0 and full, so a new game must
// too: otherwise the person changes as the game is saved and loaded.
void Person::ReadHealthWithinFull(const XmlNode* health) {
    // Copied before the clamp overwrites it, so the complaint can quote the text as the file had
    // it.
    const StatValue read = stats[kHealth].cur;
    ClampHealth();
    if (health == nullptr || stats[kHealth].cur.number == read.number) return;
    Complaint complaint(health, "health-outside-full");
    if (const std::string* path = XmlFile::PathOf(health)) complaint << *path << ": ";
    complaint << name << "'s health cur=\"" << read.text << "\" is "
              << (read.number > stats[kHealth].val.number
                      ? "above its full value " + stats[kHealth].val.text
                      : std::string("below 0"))
              << ", read as " << stats[kHealth].cur.number;
}

XmlNode* Person::Save(XmlWriter& writer, XmlNode* parent) const {
    XmlNode* object = writer.Add(parent, "object");
    writer.Attr(object, "name", name);
    writer.Attr(object, "opinion", opinion.number);
    // A type or state number outside its table is written as "neutral" or "stand", so LoadSave
    // knows each word written here.
    writer.Attr(object, "type", PersonTypeName(type));
    writer.Attr(object, "state", PersonStateName(state));
    XmlNode* node = writer.Add(object, "stats");
    for (size_t i = 0; i < kStatNames.size(); ++i) {
        XmlNode* child = writer.Add(node, kStatNames[i]);
        writer.Attr(child, "cur", stats[i].cur.number);
        writer.Attr(child, "val", stats[i].val.number);
    }
    return object;
}

void Person::LoadSave(const XmlNode* element) {
    if (element == nullptr) return;
    name = Read<std::string>(element, "name", "");
    // A missing opinion counts as 0 and is then clamped, so on a scale of 10..50 it becomes 10.
    SetOpinion(Read<int32_t>(element, "opinion", 0));
    if (const XmlAttr* attr = FindAttr("type", element, false)) {
        type = PersonTypeOrNeutral(attr->value());
    }
    // An absent state keeps the present one, while an unknown word makes the person stand.
    if (const XmlAttr* attr = FindAttr("state", element, false)) {
        int32_t loaded = kStand;
        state = PersonStateFromName(attr->value(), loaded) ? loaded : kStand;
    }
    if (const XmlNode* node = RequireChild(element, "stats")) {
        for (size_t i = 0; i < kStatNames.size(); ++i) {
            // A stat the file lacks keeps its value rather than dropping to 0.
            const XmlNode* child = RequireChild(node, kStatNames[i]);
            if (child == nullptr) continue;
            // The full value first, so health's current value is clamped to
            // the loaded maximum.
            SetStat(static_cast<int>(i), kFull, Read<int32_t>(child, "val", 0));
            // In the other order, a person still at 5 of 5 who loads cur 80 and val 100 would have
            // 80 cut to 5 before the maximum rose.
            SetStat(static_cast<int>(i), kCurrent, Read<int32_t>(child, "cur", 0));
        }
    }
}
