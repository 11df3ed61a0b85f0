#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "engine/XmlFile.h"

// One thing wrong with a content pack, where it is.
struct ContentProblem {
    XmlPlace place;
    std::string message;
    // The game copes, but the author probably meant something else.
    bool warning = false;
};

// What a check of a content pack found, in the order found. The same line
// found twice is kept once.
class ContentProblems {
public:
    void Add(const XmlPlace& place, const std::string& message, bool warning = false);
    void Warn(const XmlPlace& place, const std::string& message) { Add(place, message, true); }
    // One line each: "file:line: element: message", a warning with
    // "warning: " before its message.
    void Print(std::ostream& out) const;
    static std::string Line(const ContentProblem& problem);
    const std::vector<ContentProblem>& All() const { return problems_; }
    int Errors() const;

private:
    std::vector<ContentProblem> problems_;
};
