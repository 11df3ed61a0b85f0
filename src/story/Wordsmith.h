#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Rect.h"

// The texts of one part of a reply, one per option, and the one chosen.
struct SentenceList {
    static constexpr uint16_t kNone = 65535;

    // The chosen text, or "" when none is chosen or the choice has no text.
    const std::string& Chosen() const;

    std::vector<std::string> texts;
    uint16_t index = kNone;
};

// Shows the reply while the player builds it: the chosen body posture, cut
// from one sheet, and the sentence made of the chosen opinion's words
// followed directly by the chosen tone's words.
class Wordsmith {
public:
    // Reads the sentence file (root "wordsmith"): "bg", "text", "body" with
    // its "clip"s, and the "content" and "tone" sentences. Missing parts are
    // reported and skipped; both sentence lists start empty either way.
    void Load(const std::string& path);
    // The sentence from the chosen opinion and tone texts.
    void Rebuild();
    // Back to nothing chosen: no sentence, the first posture clip.
    void Clear();
    void Draw() const;

    SentenceList content;
    SentenceList tone;
    std::string sentence;
    std::string bg;
    int16_t bgX = 0, bgY = 0;
    int16_t textX = 0, textY = 0;
    uint16_t textFont = 0;
    Color textColor{};
    std::string bodyImage;
    int16_t bodyX = 0, bodyY = 0;
    // Clip 0 is the posture before one is chosen; clip h + 1 is body option h.
    std::vector<Rect> clips;
    uint16_t bodyIndex = 0;
};
