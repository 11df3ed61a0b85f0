/*
 * Checks how ContentFile settles a relative path: a file found from the working directory wins,
 * then one under the player content root, and otherwise the path comes back as given. The root
 * outlives a single test, so the fixture resets it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/PlayerContent.h"
#include "engine/XmlFile.h"
#include "support/FreshServices.h"
#include "support/TestFiles.h"

namespace {

class PlayerContentTest : public ServicesTest {
protected:
    void TearDown() override { SetPlayerContentRoot(""); }
    TempDir dir;
};

TEST_F(PlayerContentTest, RelativePathsMissingHereAreLookedForInThePlayersFolder) {
    dir.Write("game/res/a.xml", "game");
    dir.Write("game/mods/both.xml", "game");
    dir.Write("home/mods/both.xml", "theirs");
    dir.Write("home/mods/mill/levels.xml", "<world/>");
    // Has to come before the lookups, because relative paths are tried against the working
    // directory first.
    std::filesystem::current_path(dir.Path("game"));
    SetPlayerContentRoot(dir.Path("home"));
    struct Case {
        std::string path, expected;
    } cases[] = {
        {"res/a.xml", "res/a.xml"},          // the game's own file
        {"mods/both.xml", "mods/both.xml"},  // the game's copy wins
        {"mods/mill/levels.xml", dir.Path("home") + "/mods/mill/levels.xml"},
        {"mods/nowhere.xml", "mods/nowhere.xml"},  // reported under its own name
        {dir.Path("home/mods/both.xml"), dir.Path("home/mods/both.xml")},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ContentFile(c.path), c.expected) << c.path;

    // Loading goes through the same lookup: this file exists only under home.
    XmlFile file;
    ASSERT_TRUE(file.Load("mods/mill/levels.xml"));

    SetPlayerContentRoot("");
    EXPECT_EQ(ContentFile("mods/mill/levels.xml"), "mods/mill/levels.xml");
}

}  // namespace
