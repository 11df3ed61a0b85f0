#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/GameFolders.h"
#include "engine/Translation.h"
#include "screens/HelpPage.h"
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

// The caps of a row show the keys bound at the moment of drawing, as the key
// menu names them: a rebinding shows without reading the layout again.
TEST(HelpPageTest, CapsShowTheKeysBoundNow) {
    FreshServices services;
    gKeyBindings = KeyBindings::Defaults();
    Fixture slide(R"(<slide><title text="T"/><lead text="L"/>
        <row keys="0 3" text="walk"/>
        <row keys="9" text="map"/>
        <row keys="4 4 5" alt="false" text="chain"/>
        <row sdl="27" text="back"><cap text="Tone"/></row>
        <row text="sign only"/>
        </slide>)");
    HelpPage page;
    page.Load(slide.root);
    gKeyBindings.entries[KeyBindings::kUp].key = SDLK_u;
    gKeyBindings.entries[KeyBindings::kMap].alt = 0;
    using Lines = std::vector<std::vector<std::string>>;
    const std::vector<std::pair<size_t, Lines>> cases = {
        // Several actions: their second keys make a line of their own.
        {0, {{"u", "left"}, {"w", "a"}}},
        // A key of none is not drawn as a cap.
        {1, {{"m"}}},
        {2, {{"z", "z", "x"}}},
        {3, {{"escape", "Tone"}}},
        {4, {}},
    };
    ASSERT_EQ(page.rows.size(), cases.size());
    for (const auto& [row, lines] : cases) {
        EXPECT_EQ(page.rows[row].CapLines(), lines) << "row " << row;
    }
    // One action's two keys share a line.
    gKeyBindings.entries[KeyBindings::kMap].alt = SDLK_F1;
    EXPECT_EQ(page.rows[1].CapLines(), (Lines{{"m", "f1"}}));
}

TEST(HelpPageTest, AListNamingNoActionIsReportedAndTheRestShown) {
    FreshServices services;
    gKeyBindings = KeyBindings::Defaults();
    CaptureStderr err;
    Fixture slide(R"(<slide><row keys="0 16 2" text="a"/><row keys="1 x" text="b"/></slide>)");
    HelpPage page;
    page.Load(slide.root);
    ASSERT_EQ(page.rows.size(), 2u);
    EXPECT_EQ(page.rows[0].bindings, (std::vector<int>{0, 2}));
    EXPECT_EQ(page.rows[1].bindings, (std::vector<int>{1}));
    EXPECT_NE(err.Text().find("names 16"), std::string::npos) << err.Text();
    EXPECT_NE(err.Text().find("not a list of numbers: 1 x"), std::string::npos) << err.Text();
}

TEST_F(HelpSlidesTest, TheFooterNamesThePageAndTheKeysThatTurnIt) {
    Load();
    help.style.footerText = "{page}/{pages}: {prev}, {next}, {back}; {page} again";
    EXPECT_EQ(help.Footer(), "1/3: left, right, escape; 1 again");
    gKeyBindings.entries[KeyBindings::kLeft].key = SDLK_j;
    help.HandleEvent(KeyDown(SDLK_RIGHT), back);
    EXPECT_EQ(help.Footer(), "2/3: j, right, escape; 2 again");
}

// Every page of the shipped help, in every shipped language and with the
// shipped keys: the heading and lead end where the rows' words do, each
// row's words stay within its row, its caps left of its words, and the
// footer clear of the back button at the bottom left.
TEST(ShippedHelpTest, EveryPageFitsInEveryLanguage) {
    FreshServices services;
    services.graphics.SetSizesOnly(true);
    gTextCache.LoadFonts("res/fonts/fonts.xml");
    gKeyBindings = KeyBindings::Defaults();
    XmlFile file("res/layout/main_menu_l.xml");
    const XmlNode* root = file.Root("main_menu");
    ASSERT_NE(root, nullptr);
    HelpSlides help;
    help.Load(root->first_node("help"));
    const HelpStyle& style = help.style;
    ASSERT_FALSE(help.pages.empty());
    const int right = style.textX + style.textWidth;
    const int backRight = [&] {
        const XmlNode* back = root->first_node("back");
        return back == nullptr ? 0
                               : std::stoi(back->first_attribute("x")->value()) +
                                     std::stoi(back->first_attribute("w")->value());
    }();
    gTranslation.SetCatalogueRoots({ExecutableDir() + "/locale"});
    const std::vector<std::string> languages = gTranslation.Languages();
    ASSERT_GT(languages.size(), 1u);
    for (const std::string& language : languages) {
        ASSERT_TRUE(gTranslation.SetLanguage(language));
        for (size_t p = 0; p < help.pages.size(); ++p) {
            const HelpPage& page = help.pages[p];
            const std::string where = language + ", page " + std::to_string(p + 1);
            EXPECT_LE(style.title.x + gTextCache.TextWidth(style.title.font, Tr(page.title)), right)
                << where << ": " << Tr(page.title);
            EXPECT_LE(style.lead.x + gTextCache.TextWidth(style.lead.font, Tr(page.lead)), right)
                << where << ": " << Tr(page.lead);
            for (const HelpPage::Row& row : page.rows) {
                const std::string text = Tr(row.text);
                const auto lines = gTextCache.Wrap(style.font, style.textWidth, text);
                EXPECT_LT(static_cast<int>(lines.size()) * style.lineHeight, style.rowStep)
                    << where << ": " << text;
                for (const auto& caps : row.CapLines()) {
                    int x = style.rowX;
                    for (const std::string& label : caps) x += style.CapWidth(label) + style.capGap;
                    EXPECT_LE(x, style.textX) << where << ": the caps of " << text;
                }
            }
            help.show.current = static_cast<uint16_t>(p);
            const int half = gTextCache.TextWidth(style.footer.font, help.Footer()) / 2;
            EXPECT_GT(style.footer.x - half, backRight) << where << ": " << help.Footer();
        }
    }
}

}  // namespace
