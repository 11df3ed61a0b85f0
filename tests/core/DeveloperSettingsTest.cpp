/*
 * Reads a settings file with developer reload switched on, writes it again through WriteSettings,
 * whose arguments carry no developer value, and checks that the element is still in the file and
 * still reads as true.
 */
#include <gtest/gtest.h>

#include "core/DeveloperSettings.h"
#include "core/DisplaySettings.h"
#include "core/SettingsFile.h"
#include "core/VolumeSettings.h"
#include "support/FreshServices.h"
#include "support/TestFiles.h"

namespace {

// The options screen knows nothing of the developer setting, yet saving the
// options must not turn a writer's reload off.
TEST(DeveloperSettingsTest, SavingTheOptionsKeepsIt) {
    FreshServices services;
    TempDir dir;
    const std::string path = dir.Write("settings.xml", R"(<settings>
	<fullscreen>false</fullscreen>
	<screen w="1280" h="720" bpp="32" fps="60"/>
	<resolution w="1280" h="720"/>
	<volume music="100" effects="100"/>
	<paths/>
	<developer reload="true"/>
</settings>)");
    uint32_t flags = 0;
    VolumeSettings volume;
    ASSERT_TRUE(ReadSettingsFile(path, flags, volume));
    EXPECT_TRUE(gDeveloperSettings.reload);
    ASSERT_TRUE(WriteSettings(false, 1280, 720, 100, 100, path));
    // Clearing the global makes the second read take the value from the file, not from what the
    // first read left in memory.
    gDeveloperSettings = DeveloperSettings{};
    ASSERT_TRUE(ReadSettingsFile(path, flags, volume));
    EXPECT_TRUE(gDeveloperSettings.reload);
    EXPECT_NE(TempDir::Read(path).find("<developer reload=\"true\"/>"), std::string::npos);
}

}  // namespace
