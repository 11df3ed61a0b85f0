#include "check/LoaderProblems.h"

#include <algorithm>

namespace {

// Problems the checker finds again itself, placed on the event or exit and
// worded for the author.
bool Restated(const Diagnostic& diagnostic) {
    return diagnostic.kind == "event-shape" || diagnostic.kind == "exit-no-entry";
}

}  // namespace

LoaderProblems::LoaderProblems(ContentProblems& problems, ContentLines& lines,
                               const XmlPlace& fallback, std::vector<std::string> lists)
    : problems_(problems), lines_(lines), fallback_(fallback), lists_(std::move(lists)) {
    gDiagnostics.Take();
    gDiagnostics.Keep(true);
    gDiagnostics.SetSink([](const std::string&) {});
}

LoaderProblems::~LoaderProblems() {
    Collect();
    gDiagnostics.Keep(false);
    gDiagnostics.SetSink(nullptr);
}

void LoaderProblems::SetFallback(const XmlPlace& fallback, std::vector<std::string> lists) {
    Collect();
    fallback_ = fallback;
    lists_ = std::move(lists);
}

void LoaderProblems::Collect() {
    for (const Diagnostic& diagnostic : gDiagnostics.Take()) {
        if (Restated(diagnostic)) continue;
        problems_.Add(PlaceOf(diagnostic), diagnostic.message,
                      diagnostic.severity == Severity::kWarning);
    }
}

XmlPlace LoaderProblems::PlaceOf(const Diagnostic& diagnostic) {
    if (diagnostic.file.empty()) return fallback_;
    if (diagnostic.line > 0) return XmlPlace{diagnostic.file, diagnostic.line, diagnostic.element};
    // About a file as a whole: one that reads is its own place; one that
    // does not is where a list or the index names it.
    if (auto root = lines_.RootOf(diagnostic.file)) return *root;
    std::vector<std::string> lists = lists_;
    if (std::find(lists.begin(), lists.end(), fallback_.file) == lists.end()) {
        lists.push_back(fallback_.file);
    }
    for (const std::string& list : lists) {
        if (list == diagnostic.file) continue;
        if (auto naming = lines_.Naming(list, diagnostic.file)) return *naming;
    }
    return fallback_;
}
