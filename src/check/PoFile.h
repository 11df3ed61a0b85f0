#pragma once

#include <string>
#include <vector>

// A translation as translators write it (a gettext .po file), read for the
// checker: the game itself reads the .mo files msgfmt makes of it.
struct PoEntry {
    std::string context;
    bool hasContext = false;
    std::string english;      // msgid
    std::string translation;  // msgstr (the first form of a plural)
    // Lines (from 1) of its msgid and msgstr.
    int line = 0;
    int translationLine = 0;
    bool fuzzy = false;
    // "#: file:line" references: where the English is said.
    std::vector<std::string> references;
    // Translated and not marked fuzzy: what the game shows.
    bool Translated() const { return !translation.empty() && !fuzzy; }
};

class PoFile {
public:
    // False when the file cannot be read. Obsolete entries ("#~") and the
    // header are left out.
    bool Read(const std::string& path);
    const std::vector<PoEntry>& Entries() const { return entries_; }
    // Lines holding bytes that are not UTF-8.
    const std::vector<int>& InvalidLines() const { return invalidLines_; }
    // The value of the header's "Language" field, or empty.
    const std::string& Language() const { return language_; }

private:
    std::vector<PoEntry> entries_;
    std::vector<int> invalidLines_;
    std::string language_;
};
