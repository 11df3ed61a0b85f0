#pragma once

#include <cstddef>
#include <string>

// Players started from a desktop menu never see standard error. Every line
// written to it (ours and the libraries') is therefore also copied into a log
// of the run in the state folder, the newest few kept; a crash adds a
// backtrace there, and the next start says where that report is.
class RunLog {
public:
    struct Started {
        // This run's log; empty when the folder cannot be written, and the
        // game runs on without one.
        std::string log;
        // Where the report of the last run's crash is, shortened for the
        // player ("~/..."); empty when it did not crash.
        std::string crashReport;
    };
    // Starts the copy into a new log in `folder`.
    static Started Start(const std::string& folder, size_t keep = 5);
    // Deletes all but the newest `keep` logs in `folder`.
    static void KeepNewest(const std::string& folder, size_t keep);
    // Hands the remaining lines to the log and waits until they are written,
    // so whoever reads the log after the game has ended finds them all. Also
    // runs at exit.
    static void Finish();
    // The word for the player on the main menu about that report, in the
    // language in force; empty without one.
    static std::string CrashNotice(const std::string& report);
};
