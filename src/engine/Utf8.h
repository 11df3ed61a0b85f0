#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The game's text is UTF-8 from file to screen; these walk it by character.

// U+FFFD, what an invalid sequence of bytes reads as.
inline constexpr char32_t kReplacementChar = 0xFFFD;

// The character that starts at `pos` and the bytes it takes (at least one,
// so a walk always moves on). An invalid or cut-short sequence, an
// over-long form or a surrogate reads as U+FFFD taking one byte.
struct Utf8Char {
    char32_t code = 0;
    size_t size = 1;
    bool valid = true;
};
Utf8Char DecodeUtf8(std::string_view text, size_t pos);

void AppendUtf8(std::string& out, char32_t code);
bool ValidUtf8(std::string_view text);
// The text with every invalid byte replaced by U+FFFD.
std::string RepairUtf8(std::string_view text);
// Characters, not bytes.
size_t Utf8Length(std::string_view text);
// The start of the character before `pos` (0 at the start).
size_t PreviousUtf8(std::string_view text, size_t pos);
