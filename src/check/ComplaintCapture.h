#pragma once

#include <streambuf>
#include <string>

#include "check/ContentProblems.h"
#include "engine/ReadingPlace.h"

// While it lives, every line the loaders write on stderr becomes a problem
// of the list, placed where the loaders were last reading, or at the
// fallback place when they were reading nothing (a file that is not there).
// The text a line starts with when it names the same file again is left
// out. Each is an error: the game had to make do without something.
class ComplaintCapture : private std::streambuf {
public:
    ComplaintCapture(ContentProblems& problems, const XmlPlace& fallback);
    ~ComplaintCapture() override;
    ComplaintCapture(const ComplaintCapture&) = delete;
    ComplaintCapture& operator=(const ComplaintCapture&) = delete;

    // The place of complaints from here on that come with none.
    void SetFallback(const XmlPlace& fallback);

private:
    int overflow(int c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    void Emit();

    ContentProblems& problems_;
    XmlPlace fallback_;
    std::string line_;
    std::streambuf* previous_;
};
