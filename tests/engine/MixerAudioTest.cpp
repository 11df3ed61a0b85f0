/*
 * Feeds both loaders of MixerAudio paths they cannot use and checks that each load returns 0 and
 * prints exactly one line starting with the path and the reason.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/MixerAudio.h"
#include "support/TestFiles.h"

namespace {

size_t Lines(const std::string& text) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

// A file the mixer cannot use is reported once, naming it and the reason,
// and loads as nothing.
TEST(MixerAudioTest, UnreadableFilesAreNamedWithTheReason) {
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) == 0) GTEST_SKIP() << "no mixer";
    TempDir dir;
    struct Case {
        const char* what;
        std::string path;
        const char* reason;
    };
    // An empty reason means that only the text up to the path is checked. The folder case writes a
    // file inside to create the folder, then the comma operator keeps the folder's own path.
    const Case cases[] = {
        {"missing", dir.Path("gone.ogg"), "No such file or directory"},
        {"empty", dir.Write("empty.ogg", ""), "the file is empty"},
        {"not a sound", dir.Write("text.ogg", "<music/>"), ""},
        {"a folder", (dir.Write("folder.ogg/x", ""), dir.Path("folder.ogg")), "it is a folder"},
        {"a percent sign", dir.Path("%s%s%n.ogg"), "No such file or directory"},
    };
    MixerAudio mixer;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool music : {false, true}) {
            // A fresh capture for each load keeps the line count from including the previous one.
            CaptureStderr err;
            EXPECT_EQ(music ? mixer.LoadMusic(c.path) : mixer.LoadEffect(c.path), 0u);
            const std::string line = "Couldn't open " + c.path + ": " + c.reason;
            EXPECT_EQ(err.Text().rfind(line, 0), 0u) << err.Text();
            EXPECT_EQ(Lines(err.Text()), 1u);
        }
    }
}

}  // namespace
