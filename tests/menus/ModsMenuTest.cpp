#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/GameFolders.h"
#include "core/ResourcePaths.h"
#include "menus/ModsMenu.h"
#include "ui/UiTest.h"

namespace {

// Entry buttons 200 by 100 in cells of 250 by 120 from (100, 100); paging
// arrows at (10, 300) and (1200, 300).
constexpr const char* kLayout = R"(<mod bg="mods_bg" img_b="mod_b" img_s="mod_b" img_h="mod_b"
    font="0" r="1" g="2" b="3" x="100" y="100" w="250" h="120">
    <name x="10" y="20"/>
    <prev x="10" y="300" w="50" h="50" img_b="arrow" img_s="arrow" img_h="arrow" type="0" click="c"/>
    <next x="1200" y="300" w="50" h="50" img_b="arrow" img_s="arrow" img_h="arrow" type="0" click="c"/>
</mod>)";

class ModsMenuTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        AddImage("mods_bg", 8, 8);
        entry = AddImage("mod_b", 200, 100);
        AddImage("arrow", 50, 50);
        gResourcePaths.modPath = dir.Path("mods") + "/";
        std::filesystem::create_directories(gResourcePaths.modPath);
        gKeyBindings.entries[KeyBindings::kAttack1].key = SDLK_z;
        gKeyBindings.entries[KeyBindings::kAttack2].key = SDLK_x;
    }
    void TearDown() override {
        gResourcePaths = ResourcePaths{};
        UiTest::TearDown();
    }
    // Mod files named m00 ... in reverse order of creation.
    void WriteMods(int count) {
        for (int i = count - 1; i >= 0; --i) {
            dir.Write("mods/m" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".tbkmod",
                      "<config/>");
        }
    }
    void Load() {
        Fixture layout(kLayout);
        menu = ModsMenu{};
        menu.LoadLayout(layout.root);
    }
    bool Click(int x, int y) {
        const bool pressed = Send(menu, Press(x, y));
        return Send(menu, Release(x, y)) || pressed;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const ModEntry& e : menu.mods) names.push_back(e.name);
        return names;
    }

    TempDir dir;
    ModsMenu menu;
    uint32_t entry = 0;
};

TEST_F(ModsMenuTest, PagesOfTwelveWithTheDefaultContentFirst) {
    struct Case {
        int files;
        size_t pages;
        size_t onLastPage;
    };
    // The default content takes the first place, so eleven files fill a page
    // exactly and leave no empty page after it.
    for (const Case& c : {Case{0, 1, 1}, Case{11, 1, 12}, Case{12, 2, 1}, Case{13, 2, 2}}) {
        SCOPED_TRACE(c.files);
        std::filesystem::remove_all(gResourcePaths.modPath);
        std::filesystem::create_directories(gResourcePaths.modPath);
        WriteMods(c.files);
        Load();
        ASSERT_EQ(menu.mods.size(), static_cast<size_t>(c.files) + 1);
        EXPECT_EQ(menu.mods[0].name, "default");
        EXPECT_EQ(menu.mods[0].path, kDefaultContentIndex);
        ASSERT_EQ(menu.grid.pages.size(), c.pages);
        EXPECT_EQ(menu.grid.pages.back().buttons.size(), c.onLastPage);
        for (const ButtonMenu& page : menu.grid.pages) EXPECT_TRUE(page.keyboard);
    }
    // Cells run four to a row.
    const auto& buttons = menu.grid.pages[0].buttons;
    EXPECT_EQ(buttons[5].x, 350);
    EXPECT_EQ(buttons[5].y, 220);
    EXPECT_EQ(buttons[11].x, 850);
    EXPECT_EQ(buttons[11].y, 340);
}

