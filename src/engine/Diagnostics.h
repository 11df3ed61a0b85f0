#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

enum class Severity { kError, kWarning };

// One thing wrong with something the program read: where it is, what sort
// of problem it is and the line a player sees for it.
struct Diagnostic {
    // Empty when the problem is about no file; line 0 when the place in it
    // is not known (the file is missing, or the problem is the whole file).
    std::string file;
    int line = 0;
    std::string element;
    // What is wrong, without the file's name in front.
    std::string message;
    Severity severity = Severity::kError;
    // A short fixed name for the sort of problem ("attribute-missing"):
    // problems are grouped and decided on by it, never by their wording.
    std::string kind;
    // The whole line as standard error shows it.
    std::string text;
};

// Where every problem the loaders find goes. Each is printed as its one
// line through one sink (standard error unless another is set), except that
// a line already printed for the same content of a file is not printed
// again, and after a few problems of one kind in one file the rest are
// counted and summed up in one line when the file is done with. A tool that
// wants the problems themselves keeps them and reads them back. Any thread
// may report; a sink is called one line at a time and must not report.
class Diagnostics {
public:
    // How many problems of a kind a file shows before the rest are counted.
    static constexpr int kFloodAfter = 5;
    // How many printed lines are remembered: a program that reads endless
    // new files (a fuzzer) may see an old line again, but never runs out of
    // memory for them.
    static constexpr size_t kRemembered = 4096;
    using Sink = std::function<void(const std::string& line)>;

    void Report(Diagnostic diagnostic);
    // Sums up what was held back for `file` (all files when empty).
    void Done(const std::string& file = "");

    // Every printed line goes through `sink`; null restores standard error.
    void SetSink(Sink sink);
    // While kept, every reported problem is also held in a list, printed or
    // not; Take() hands the list over and empties it.
    void Keep(bool on);
    std::vector<Diagnostic> Take();
    // Forgets what was printed and held back, and restores the sink.
    void Reset();

    // While one lives, problems are neither printed nor kept: for reading a
    // file a second time, whose problems have been told already.
    class Quiet {
    public:
        Quiet();
        ~Quiet();
        Quiet(const Quiet&) = delete;
        Quiet& operator=(const Quiet&) = delete;
    };

private:
    void Print(const std::string& line) const;

    mutable std::mutex mutex_;
    Sink sink_;
    bool keep_ = false;
    int quiet_ = 0;
    std::vector<Diagnostic> kept_;
    // (file, what its content was when read, line) already printed.
    std::set<std::tuple<std::string, std::string, std::string>> printed_;
    // Per file and kind: how many were reported.
    std::map<std::pair<std::string, std::string>, int> counts_;
};

extern Diagnostics gDiagnostics;
