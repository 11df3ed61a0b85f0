/*
 * Fills a temporary save folder with files of chosen names and ages, has SavedGame clear it, and
 * compares both the returned count and what is left on disk. The folder is reached through the
 * global save path, which SetUp points into the test's own directory.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "core/ResourcePaths.h"
#include "game/SavedGame.h"
#include "support/FreshServices.h"
#include "support/TestFiles.h"

namespace {

namespace fs = std::filesystem;

class SavedGameTest : public ServicesTest {
protected:
    void SetUp() override { gResourcePaths.saveDir = dir.Path("save") + "/"; }
    TempDir dir;
};

// A killed save leaves "NAME.tbk.XXXXXX" behind; at start only those, and
// only from before the start, go.
TEST_F(SavedGameTest, StaleTemporariesOfTheWriterAreRemoved) {
    // Taken before any file is written; the ages below are offsets from it, five minutes before or
    // one second after.
    const auto start = fs::file_time_type::clock::now();
    const struct {
        const char* name;
        bool old;
        bool removed;
    } cases[] = {
        {"bridge.tbk.Xa12bQ", true, true},
        {"by hand.tbk.000000", true, true},
        {"bridge.tbk.Xa12bQ.", true, false},  // not the writer's
        {"bridge.tbk.Xa12b", true, false},
        {"bridge.tbk.Xa-2bQ", true, false},
        {".tbk.Xa12bQ", true, true},
        {"bridge.tbk", true, false},
        {"bridge.txt.Xa12bQ", true, false},
        {"bridge.TBK.Xa12bQ", true, false},
        {"notes.Xa12bQ", true, false},
        {"fresh.tbk.Xa12bQ", false, false},  // another game is saving now
    };
    for (const auto& c : cases) {
        const std::string file = dir.Write("save/" + std::string(c.name), "<save");
        const auto when = c.old ? start - std::chrono::minutes(5) : start + std::chrono::seconds(1);
        // Set after the write, which would itself stamp the file with the present time.
        fs::last_write_time(file, when);
    }
    // A folder whose name and age both fit must stay, with its contents.
    fs::create_directories(dir.Path("save/folder.tbk.Xa12bQ/inside"));
    fs::last_write_time(dir.Path("save/folder.tbk.Xa12bQ"), start - std::chrono::minutes(5));

    size_t expected = 0;
    for (const auto& c : cases) expected += c.removed ? 1 : 0;
    // Three of the cases are to go, so the count is 3.
    EXPECT_EQ(SavedGame::RemoveStaleTemporaries(start), expected);
    for (const auto& c : cases) {
        EXPECT_EQ(fs::exists(dir.Path("save/" + std::string(c.name))), !c.removed) << c.name;
    }
    EXPECT_TRUE(fs::exists(dir.Path("save/folder.tbk.Xa12bQ/inside")));

    // No save folder yet: nothing to do.
    gResourcePaths.saveDir = dir.Path("nowhere") + "/";
    EXPECT_EQ(SavedGame::RemoveStaleTemporaries(start), 0u);
}

}  // namespace
