#pragma once

#include <string>

// Why a content file cannot be used, or "" when it is a readable, non-empty
// file. Libraries that read files by name often explain a failure poorly
// (or, for a name holding '%', not safely), so loaders ask this first.
std::string FileProblem(const std::string& path);

// Writes "Couldn't open <path>: <reason>" on stderr.
void ReportUnreadable(const std::string& path, const std::string& reason);
