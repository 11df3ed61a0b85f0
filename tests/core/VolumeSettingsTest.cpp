/*
 * Checks that volumes read from the settings are held between 0 and 128 and that each problem is
 * reported on standard error.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/VolumeSettings.h"
#include "support/TestFiles.h"

namespace {

TEST(VolumeSettingsTest, ReadsAndKeepsVolumesInTheMixerRange) {
    struct Case {
        const char* body;
        int32_t music, effects;
        // Lines expected on standard error: two when both values are out of range, as with -5 and
        // 300, and one when the whole element is missing.
        int messages;
    };
    const Case cases[] = {
        {R"(<volume music="50" effects="128"/>)", 50, 128, 0},
        {R"(<volume music="0" effects="0"/>)", 0, 0, 0},
        {R"(<volume music="-5" effects="300"/>)", 0, 128, 2},
        // Too large for 32 bits: once read as 0, silently muting the game.
        {R"(<volume music="99999999999" effects="70000"/>)", 128, 128, 2},
        {R"(<volume music="abc"/>)", 0, 100, 1},  // missing effects keeps 100
        {"", 100, 100, 1},                        // no volume element at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        XmlFile file;
        ASSERT_TRUE(file.LoadText(std::string("<settings>") + c.body + "</settings>"));
        // Both volumes start at 100, which is what a missing attribute or element leaves in place.
        VolumeSettings volume;
        CaptureStderr err;
        volume.Read(file.Root("settings"));
        EXPECT_EQ(volume.music, c.music);
        EXPECT_EQ(volume.effects, c.effects);
        const std::string out = err.Text();
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), c.messages) << out;
    }
}

}  // namespace
