/*
 * Reads a .po file line by line, building one entry at a time. The field pointer remembers which
 * string a following quoted line continues, and finish closes the entry at a blank line, at the
 * start of the next one or at the end of the file. An entry with an empty msgid is taken as the
 * header and gives only the language. Each Read clears the results of the one before.
 */
#include "check/PoFile.h"

#include <fstream>
#include <sstream>

#include "engine/Utf8.h"

namespace {

// The text of a quoted string ("..." with C escapes), without the quotes.
std::string Unquote(const std::string& line, size_t from) {
    const size_t open = line.find('"', from);
    const size_t close = line.rfind('"');
    // A line with a single quote gives the same position for both searches and yields an empty
    // text.
    if (open == std::string::npos || close <= open) return {};
    std::string out;
    for (size_t i = open + 1; i < close; ++i) {
        // A backslash right before the closing quote has nothing left to escape and is kept as it
        // stands.
        if (line[i] != '\\' || i + 1 >= close) {
            out += line[i];
            continue;
        }
        const char c = line[++i];
        out += c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c;
    }
    return out;
}

}  // namespace

bool PoFile::Read(const std::string& path) {
    entries_.clear();
    invalidLines_.clear();
    language_.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    PoEntry entry;
    std::string* field = nullptr;  // what a continued "..." line adds to
    bool started = false;          // the entry has a msgid
    const auto finish = [&] {
        if (started && !entry.english.empty()) entries_.push_back(entry);
        if (started && entry.english.empty()) {
            const size_t at = entry.translation.find("Language:");
            if (at != std::string::npos) {
                const size_t end = entry.translation.find('\n', at);
                // 9 is the length of "Language:", so "Language: de" leaves " de", and the loop
                // below trims it to "de".
                language_ = entry.translation.substr(
                    at + 9, end == std::string::npos ? std::string::npos : end - at - 9);
                while (!language_.empty() && language_.front() == ' ') language_.erase(0, 1);
            }
        }
        entry = PoEntry{};
        // Without this a stray quoted line would be added to the next entry.
        field = nullptr;
        started = false;
    };
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Must come before the test for an empty line, or a blank line ending in CRLF would not
        // close its entry.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Tested before obsolete lines are skipped, so bad bytes in those are recorded too.
        if (!ValidUtf8(line)) invalidLines_.push_back(number);
        if (line.empty()) {
            finish();
            continue;
        }
        if (line.rfind("#~", 0) == 0) continue;  // obsolete: no longer in the template
        if (line[0] == '#') {
            // Comments stand above their entry, so one that follows a msgid already belongs to the
            // next.
            if (started) finish();
            if (line.rfind("#,", 0) == 0 && line.find("fuzzy") != std::string::npos) {
                entry.fuzzy = true;
            } else if (line.rfind("#:", 0) == 0) {
                std::istringstream refs(line.substr(2));
                for (std::string ref; refs >> ref;) entry.references.push_back(ref);
            }
            continue;
        }
        if (line[0] == '"') {
            if (field != nullptr) *field += Unquote(line, 0);
            continue;
        }
        if (line.rfind("msgctxt", 0) == 0) {
            if (started) finish();
            entry.hasContext = true;
            entry.context = Unquote(line, 7);
            field = &entry.context;
        } else if (line.rfind("msgid_plural", 0) == 0) {
            // This branch has to stay ahead of the msgid one, whose prefix it shares. With no
            // field set, the plural's continued lines are dropped.
            field = nullptr;
        } else if (line.rfind("msgid", 0) == 0) {
            if (started) finish();
            started = true;
            entry.english = Unquote(line, 5);
            entry.line = number;
            field = &entry.english;
        } else if (line.rfind("msgstr[0]", 0) == 0 || line.rfind("msgstr ", 0) == 0) {
            entry.translation = Unquote(line, 6);
            entry.translationLine = number;
            field = &entry.translation;
        } else if (line.rfind("msgstr", 0) == 0) {
            field = nullptr;  // further plural forms
        }
    }
    // The last entry need not be followed by a blank line.
    finish();
    return true;
}
