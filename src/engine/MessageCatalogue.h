#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

// One language's translations as msgfmt compiles a .po file (a GNU .mo
// file), read whole. A message with a context is looked up as gettext keeps
// it: the context, U+0004, then the English.
class MessageCatalogue {
public:
    // Replaces the messages with those of `path`. False, with the reason in
    // `error` and no messages, when the file is missing or not a catalogue.
    bool Read(const std::string& path, std::string& error);
    // Replaces the messages with those of a catalogue held in memory.
    bool Parse(std::string_view bytes, std::string& error);
    // The translation of `key`, or null when there is none (an empty
    // translation counts as none, so the English shows, never nothing).
    const std::string* Find(std::string_view key) const;
    // The value of one field of the catalogue's header ("Language"), or empty.
    std::string HeaderField(std::string_view name) const;
    size_t size() const { return messages_.size(); }
    bool empty() const { return messages_.empty(); }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::string, Hash, std::equal_to<>> messages_;
    std::string header_;
};
