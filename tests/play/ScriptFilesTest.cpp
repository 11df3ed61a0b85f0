#include <gtest/gtest.h>

#include <filesystem>

#include "play/PlayWorkspace.h"
#include "play/ScriptFiles.h"
#include "support/FreshServices.h"
#include "support/TestFiles.h"

namespace {

namespace fs = std::filesystem;

class ScriptFilesTest : public ServicesTest {
protected:
    void SetUp() override {
        data.Write("res/events/story.xml", "Morning. Morning.");
        data.Write("res/settings.xml", "<settings/>");
        data.Write("res/controls.xml", "<controls/>");
        std::string error;
        ASSERT_TRUE(workspace.Enter(data.Path(""), "", error)) << error;
    }

    TempDir data;
    PlayWorkspace workspace;
};

// A copy of the game's files is the run's own to edit; the game's files,
// seen through the links, are never written, however the path is put.
TEST_F(ScriptFilesTest, EditsTheRunsOwnFilesOnly) {
    std::string error;
    ASSERT_TRUE(ScriptFiles::Copy("res/events", "mine/events", error)) << error;
    ASSERT_TRUE(ScriptFiles::Replace("mine/events/story.xml", "Morning", "Evening", error))
        << error;
    EXPECT_EQ(TempDir::Read("mine/events/story.xml"), "Evening. Evening.");

    const struct {
        const char* path;
        const char* fault;
    } refused[] = {
        {"res/events/story.xml", "goes through the link"},
        {"mine/../res/events/story.xml", "climbs out"},
        {"/tmp/story.xml", "is not a path inside"},
    };
    for (const auto& row : refused) {
        error.clear();
        EXPECT_FALSE(ScriptFiles::Replace(row.path, "Morning", "Night", error)) << row.path;
        EXPECT_NE(error.find(row.fault), std::string::npos) << row.path << ": " << error;
        EXPECT_FALSE(ScriptFiles::Copy("mine/events", row.path, error)) << row.path;
    }
    EXPECT_EQ(TempDir::Read(data.Path("res/events/story.xml")), "Morning. Morning.");

    // Words the file does not hold are a fault of the script, not a no-op.
    EXPECT_FALSE(ScriptFiles::Replace("mine/events/story.xml", "Noon", "Dusk", error));
    EXPECT_NE(error.find("holds no \"Noon\""), std::string::npos) << error;
    EXPECT_FALSE(ScriptFiles::Copy("nowhere", "mine/x", error));
}

}  // namespace
