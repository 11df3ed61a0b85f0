#include "engine/PadButtons.h"

#include <array>
#include <cctype>

#include "engine/Translation.h"

namespace {

struct Names {
    const char* word;
    const char* shown;
};

constexpr std::array<Names, PadButtons::kCount> kNames{{
    {"a", "A"},
    {"b", "B"},
    {"x", "X"},
    {"y", "Y"},
    {"back", "Back"},
    {"guide", "Guide"},
    {"start", "Start"},
    {"leftstick", "LS"},
    {"rightstick", "RS"},
    {"leftshoulder", "LB"},
    {"rightshoulder", "RB"},
    {"dpup", TrMark("D-pad up")},
    {"dpdown", TrMark("D-pad down")},
    {"dpleft", TrMark("D-pad left")},
    {"dpright", TrMark("D-pad right")},
}};

}  // namespace

namespace PadButtons {

bool IsButton(int32_t button) { return button >= 0 && button < kCount; }

std::string Word(int32_t button) {
    return IsButton(button) ? kNames[static_cast<size_t>(button)].word : "";
}

int32_t FromWord(const std::string& word) {
    std::string lower;
    for (char c : word) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (int32_t b = 0; b < kCount; ++b) {
        if (lower == kNames[static_cast<size_t>(b)].word) return b;
    }
    return kNone;
}

std::string DisplayName(int32_t button) {
    return IsButton(button) ? Tr(kNames[static_cast<size_t>(button)].shown) : Tr("no button");
}

}  // namespace PadButtons
