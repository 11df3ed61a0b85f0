/*
 * Writes the added sequences as one Graphviz DOT graph, with a cluster for each sequence and a
 * node for each event. WaysOn is the base of it: the edges drawn, the search for reachable events
 * and the search for dead ends all use its idea of where an event leads, so a change there alters
 * all three. Write goes through the sequences in the order they were added and collects the
 * variable edges as it goes, to print them after the last cluster. Text from the story passes
 * through Quote before it reaches the output.
 */
#include "check/StoryGraph.h"

#include <map>
#include <set>

namespace {

// A DOT string literal: quotes and backslashes escaped, line breaks as \n.
std::string Quote(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        // Both characters would otherwise break the literal: a bare quote would end it, and a
        // backslash would change the meaning of what follows.
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            // The labels built below hold real line breaks, which become the two characters \n
            // here, so the literal stays on one line of the output.
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// The first few words, so a node stays readable in a large story.
std::string FirstWords(const std::string& text, size_t words = 6) {
    std::string out;
    size_t count = 0;
    bool inWord = false;
    for (char c : text) {
        const bool space = c == ' ' || c == '\t' || c == '\n';
        // A word is counted at its first letter. With a limit of 4, "Where did you go yesterday"
        // stops at the y of the fifth word and gives "Where did you go ...".
        if (!space && !inWord && ++count > words) return out + "...";
        inWord = !space;
        if (space) {
            // A run of spaces, tabs and line breaks becomes one space, and leading ones vanish
            // because out is still empty.
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += c;
        }
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

const char* KindName(EventType type) {
    switch (type) {
        case EventType::kReply:
            return "reply";
        case EventType::kTalk:
            return "talk";
        case EventType::kText:
            return "text";
        case EventType::kPopup:
            return "pop";
        case EventType::kAnimation:
            return "animation";
        case EventType::kSilent:
            return "silent";
        // Any type without a case of its own is labelled as a dialog.
        default:
            return "dialog";
    }
}

std::string TriggerText(const Trigger& trigger) {
    switch (trigger.type) {
        case TriggerType::kLocation:
            return "in level " + trigger.val;
        case TriggerType::kAddressed:
            return "talked to " + trigger.val;
        case TriggerType::kArea:
            return "in area " + trigger.val;
        case TriggerType::kItem:
            if (trigger.subject == "equip") return "wears " + trigger.val;
            if (trigger.subject == "storage") return "carries " + trigger.val;
            return "has " + trigger.val;
        case TriggerType::kHealth:
            // For health the roles are turned round: val is the person and subject the limit,
            // while the two cases below have the person in subject.
            return trigger.val + " health <= " + trigger.subject;
        case TriggerType::kPersonType:
            return trigger.subject + " is " + trigger.val;
        case TriggerType::kPersonState:
            return trigger.subject + " is in state " + trigger.val;
        default:
            // Variables come here, and "!" as the subject turns the test round: a variable "met"
            // reads "met" or "not met".
            return (trigger.subject == "!" ? "not " : "") + trigger.val;
    }
}

// What an event waits for, one trigger a line, as written on every edge into
// it.
std::string TriggersText(const Event& event) {
    std::string out;
    for (const Trigger& trigger : event.triggers) {
        // An empty out marks the first trigger, so two of them read "if talked to Anna" and, on
        // the next line, "and has key".
        out += (out.empty() ? "if " : "\nand ") + TriggerText(trigger);
    }
    return out;
}

bool EndsSequence(const Event& event) {
    for (const Effect& effect : event.effects) {
        if (effect.type == EffectType::kEnd || effect.type == EffectType::kQuit) return true;
    }
    return false;
}

// The ways on from an event, in order, each with what the player did to
// take it: the reply picked, the opinion reached, or nothing.
std::vector<std::pair<uint32_t, std::string>> WaysOn(const Event& event) {
    std::vector<std::pair<uint32_t, std::string>> ways;
    if (event.type == EventType::kReply) {
        // Replies and next are paired by position and the shorter list sets the end. Three replies
        // with two next values give two ways, which is how IsDeadEnd notices the missing one.
        for (size_t i = 0; i < event.replies.size() && i < event.next.size(); ++i) {
            ways.emplace_back(event.next[i], "\"" + FirstWords(event.replies[i], 4) + "\"");
        }
    } else if (event.type == EventType::kTalk) {
        // Without a branch only the first next is followed. With a branch of 5 the first is
        // labelled "opinion < 5" and the second "opinion >= 5".
        if (event.talk.branch < 0) {
            if (!event.next.empty()) ways.emplace_back(event.next[0], "");
        } else {
            const std::string branch = std::to_string(event.talk.branch);
            if (!event.next.empty()) ways.emplace_back(event.next[0], "opinion < " + branch);
            if (event.next.size() > 1) ways.emplace_back(event.next[1], "opinion >= " + branch);
        }
    } else {
        for (uint32_t next : event.next) ways.emplace_back(next, "");
    }
    return ways;
}

// A reply with nowhere to go leaves the sequence stuck as surely as an event
// with no next at all.
bool IsDeadEnd(const Event& event, size_t count) {
    // Comes first because an event that ends the sequence or quits the game needs no way on.
    if (EndsSequence(event)) return false;
    const auto ways = WaysOn(event);
    if (ways.empty()) return true;
    if (event.type == EventType::kReply && ways.size() < event.replies.size()) return true;
    // One way past the last event is enough to mark the event, even when its other ways are good.
    for (const auto& way : ways) {
        if (way.first >= count) return true;
    }
    return false;
}

std::vector<bool> Reachable(const EventSequence& sequence) {
    std::vector<bool> seen(sequence.events.size(), false);
    // Events are known by their place, and a sequence starts at 0. An empty sequence is no
    // trouble, since the bounds test in the loop drops that 0.
    std::vector<uint32_t> todo{0};
    while (!todo.empty()) {
        const uint32_t place = todo.back();
        todo.pop_back();
        // The test for places already seen is what ends the walk when events lead back to each
        // other. The bounds test must come before it, because a next value can lie past the end.
        if (place >= seen.size() || seen[place]) continue;
        seen[place] = true;
        for (const auto& way : WaysOn(sequence.events[place])) todo.push_back(way.first);
    }
    return seen;
}

std::string NodeLabel(size_t place, const Event& event) {
    std::string label = std::to_string(place) + " " + KindName(event.type);
    if (!event.title.empty()) label += " - " + event.title;
    const std::string words = FirstWords(event.dialog);
    // FirstWords gives an empty string for a dialog of blanks alone, so such an event gets no
    // empty line in its label.
    if (!words.empty()) label += "\n" + words;
    for (const Effect& effect : event.effects) {
        if (effect.type == EffectType::kItem) label += "\ngives " + effect.val;
        // The target level is in subject, whereas an item is named by val.
        if (effect.type == EffectType::kLevel) label += "\nto level " + effect.subject;
        if (effect.type == EffectType::kEnd) label += "\nends the sequence";
        if (effect.type == EffectType::kQuit) label += "\nends the game";
    }
    return label;
}

// Puts a line break between the two only when both have text, so a label has no blank first or
// last line.
std::string Joined(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return a + "\n" + b;
}

}  // namespace

void StoryGraph::Add(const std::string& name, const EventSequence& sequence) {
    // The position in this list becomes the number in the node names, so the order of the Add
    // calls shapes the output.
    sequences_.emplace_back(name, sequence);
}

void StoryGraph::Write(std::ostream& out) const {
    out << "digraph story {\n"
           "\tgraph [rankdir=TB, fontname=\"DejaVu Sans\", fontsize=12];\n"
           "\tnode [shape=box, style=\"rounded,filled\", fillcolor=\"#fdf6e3\", "
           "fontname=\"DejaVu Sans\", fontsize=10];\n"
           "\tedge [fontname=\"DejaVu Sans\", fontsize=9];\n";
    // Each variable, with the events that set or clear it and those that test
    // it; drawn after the sequences so they sit beside them.
    std::map<std::string, std::vector<std::string>> variableEdges;
    for (size_t s = 0; s < sequences_.size(); ++s) {
        const auto& [name, sequence] = sequences_[s];
        // Numbering the sequences keeps node names apart and free of characters that need quoting,
        // whatever the sequence is called: event 3 of the second sequence is s1e3.
        const std::string prefix = "s" + std::to_string(s) + "e";
        const std::vector<bool> reachable = Reachable(sequence);
        const size_t count = sequence.events.size();
        out << "\tsubgraph cluster_" << s << " {\n\t\tlabel=" << Quote(name)
            << ";\n\t\tstyle=rounded;\n\t\tcolor=\"#8c7b62\";\n";
        out << "\t\ts" << s << "start [shape=circle, label=\"\", width=0.15, "
            << "style=filled, fillcolor=\"#3b3b3b\"];\n";
        for (size_t e = 0; e < count; ++e) {
            const Event& event = sequence.events[e];
            out << "\t\t" << prefix << e << " [label=" << Quote(NodeLabel(e, event));
            // Being unreachable takes precedence: an event that is also a dead end is drawn only
            // as unreachable.
            if (!reachable[e]) {
                out << ", fillcolor=\"#d9d9d9\", color=\"#7f7f7f\", "
                       "style=\"rounded,filled,dashed\", "
                       "xlabel=\"unreachable\"";
            } else if (IsDeadEnd(event, count)) {
                out << ", fillcolor=\"#f4b183\", color=\"#c0504d\", penwidth=2, "
                       "xlabel=\"dead end\"";
            }
            out << "];\n";
        }
        // An empty sequence has no event 0 to point at or to read triggers from. Its start mark
        // stands alone in the cluster.
        if (count > 0) {
            out << "\t\ts" << s << "start -> " << prefix << 0;
            const std::string triggers = TriggersText(sequence.events[0]);
            if (!triggers.empty()) out << " [label=" << Quote(triggers) << "]";
            out << ";\n";
        }
        for (size_t e = 0; e < count; ++e) {
            for (const auto& [next, how] : WaysOn(sequence.events[e])) {
                // There is no node for a place past the end, and DOT would make up an extra one if
                // an edge named it.
                if (next >= count) continue;
                // The label joins what the player did at this event with what the next event waits
                // for, so the triggers of an event appear on each edge into it.
                const std::string label = Joined(how, TriggersText(sequence.events[next]));
                out << "\t\t" << prefix << e << " -> " << prefix << next;
                if (!label.empty()) out << " [label=" << Quote(label) << "]";
                out << ";\n";
            }
        }
        out << "\t}\n";
        // The cluster is closed by now. These edges are only stored, because a variable may be
        // used by several sequences and a node first named inside a cluster would be drawn within
        // it.
        for (size_t e = 0; e < count; ++e) {
            const Event& event = sequence.events[e];
            const std::string node = prefix + std::to_string(e);
            for (const Effect& effect : event.effects) {
                if (effect.type != EffectType::kVariable) continue;
                const bool clears = effect.subject == "del";
                // constraint=false keeps these edges from taking part in the ranking, so variables
                // do not pull the events out of their order. Green means set and red cleared.
                variableEdges[effect.val].push_back(
                    node + " -> " + Quote("var " + effect.val) + " [label=\"" +
                    (clears ? "clears" : "sets") + "\", color=\"" +
                    (clears ? "#c0504d" : "#4f8a3a") + "\", style=dashed, constraint=false];");
            }
            for (const Trigger& trigger : event.triggers) {
                if (trigger.type != TriggerType::kVariable) continue;
                const bool negated = trigger.subject == "!";
                // A test points from the variable to the event, the opposite way to a set or
                // clear, so the arrows follow the flow of the value.
                variableEdges[trigger.val].push_back(
                    Quote("var " + trigger.val) + " -> " + node + " [label=\"" +
                    (negated ? "unless" : "if") +
                    "\", color=\"#3b6ea5\", style=dotted, constraint=false];");
            }
        }
    }
    // The map is sorted by name, so the variables come out in the same order on every run. Each
    // node is declared before its edges, and its id carries "var " while its label shows the bare
    // name.
    for (const auto& [variable, edges] : variableEdges) {
        out << "\t" << Quote("var " + variable) << " [label=" << Quote(variable)
            << ", shape=ellipse, style=\"dashed,filled\", fillcolor=\"#e3edf7\"];\n";
        for (const std::string& edge : edges) out << "\t" << edge << "\n";
    }
    out << "}\n";
}
