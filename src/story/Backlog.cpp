/*
 * Keeps a bounded queue of spoken lines and carries it to and from the saved game. New and loaded
 * lines both enter through Add, so the same limit and the same refusal of empty text hold for
 * either.
 */
#include "story/Backlog.h"

#include <utility>

#include "engine/XmlReaders.h"
#include "engine/XmlWriter.h"

void Backlog::Add(BacklogLine line) {
    if (line.text.empty()) return;
    // The new line goes in first and the front is trimmed after: the 301st line pushes out the
    // oldest.
    lines_.push_back(std::move(line));
    while (lines_.size() > kMostLines) lines_.pop_front();
}

std::string Backlog::SpeakerOf(const BacklogLine& line) {
    return line.player ? kPlayerName : line.speaker;
}

bool Backlog::Has(const std::string& speaker, const std::string& part) const {
    for (const BacklogLine& line : lines_) {
        // Narration is found under an empty speaker, and an empty part matches any line of the
        // given speaker.
        if (SpeakerOf(line) == speaker && line.text.find(part) != std::string::npos) return true;
    }
    return false;
}

void Backlog::Save(XmlWriter& writer, XmlNode* saveElement) const {
    if (lines_.empty()) return;
    XmlNode* backlog = writer.Add(saveElement, "backlog");
    for (const BacklogLine& line : lines_) {
        XmlNode* node = writer.Add(backlog, "line", line.text);
        // The flag alone identifies the player's lines, so no speaker or portrait is written for
        // them. For the others an empty value is left out, and loading turns the absence back into
        // an empty string.
        if (line.player) {
            writer.Attr(node, "player", "true");
        } else {
            if (!line.speaker.empty()) writer.Attr(node, "speaker", line.speaker);
            if (!line.portrait.empty()) writer.Attr(node, "portrait", line.portrait);
        }
    }
}

void Backlog::LoadSave(const XmlNode* saveElement) {
    // Cleared before the checks, so a save without a backlog doesn't inherit the lines of the game
    // played before.
    lines_.clear();
    if (saveElement == nullptr) return;
    const XmlNode* backlog = saveElement->first_node("backlog");
    if (backlog == nullptr) return;
    for (const XmlNode* node = backlog->first_node("line"); node != nullptr;
         node = node->next_sibling("line")) {
        BacklogLine line;
        line.text = NodeText(node);
        line.player = Read<bool>(node, "player", false, false);
        line.speaker = Read<std::string>(node, "speaker", std::string(), false);
        line.portrait = Read<std::string>(node, "portrait", std::string(), false);
        Add(std::move(line));
    }
}
