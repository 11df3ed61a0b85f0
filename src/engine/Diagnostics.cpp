/*
 * Takes in problems under one mutex and decides which of them reach the sink. A report has its
 * missing fields filled in, is kept if asked, then passes two filters: the lines already printed
 * and a count per file and kind. What the count holds back is told only when Done runs for that
 * file, which also starts its counts afresh.
 */
#include "engine/Diagnostics.h"

#include <sys/stat.h>

#include <iostream>

Diagnostics gDiagnostics;

namespace {

// What a file held when a problem was found in it: a save rewritten in
// place is new content, and its problems are worth a line again.
std::string Stamp(const std::string& file) {
    struct stat info {};
    // A file that cannot be examined has the empty stamp, so its repeated line stays silent until
    // the file appears.
    if (::stat(file.c_str(), &info) != 0) return "";
    return std::to_string(info.st_mtim.tv_sec) + "." + std::to_string(info.st_mtim.tv_nsec) + "/" +
           std::to_string(info.st_size);
}

// The text after the file's name, when the line starts with it.
std::string WithoutFile(const std::string& text, const std::string& file) {
    if (file.empty()) return text;
    for (const char* separator : {": ", " "}) {
        const std::string prefix = file + separator;
        // For "a.xml", both "a.xml: bad" and "a.xml bad" give "bad". A text that is nothing but
        // the prefix is left whole, so the message does not come out empty.
        if (text.size() > prefix.size() && text.compare(0, prefix.size(), prefix) == 0) {
            return text.substr(prefix.size());
        }
    }
    return text;
}

}  // namespace

void Diagnostics::Report(Diagnostic diagnostic) {
    const std::lock_guard<std::mutex> lock(mutex_);
    // Returns before anything is remembered, so a problem met while quiet can still be printed
    // later.
    if (quiet_ > 0) return;
    while (!diagnostic.text.empty() && diagnostic.text.back() == '\n') diagnostic.text.pop_back();
    if (diagnostic.message.empty()) {
        diagnostic.message = WithoutFile(diagnostic.text, diagnostic.file);
        while (!diagnostic.message.empty() && diagnostic.message.back() == ' ') {
            diagnostic.message.pop_back();
        }
    }
    // With no kind given, the wording stands in for it, and only problems worded alike are counted
    // together.
    if (diagnostic.kind.empty()) diagnostic.kind = diagnostic.message;
    if (keep_) kept_.push_back(diagnostic);

    // A problem that names no file cannot be told apart from the same
    // problem elsewhere, so each is printed.
    if (diagnostic.file.empty()) {
        Print(diagnostic.text);
        return;
    }
    if (printed_.size() >= kRemembered) printed_.clear();
    // Comes before the count, so a repeated line does not swell the number that Done sums up.
    if (!printed_.emplace(diagnostic.file, Stamp(diagnostic.file), diagnostic.text).second) return;
    // The count goes on rising past the limit: after 8 different lines of one kind, 5 were printed
    // and Done tells of 3 more.
    if (++counts_[{diagnostic.file, diagnostic.kind}] > kFloodAfter) return;
    Print(diagnostic.text);
}

void Diagnostics::Done(const std::string& file) {
    const std::lock_guard<std::mutex> lock(mutex_);
    for (auto it = counts_.begin(); it != counts_.end();) {
        const auto& [key, count] = *it;
        if (!file.empty() && key.first != file) {
            ++it;
            continue;
        }
        if (count > kFloodAfter) {
            Print("... and " + std::to_string(count - kFloodAfter) + " more like it in " +
                  key.first);
        }
        // The key and count refer into this entry, so the summary has to be printed before it is
        // erased.
        it = counts_.erase(it);
    }
}

void Diagnostics::SetSink(Sink sink) {
    const std::lock_guard<std::mutex> lock(mutex_);
    sink_ = std::move(sink);
}

void Diagnostics::Keep(bool on) {
    const std::lock_guard<std::mutex> lock(mutex_);
    keep_ = on;
}

std::vector<Diagnostic> Diagnostics::Take() {
    const std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Diagnostic> taken = std::move(kept_);
    // A moved-from vector has no promised content; clearing makes it surely empty.
    kept_.clear();
    return taken;
}

// Leaves quiet_ alone: a living Quiet will still take its one off the count.
void Diagnostics::Reset() {
    const std::lock_guard<std::mutex> lock(mutex_);
    sink_ = nullptr;
    keep_ = false;
    kept_.clear();
    printed_.clear();
    counts_.clear();
}

// Runs with mutex_ held by the caller. The mutex is not recursive, so a sink that reported would
// lock it twice.
void Diagnostics::Print(const std::string& line) const {
    if (sink_) {
        sink_(line);
    } else {
        std::cerr << line << "\n";
    }
}

Diagnostics::Quiet::Quiet() {
    const std::lock_guard<std::mutex> lock(gDiagnostics.mutex_);
    // A count rather than a flag lets Quiets nest; it silences reports from other threads too.
    ++gDiagnostics.quiet_;
}

Diagnostics::Quiet::~Quiet() {
    const std::lock_guard<std::mutex> lock(gDiagnostics.mutex_);
    --gDiagnostics.quiet_;
}
