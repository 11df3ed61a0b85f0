#include <gtest/gtest.h>

#include <string>

#include "core/DisplaySettings.h"
#include "core/ReadingSettings.h"
#include "core/SettingsFile.h"
#include "core/VolumeSettings.h"
#include "support/FreshServices.h"
#include "support/TestFiles.h"

namespace {

// What a settings file says of reading, and what the game makes of it: only
// the choices the options screen offers are taken, the rest said and left
// at the default.
TEST(ReadingSettingsTest, ReadsTheOfferedChoicesOnly) {
    struct Case {
        const char* what;
        const char* element;
        int32_t speed;
        int32_t size;
        size_t complaints;
    };
    const Case cases[] = {
        {"an older file", "", 0, 100, 0},
        {"both given", R"(<reading speed="45" size="150"/>)", 45, 150, 0},
        {"one given", R"(<reading size="125"/>)", 0, 125, 0},
        {"neither offered", R"(<reading speed="7" size="400"/>)", 0, 100, 2},
        {"not numbers", R"(<reading speed="fast" size=""/>)", 0, 100, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshServices services;
        TempDir dir;
        const std::string path =
            dir.Write("settings.xml", std::string("<settings>") + c.element + "</settings>");
        CaptureStderr err;
        uint32_t flags = 0;
        VolumeSettings volume;
        ASSERT_TRUE(ReadSettingsFile(path, flags, volume));
        EXPECT_EQ(gReadingSettings.textSpeed, c.speed);
        EXPECT_EQ(gReadingSettings.textSize, c.size);
        // The file has nothing else either, which is said too.
        size_t said = 0;
        for (size_t at = err.Text().find("The reading "); at != std::string::npos;
             at = err.Text().find("The reading ", at + 1)) {
            ++said;
        }
        EXPECT_EQ(said, c.complaints) << err.Text();
    }
}

// The options write the choices with the settings, and nothing at the
// defaults, so the shipped file is rewritten as it was.
TEST(ReadingSettingsTest, WrittenOnlyWhenChosen) {
    FreshServices services;
    TempDir dir;
    const std::string path = dir.Path("settings.xml");
    ASSERT_TRUE(WriteSettings(false, 1280, 720, 100, 100, path));
    EXPECT_EQ(TempDir::Read(path).find("reading"), std::string::npos);
    gReadingSettings.textSpeed = 90;
    gReadingSettings.textSize = 125;
    ASSERT_TRUE(WriteSettings(false, 1280, 720, 100, 100, path));
    gReadingSettings = ReadingSettings{};
    uint32_t flags = 0;
    VolumeSettings volume;
    ASSERT_TRUE(ReadSettingsFile(path, flags, volume));
    EXPECT_EQ(gReadingSettings.textSpeed, 90);
    EXPECT_EQ(gReadingSettings.textSize, 125);
}

}  // namespace
