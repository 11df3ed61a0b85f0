/*
 * Prunes a temporary folder of small files down to a given number of logs and compares the names
 * left in it with those expected.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "app/RunLog.h"
#include "support/TestFiles.h"

namespace {

// A set, because a directory is listed in no fixed order.
std::set<std::string> Names(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

TEST(RunLogTest, KeepsTheNewestLogsAndNothingElseIsTouched) {
    TempDir dir;
    // The date and time decide, not the last number: the log ending in 99 bears the oldest date
    // and goes, while the one ending in 3 stays.
    for (const char* name : {"tollbrook-20270101-090000-7.log", "tollbrook-20270102-100000-12.log",
                             "tollbrook-20261231-235959-99.log", "tollbrook-20270102-100001-3.log",
                             "last-crash", "notes.log"}) {
        dir.Write(name, "x");
    }
    RunLog::KeepNewest(dir.Path(""), 2);
    EXPECT_EQ(Names(dir.Path("")), (std::set<std::string>{"tollbrook-20270102-100000-12.log",
                                                          "tollbrook-20270102-100001-3.log",
                                                          "last-crash", "notes.log"}));
    // Fewer logs than kept, or no folder at all: nothing happens.
    RunLog::KeepNewest(dir.Path(""), 5);
    EXPECT_EQ(Names(dir.Path("")).size(), 4u);
    RunLog::KeepNewest(dir.Path("missing"), 1);
}

}  // namespace
