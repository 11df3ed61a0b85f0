#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "engine/XmlFile.h"

class XmlWriter;

// One thing said in this game: a person's line, or the player's reply,
// composed sentence or typed answer.
struct BacklogLine {
    // Who said it; empty for narration and for the player.
    std::string speaker;
    // The speaker's portrait as it was then; empty for none.
    std::string portrait;
    std::string text;
    bool player = false;
};

// The history of what was said, oldest first, kept with the saved game. It
// holds the last kMostLines lines: enough to look back over a whole act,
// and a save stays small.
class Backlog {
public:
    static constexpr size_t kMostLines = 300;
    // What the backlog calls the player.
    static constexpr const char* kPlayerName = "You";

    // Adds a line at the end, dropping the oldest past the limit; a line
    // with no text is nothing to look back on.
    void Add(BacklogLine line);
    void Clear() { lines_.clear(); }
    const std::deque<BacklogLine>& Lines() const { return lines_; }
    // The name shown for a line: the speaker's, "You" for the player's.
    static std::string SpeakerOf(const BacklogLine& line);
    // Whether a line by `speaker` (as SpeakerOf names it) holds `part`.
    bool Has(const std::string& speaker, const std::string& part) const;

    // Its part of a saved game: one "backlog" element under the root, a
    // "line" each. Games that do not know it pass it by.
    void Save(XmlWriter& writer, XmlNode* saveElement) const;
    // Reads it back over an empty backlog; a save without one has none.
    void LoadSave(const XmlNode* saveElement);

private:
    std::deque<BacklogLine> lines_;
};
