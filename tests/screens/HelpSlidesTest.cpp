#include <gtest/gtest.h>

#include <string>

#include "screens/HelpSlides.h"
#include "ui/UiTest.h"

namespace {

class HelpSlidesTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        AddImage("arrow", 50, 50);
        AddImage("back_b", 50, 50);
        back.x = 20;
        back.y = 650;
        back.w = back.h = 50;
        back.imgNormal = back.imgPressed = back.imgHover = "back_b";
        back.visible = true;
    }
    void TearDown() override {
        gImageCache.FreeSlot(ImageCache::kCommonSlot);
        UiTest::TearDown();
    }
    // Three slides; the first two name their files, the third is expected
    // in the image cache already.
    void Load() {
        const std::string xml =
            R"(<help x="0" y="0" keyboard="true">
            <prev x="10" y="300" w="50" h="50" img_b="arrow" img_s="arrow" img_h="arrow" type="0" click="c"/>
            <next x="1200" y="300" w="50" h="50" img_b="arrow" img_s="arrow" img_h="arrow" type="0" click="c"/>
            <slide img="page_a" path=")" +
            dir.WriteImage("a.bmp", 64, 36) + R"("/>
            <slide img="page_b" path=")" +
            dir.WriteImage("b.bmp", 32, 18) + R"("/>
            <slide img="page_c"/>
            </help>)";
        Fixture layout(xml);
        help.Load(layout.root);
    }

    TempDir dir;
    HelpSlides help;
    Button back;
};

TEST_F(HelpSlidesTest, PicturesAreLoadedWhenHelpIsFirstShownAndKeptForEveryScreen) {
    Load();
    EXPECT_FALSE(gImageCache.Has(ImageCache::kCommonSlot, "page_a"));
    EXPECT_FALSE(gImageCache.Has(ImageCache::kCommonSlot, "page_b"));

    graphics.draws.clear();
    help.Draw(back);
    ASSERT_TRUE(gImageCache.Has(ImageCache::kCommonSlot, "page_a"));
    ASSERT_TRUE(gImageCache.Has(ImageCache::kCommonSlot, "page_b"));
    const uint32_t first = ImageId("page_a");
    EXPECT_EQ(graphics.sizes[first], (std::pair<int, int>{64, 36}));
    ASSERT_FALSE(graphics.draws.empty());
    EXPECT_EQ(graphics.draws.front().texture, first);
    // A slide without a file is not looked for.
    EXPECT_FALSE(gImageCache.Has(ImageCache::kCommonSlot, "page_c"));

    // Shown again, or after a new main menu read the layout, nothing is
    // loaded twice; a level replacing the screen's pictures leaves them.
    help.Draw(back);
    Load();
    help.Draw(back);
    gImageCache.FreeSlot(ImageCache::kScreenSlot);
    EXPECT_EQ(ImageId("page_a"), first);
}

TEST_F(HelpSlidesTest, ThePageIsSharedUntilTheLayoutIsReadAgain) {
    Load();
    help.HandleEvent(KeyDown(SDLK_RIGHT), back);
    help.HandleEvent(KeyDown(SDLK_RIGHT), back);
    EXPECT_EQ(help.show.current, 2);
    // Leaving (from either owner) keeps the page.
    EXPECT_TRUE(help.HandleEvent(KeyDown(SDLK_ESCAPE), back));
    EXPECT_EQ(help.show.current, 2);
    Load();
    EXPECT_EQ(help.show.current, 0);
}

}  // namespace
