#include "engine/Placeholders.h"

#include <algorithm>
#include <cctype>

namespace {

bool NameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The length of the "{name}" at `pos`, or 0 when there is none.
size_t BraceAt(std::string_view text, size_t pos) {
    if (text[pos] != '{') return 0;
    size_t end = pos + 1;
    while (end < text.size() && NameChar(text[end])) ++end;
    return end > pos + 1 && end < text.size() && text[end] == '}' ? end - pos + 1 : 0;
}

// The length of the printf conversion at `pos`, or 0.
size_t PercentAt(std::string_view text, size_t pos) {
    if (text[pos] != '%' || pos + 1 >= text.size()) return 0;
    size_t end = pos + 1;
    while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) ||
                                 text[end] == '$' || text[end] == '.' || text[end] == '-'))
        ++end;
    if (end < text.size() &&
        std::string_view("sdicuxXfgeEp").find(text[end]) != std::string_view::npos)
        return end - pos + 1;
    return 0;
}

}  // namespace

std::string Fill(std::string_view text,
                 std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
    std::string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        if (const size_t length = BraceAt(text, pos)) {
            const std::string_view name = text.substr(pos + 1, length - 2);
            const auto it = std::find_if(values.begin(), values.end(),
                                         [&](const auto& v) { return v.first == name; });
            out += it != values.end() ? it->second : text.substr(pos, length);
            pos += length;
            continue;
        }
        out += text[pos++];
    }
    return out;
}

std::vector<std::string> PlaceholdersOf(std::string_view text) {
    std::vector<std::string> found;
    for (size_t pos = 0; pos < text.size();) {
        if (text.substr(pos, 2) == "%%") {
            pos += 2;
            continue;
        }
        size_t length = BraceAt(text, pos);
        if (length == 0) length = PercentAt(text, pos);
        if (length > 0) {
            found.emplace_back(text.substr(pos, length));
            pos += length;
        } else {
            ++pos;
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}
