/*
 * Measures the edit distance from a misspelt name to the known ones and keeps the nearest within a
 * limit, which DidYouMean turns into a hint, or into nothing.
 */
#include "check/NearestName.h"

#include <algorithm>

namespace {

// Edits between two words, a swap of neighbours counting as one.
size_t Distance(std::string_view a, std::string_view b) {
    // d[i][j] is the distance between the first i letters of a and the first j of b, so row and
    // column 0 are plain insertions and deletions.
    std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1));
    for (size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
            // For "ab" and "ba" the line above gives 2, and this step lowers it to d[0][0] + 1 =
            // 1.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
            }
        }
    }
    return d[a.size()][b.size()];
}

}  // namespace

std::string NearestName(std::string_view name, const std::vector<std::string_view>& known) {
    const size_t allowed = name.size() <= 4 ? 1 : 2;
    std::string_view best;
    // Starting one above the limit lets the strict comparison below do two jobs: it refuses words
    // too far off, and on a tie it keeps the earlier candidate.
    size_t bestDistance = allowed + 1;
    for (std::string_view candidate : known) {
        if (candidate.empty() || candidate == name) continue;
        const size_t distance = Distance(name, candidate);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    return std::string(best);
}

std::string DidYouMean(std::string_view name, const std::vector<std::string_view>& known) {
    const std::string nearest = NearestName(name, known);
    return nearest.empty() ? "" : " (did you mean \"" + nearest + "\"?)";
}
