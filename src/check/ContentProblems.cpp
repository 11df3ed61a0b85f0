/*
 * Keeps the problems of a check in the order they were added and renders them as text. Line is the
 * one place that sets the format, and Add relies on it to recognise repeats.
 */
#include "check/ContentProblems.h"

#include <algorithm>

void ContentProblems::Add(const XmlPlace& place, const std::string& message, bool warning) {
    ContentProblem problem{place, message, warning};
    const std::string line = Line(problem);
    // Two problems are the same when their printed lines are equal, so an error and a warning with
    // the same place and message are both kept.
    const bool seen = std::any_of(problems_.begin(), problems_.end(),
                                  [&](const ContentProblem& p) { return Line(p) == line; });
    if (!seen) problems_.push_back(std::move(problem));
}

std::string ContentProblems::Line(const ContentProblem& problem) {
    const XmlPlace& place = problem.place;
    return place.file + ":" + std::to_string(place.line) + ": " + place.element + ": " +
           (problem.warning ? "warning: " : "") + problem.message;
}

void ContentProblems::Print(std::ostream& out) const {
    for (const ContentProblem& problem : problems_) out << Line(problem) << "\n";
}

int ContentProblems::Errors() const {
    return static_cast<int>(std::count_if(problems_.begin(), problems_.end(),
                                          [](const ContentProblem& p) { return !p.warning; }));
}