TEST_F(ModsMenuTest, OnlyModFilesSortedByPath) {
    dir.Write("mods/zeta.tbkmod", "<config/>");
    dir.Write("mods/alpha.tbkmod", "<config/>");
    dir.Write("mods/notes.txt", "");
    dir.Write("mods/shouting.TBKMOD", "<config/>");
    dir.Write("mods/old.tbkmod.bak", "<config/>");
    // A hidden file with no name of its own: it has no extension either.
    dir.Write("mods/.tbkmod", "<config/>");
    std::filesystem::create_directories(dir.Path("mods/folder.tbkmod"));
    Load();
    EXPECT_EQ(Names(), (std::vector<std::string>{"default", "alpha", "zeta"}));
    EXPECT_EQ(menu.mods[1].path, gResourcePaths.modPath + "alpha.tbkmod");

    // Without the folder only the game's own content is offered.
    gResourcePaths.modPath = dir.Path("nowhere") + "/";
    Load();
    EXPECT_EQ(Names(), (std::vector<std::string>{"default"}));
    EXPECT_EQ(menu.PageCount(), 1);
}

TEST_F(ModsMenuTest, ThePlayersOwnPacksFollowTheInstalledOnes) {
    dir.Write("mods/zeta.tbkmod", "<config/>");
    dir.Write("home/mods/alpha.tbkmod", "<config/>");
    gGameFolders.separate = true;
    gGameFolders.data = dir.Path("home");
    Load();
    EXPECT_EQ(Names(), (std::vector<std::string>{"default", "zeta", "alpha"}));
    EXPECT_EQ(menu.mods[2].path, dir.Path("home/mods/alpha.tbkmod"));

    // No mods folder of the player's yet: the installed packs alone.
    gGameFolders.data = dir.Path("nobody");
    Load();
    EXPECT_EQ(Names(), (std::vector<std::string>{"default", "zeta"}));
    gGameFolders = GameFolders{};
}

TEST_F(ModsMenuTest, PagingAndChoosing) {
    WriteMods(13);
    Load();
    gResourcePaths.modCurrent = "mods/elsewhere.tbkmod";

    // Pages turn on the release of the first and second attack keys, never
    // past either end, and with the arrows shown only where they lead.
    Send(menu, KeyDown(SDLK_x));
    EXPECT_EQ(menu.grid.page, 0);
    Send(menu, events::Key(false, SDLK_x));
    EXPECT_EQ(menu.grid.page, 1);
    Send(menu, events::Key(false, SDLK_x));
    EXPECT_EQ(menu.grid.page, 1);
    graphics.draws.clear();
    menu.Draw();
    EXPECT_EQ(graphics.DrawsOf(entry).size(), 2u);
    EXPECT_EQ(graphics.DrawsOf(ImageId("arrow")).size(), 1u);
    EXPECT_EQ(graphics.DrawsOf(ImageId("arrow"))[0].x, 10);

    // The second entry of page 2 is the fourteenth: the thirteenth file.
    EXPECT_TRUE(Click(450, 150));
    EXPECT_EQ(gResourcePaths.modCurrent, gResourcePaths.modPath + "m12.tbkmod");

    Click(30, 320);
    EXPECT_EQ(menu.grid.page, 0);
    Send(menu, events::Key(false, SDLK_z));
    EXPECT_EQ(menu.grid.page, 0);
    // Back to the game's own content.
    EXPECT_TRUE(Click(200, 150));
    EXPECT_EQ(gResourcePaths.modCurrent, kDefaultContentIndex);
    // An empty cell chooses nothing.
    Send(menu, events::Key(false, SDLK_x));
    EXPECT_FALSE(Click(950, 150));
    EXPECT_EQ(gResourcePaths.modCurrent, kDefaultContentIndex);
}

TEST_F(ModsMenuTest, NamesAreDrawnInTheirCells) {
    LoadFont(0);
    dir.Write("mods/riverside.tbkmod", "<config/>");
    Load();
    graphics.draws.clear();
    menu.Draw();
    EXPECT_EQ(graphics.draws.front().texture, ImageId("mods_bg"));
    const auto name = TextDraws("riverside");
    ASSERT_EQ(name.size(), 1u);
    EXPECT_EQ(name[0].x, 360);
    EXPECT_EQ(name[0].y, 120);
    EXPECT_EQ(TextDraws("default").size(), 1u);
}

}  // namespace
