/*
 * Decodes, encodes, checks, repairs and walks UTF-8 text. Everything but the encoding steps by the
 * size DecodeUtf8 reports, so checking, repairing, counting and stepping back agree on where a
 * character starts, even among invalid bytes.
 */
#include "engine/Utf8.h"

// `pos` must lie inside the text, since the lead byte is read unchecked.
Utf8Char DecodeUtf8(std::string_view text, size_t pos) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80) return {lead, 1, true};
    size_t size = 0;
    char32_t code = 0;
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        size = 2;
        code = lead & 0x1F;
        // The smallest code that needs this many bytes; a lower result is an over-long form. C0 80
        // gives 0, below 0x80, and is refused.
        least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        size = 3;
        code = lead & 0x0F;
        least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        size = 4;
        code = lead & 0x07;
        least = 0x10000;
    } else {
        return {kReplacementChar, 1, false};
    }
    // Checked before the loop, which would otherwise read past the end.
    if (pos + size > text.size()) return {kReplacementChar, 1, false};
    for (size_t i = 1; i < size; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) return {kReplacementChar, 1, false};
        // Each further byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        code = (code << 6) | (byte(pos + i) & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return {kReplacementChar, 1, false};
    }
    return {code, size, true};
}

// Expects a code up to 0x10FFFF that is no surrogate; the ranges here choose only the length.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

bool ValidUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const Utf8Char c = DecodeUtf8(text, i);
        if (!c.valid) return false;
        i += c.size;
    }
    return true;
}

std::string RepairUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const Utf8Char c = DecodeUtf8(text, i);
        if (c.valid) {
            out.append(text.substr(i, c.size));
        } else {
            AppendUtf8(out, kReplacementChar);
        }
        // An invalid byte has size one, so a run of them gives one mark each.
        i += c.size;
    }
    return out;
}

size_t Utf8Length(std::string_view text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); i += DecodeUtf8(text, i).size) ++count;
    return count;
}

size_t PreviousUtf8(std::string_view text, size_t pos) {
    if (pos == 0) return 0;
    // Back over continuation bytes, at most three, to where a character
    // starts; a stray one is a character of its own.
    size_t start = pos - 1;
    while (start > 0 && pos - start < 4 &&
           (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) {
        --start;
    }
    // The character found must end exactly at `pos`. For "A" and a stray 0x80, stepping back from
    // 2 reaches 0, but "A" ends at 1, so the stray byte at 1 is the answer.
    if (start + DecodeUtf8(text, start).size == pos) return start;
    return pos - 1;
}
