#pragma once

#include <string>
#include <vector>

#include "check/ContentLines.h"
#include "check/ContentProblems.h"
#include "engine/Diagnostics.h"

// While it lives, the loaders' problems are kept instead of printed, and
// each becomes a problem of the list at the place the loader gave. A
// problem with a whole file goes to its root when it reads, else (it is not
// there, or not a picture) to the element of a list that names it; one
// about no file goes to the fallback: the element that made the checker
// read what it was reading.
class LoaderProblems {
public:
    LoaderProblems(ContentProblems& problems, ContentLines& lines, const XmlPlace& fallback,
                   std::vector<std::string> lists = {});
    ~LoaderProblems();
    LoaderProblems(const LoaderProblems&) = delete;
    LoaderProblems& operator=(const LoaderProblems&) = delete;

    // For the problems from here on: the fallback place and the lists that
    // may name a file.
    void SetFallback(const XmlPlace& fallback, std::vector<std::string> lists = {});

private:
    void Collect();
    XmlPlace PlaceOf(const Diagnostic& diagnostic);

    ContentProblems& problems_;
    ContentLines& lines_;
    XmlPlace fallback_;
    std::vector<std::string> lists_;
};
