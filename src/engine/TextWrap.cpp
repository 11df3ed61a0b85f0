#include "engine/TextWrap.h"

#include "engine/Utf8.h"

namespace {

// Scripts written without spaces, where a line may break between any two
// characters: CJK punctuation, kana, ideographs, Hangul, full-width forms.
bool BreaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

// Closing marks never start a line: they stay with what they close.
bool Closing(char32_t c) {
    switch (c) {
        case U'、':
        case U'。':
        case U'，':
        case U'．':
        case U'！':
        case U'？':
        case U'：':
        case U'；':
        case U'」':
        case U'』':
        case U'）':
        case U'】':
        case U'〉':
        case U'》':
        case U'ー':
        case U'…':
            return true;
        default:
            return false;
    }
}

// One paragraph (no line feed) into `lines`.
void WrapParagraph(const std::string& text, int width, const MeasureText& measure,
                   std::vector<std::string>& lines) {
    size_t start = 0;
    while (start < text.size()) {
        if (measure(text.substr(start)) <= width) {
            lines.push_back(text.substr(start));
            return;
        }
        // The last place to break at that still fits: `end` ends the line,
        // `next` starts the one after it (past the spaces broken at).
        size_t end = 0;
        size_t next = 0;
        for (size_t i = start; i < text.size();) {
            const Utf8Char c = DecodeUtf8(text, i);
            const size_t after = i + c.size;
            size_t breakEnd = 0;
            size_t breakNext = 0;
            if (text[i] == ' ' && i > start) {
                breakEnd = i;
                breakNext = after;
                while (breakNext < text.size() && text[breakNext] == ' ') ++breakNext;
            } else if (i > start && BreaksAnywhere(c.code) && !Closing(c.code)) {
                breakEnd = breakNext = i;
            }
            if (breakEnd != 0) {
                if (measure(text.substr(start, breakEnd - start)) > width) break;
                end = breakEnd;
                next = breakNext;
            }
            i = after;
        }
        if (end == 0) {
            // One word wider than the box: as many characters as fit, at
            // least one so the text moves on.
            end = start + DecodeUtf8(text, start).size;
            for (size_t i = end; i < text.size();) {
                const size_t after = i + DecodeUtf8(text, i).size;
                if (measure(text.substr(start, after - start)) > width) break;
                end = after;
                i = after;
            }
            next = end;
        }
        lines.push_back(text.substr(start, end - start));
        start = next;
    }
}

}  // namespace

std::vector<std::string> WrapText(const std::string& text, int width, const MeasureText& measure) {
    std::vector<std::string> lines;
    std::string paragraph;
    const auto finish = [&] {
        if (paragraph.empty()) {
            lines.emplace_back();
        } else {
            WrapParagraph(paragraph, width, measure, lines);
        }
        paragraph.clear();
    };
    for (size_t i = 0; i < text.size();) {
        const Utf8Char c = DecodeUtf8(text, i);
        if (c.code == '\n') {
            finish();
        } else if (c.code == '\t') {
            paragraph.push_back(' ');
        } else if (c.code >= 0x20 && c.code != 0x7F && !(c.code >= 0x80 && c.code < 0xA0)) {
            paragraph.append(text, i, c.size);
        }
        i += c.size;
    }
    // A text that ends in a line feed has no empty line after it.
    if (!paragraph.empty()) finish();
    return lines;
}
