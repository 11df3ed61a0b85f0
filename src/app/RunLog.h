#pragma once

#include <cstddef>
#include <string>

// Players started from a desktop menu never see standard error. Every line
// written to it (ours and the libraries') is therefore also copied into a log
// of the run in the state folder, the newest few kept; a crash adds a
// backtrace there, and the next start says where that report is.
class RunLog {
public:
    // Starts the copy into a new log in `folder` and returns its path; empty
    // when the folder cannot be written, and the game runs on without a log.
    static std::string Start(const std::string& folder, size_t keep = 5);
    // Hands the remaining lines to the log and waits until they are written,
    // so whoever reads the log after the game has ended finds them all. Also
    // runs at exit.
    static void Finish();
};
