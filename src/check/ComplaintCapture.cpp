/*
 * Splits whatever is written to std::cerr into lines and files each as an error in a
 * ContentProblems list. The object is itself the stream buffer: the constructor swaps it in, text
 * gathers in line_ until a newline, and Emit places the finished line and stores it. The
 * destructor files an unfinished last line before it puts the old buffer back.
 */
#include "check/ComplaintCapture.h"

#include <iostream>
#include <regex>

namespace {

// Complaints the checker makes itself, placed more precisely or worded for
// the author.
const std::regex kRestated[] = {
    std::regex(R"(^(Event ".*"|Event \d+|Reply event \d+|Talk event \d+) of sequence ")"),
    std::regex(R"(exit to .*: node not found)"),
};

bool Restated(const std::string& line) {
    for (const std::regex& pattern : kRestated) {
        if (std::regex_search(line, pattern)) return true;
    }
    return false;
}

}  // namespace

ComplaintCapture::ComplaintCapture(ContentProblems& problems, const XmlPlace& fallback)
    : problems_(problems), fallback_(fallback) {
    ReadingPlace::Follow(true);
    previous_ = std::cerr.rdbuf(this);
}

ComplaintCapture::~ComplaintCapture() {
    Emit();
    std::cerr.rdbuf(previous_);
    ReadingPlace::Follow(false);
}

void ComplaintCapture::SetFallback(const XmlPlace& fallback) {
    // Text still pending belongs to the old fallback, so it is filed first. Forgetting the last
    // reading place then keeps a complaint about an unopened file from landing in the file read
    // before it.
    Emit();
    fallback_ = fallback;
    ReadingPlace::Forget();
}

int ComplaintCapture::overflow(int c) {
    if (c == traits_type::eof()) return traits_type::not_eof(c);
    const char ch = static_cast<char>(c);
    xsputn(&ch, 1);
    return c;
}

std::streamsize ComplaintCapture::xsputn(const char* text, std::streamsize count) {
    for (std::streamsize i = 0; i < count; ++i) {
        if (text[i] == '\n') {
            Emit();
        } else {
            line_ += text[i];
        }
    }
    return count;
}

void ComplaintCapture::Emit() {
    std::string line = std::move(line_);
    line_.clear();
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    if (line.empty()) return;
    if (Restated(line)) return;
    const XmlPlace place = ReadingPlace::Last().value_or(fallback_);
    for (const char* separator : {": ", " "}) {
        const std::string prefix = place.file + separator;
        // With the place in "a.xml", the line "a.xml: bad root" becomes "bad root". A line that is
        // nothing but the prefix is kept whole, so no message ends up empty.
        if (line.size() > prefix.size() && line.compare(0, prefix.size(), prefix) == 0) {
            line.erase(0, prefix.size());
            break;
        }
    }
    problems_.Add(place, line);
}
