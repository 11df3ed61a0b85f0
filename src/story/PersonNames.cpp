/*
 * Converts person types and states between words and numbers, a word's position in its table being
 * its number. Both directions use the same tables, so a word written for a valid number reads back
 * as that number.
 */
#include "story/PersonNames.h"

#include <array>

namespace {

// The order must match the type constants: "coward" at position 2 reads as type 2, and a word
// inserted before it would shift it to 3.
constexpr std::array<const char*, 6> kTypeNames = {"neutral",  "hostile",  "coward",
                                                   "immobile", "obstacle", "prop"};
constexpr std::array<const char*, 4> kStateNames = {"stand", "fight", "flee", "ko"};

template <size_t N>
std::vector<std::string> All(const std::array<const char*, N>& names) {
    return std::vector<std::string>(names.begin(), names.end());
}

// Leaves `out` alone on a miss, which PersonTypeOrNeutral relies on: it presets neutral and
// ignores the result.
template <size_t N>
bool Find(const std::array<const char*, N>& names, const std::string& name, int32_t& out) {
    for (size_t i = 0; i < N; ++i) {
        if (name == names[i]) {
            out = static_cast<int32_t>(i);
            return true;
        }
    }
    return false;
}

}  // namespace

bool PersonTypeFromName(const std::string& name, int32_t& type) {
    return Find(kTypeNames, name, type);
}

int32_t PersonTypeOrNeutral(const std::string& name) {
    int32_t type = kNeutral;
    PersonTypeFromName(name, type);
    return type;
}

const char* PersonTypeName(int32_t type) {
    return type >= 0 && type < static_cast<int32_t>(kTypeNames.size()) ? kTypeNames[type]
                                                                       : kTypeNames[kNeutral];
}

bool PersonStateFromName(const std::string& name, int32_t& state) {
    return Find(kStateNames, name, state);
}

const char* PersonStateName(int32_t state) {
    return state >= 0 && state < static_cast<int32_t>(kStateNames.size()) ? kStateNames[state]
                                                                          : kStateNames[kStand];
}

// The list is built on the first call and kept, so the reference stays valid between calls.
const std::vector<std::string>& PersonTypeNames() {
    static const std::vector<std::string> kNames = All(kTypeNames);
    return kNames;
}

const std::vector<std::string>& PersonStateNames() {
    static const std::vector<std::string> kNames = All(kStateNames);
    return kNames;
}
