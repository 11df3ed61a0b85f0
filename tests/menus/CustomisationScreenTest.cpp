/*
 * Builds small customisation layouts as XML text, loads them into a CustomisationScreen and plays
 * mouse and key events at it, then reads the result from the screen's page, mark and confirm line
 * and from the global player image paths. A choice takes two presses: the first sets the mark, the
 * second writes the paths and makes HandleEvent answer true. The last test loads the game's real
 * layout instead and measures the confirm line for each card in each language.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "core/ResourcePaths.h"
#include "engine/TextCache.h"
#include "engine/Translation.h"
#include "engine/XmlReaders.h"
#include "menus/CustomisationScreen.h"
#include "support/FreshServices.h"
#include "ui/UiTest.h"

namespace {

// Button `i` of every page sits at (100, 100 + 60 i), 200 by 50. Each look
// is named by its "normal" path.
std::string ButtonXml(int i, const std::vector<std::string>& looks) {
    std::string xml = "<button x=\"100\" y=\"" + std::to_string(100 + 60 * i) +
                      "\" w=\"200\" h=\"50\" img_b=\"b\" img_s=\"b\" img_h=\"b\" type=\"0\">";
    for (const std::string& look : looks) {
        xml += "<path normal=\"" + look + "\" digital=\"" + look + "_d\" young=\"" + look +
               "_y\" face=\"" + look + "_f\" face_y=\"" + look + "_yf\"/>";
    }
    return xml + "</button>";
}

// Pages of buttons with one look each, numbered from 1 over all pages.
std::string Layout(const std::string& sizeAttribute, const std::vector<int>& buttonsPerPage) {
    std::string xml = R"(<customize>
        <prev x="10" y="600" w="50" h="50" img_b="b" img_s="b" img_h="b" type="0"/>
        <next x="1200" y="600" w="50" h="50" img_b="b" img_s="b" img_h="b" type="0"/>
        <orlan )" + sizeAttribute +
                      ">";
    // The number runs on from page to page: counts {4, 4} give look1 to look4 on the first page
    // and look5 to look8 on the second.
    int look = 1;
    for (int count : buttonsPerPage) {
        xml += "<menu keyboard=\"true\">";
        for (int i = 0; i < count; ++i) xml += ButtonXml(i, {"look" + std::to_string(look++)});
        xml += "</menu>";
    }
    return xml + "</orlan></customize>";
}

class CustomisationScreenTest : public UiTest {
protected:
    // In these tests releasing z turns a page back and releasing x turns one forward, through the
    // two attack bindings set here.
    void SetUp() override {
        UiTest::SetUp();
        AddImage("b", 8, 8);
        gKeyBindings.entries[KeyBindings::kAttack1].key = SDLK_z;
        gKeyBindings.entries[KeyBindings::kAttack2].key = SDLK_x;
    }

    // The fixture lives only for this call, so whatever the screen needs later must be taken from
    // the nodes during LoadLayout.
    void Load(const std::string& xml) {
        Fixture layout(xml);
        screen.LoadLayout(layout.root);
    }
    // Clicks the middle of the button: button 1 spans y 160 to 210, and 125 + 60 * 1 = 185. Only
    // the answer to the release is returned, as that is where a mouse choice is made.
    bool ClickButton(int i) {
        Send(screen, Press(200, 125 + 60 * i));
        return Send(screen, Release(200, 125 + 60 * i));
    }
    // Two presses of the same card: the first only marks it.
    bool Choose(int i) {
        // A first click that already answers true ends the call, so no stray second click reaches
        // the screen after a choice.
        if (ClickButton(i)) return true;
        return ClickButton(i);
    }
    // Sends a release without a press, which is enough because pages turn on the release.
    void KeyUp(SDLKey key) { Send(screen, events::Key(false, key)); }

    CustomisationScreen screen;
};

// Which look a button of a page stands for: pages may hold different numbers
// of buttons, and "size" may disagree with the pages written.
TEST_F(CustomisationScreenTest, ButtonsMapToTheirLooksOverAllPages) {
    struct Case {
        const char* what;
        std::string size;
        std::vector<int> pages;
        size_t page;
        int button;
        const char* look;  // null: no look
    };
    // The expected look is the count of buttons on the earlier pages plus the button's own index,
    // plus one as the names start at 1. Pages {2, 4}, page 1, button 3 give 2 + 3 + 1 = look6;
    // multiplying the page by its own length would give look8.
    const std::vector<Case> cases = {
        {"second button of page 2 of 4+4", "size=\"2\"", {4, 4}, 1, 1, "look6"},
        {"page 2 larger than page 1", "size=\"2\"", {2, 4}, 1, 3, "look6"},
        {"page 2 smaller than page 1", "size=\"2\"", {4, 1}, 1, 0, "look5"},
        {"past the end of a short page", "size=\"2\"", {4, 1}, 1, 1, nullptr},
        {"first page empty", "size=\"2\"", {0, 3}, 1, 2, "look3"},
        {"size 0 still has its page", "size=\"0\"", {3}, 0, 2, "look3"},
        {"size absent", "", {2}, 0, 1, "look2"},
        {"size larger than the pages", "size=\"3\"", {1, 1}, 1, 0, "look2"},
        {"no such page", "size=\"3\"", {1, 1}, 2, 0, nullptr},
        {"negative index", "size=\"1\"", {1}, 0, -1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Some of these sizes disagree with the pages, which the screen reports on stderr; the
        // capture keeps that out of the test's output.
        CaptureStderr quiet;
        // One screen loads all the layouts in turn, so a load has to replace the earlier pages
        // rather than add to them.
        Load(Layout(c.size, c.pages));
        const std::vector<PlayerLook>* looks = screen.LooksOf(c.page, c.button);
        if (c.look == nullptr) {
            EXPECT_EQ(looks, nullptr);
        } else {
            ASSERT_NE(looks, nullptr);
            ASSERT_EQ(looks->size(), 1u);
            EXPECT_EQ(looks->front().normal, c.look);
        }
    }
}

TEST_F(CustomisationScreenTest, SizeThatDisagreesWithThePagesIsReported) {
    CaptureStderr err;
    // The menus written win over the attribute: two pages exist although the size says none.
    Load(Layout("size=\"0\"", {2, 2}));
    EXPECT_EQ(screen.PageCount(), 2u);
    EXPECT_NE(err.Text().find("size=\"0\" but 2 menu"), std::string::npos) << err.Text();
}

TEST_F(CustomisationScreenTest, ChoosingALookWritesAllFivePaths) {
    Load(Layout("size=\"2\"", {2, 2}));
    KeyUp(SDLK_x);  // next page
    ASSERT_EQ(screen.Page(), 1);
    // The second page holds look3 and look4, so its button 1 is look4.
    EXPECT_TRUE(Choose(1));
    EXPECT_EQ(gPlayerImagePaths.normal, "look4");
    EXPECT_EQ(gPlayerImagePaths.digital, "look4_d");
    EXPECT_EQ(gPlayerImagePaths.young, "look4_y");
    EXPECT_EQ(gPlayerImagePaths.face, "look4_f");
    EXPECT_EQ(gPlayerImagePaths.face_y, "look4_yf");
}

TEST_F(CustomisationScreenTest, PageKeysActOnReleaseAndStayWithinThePages) {
    Load(Layout("size=\"2\"", {1, 1}));
    Send(screen, events::Key(true, SDLK_x));
    EXPECT_EQ(screen.Page(), 0) << "a key press does not turn the page";
    KeyUp(SDLK_x);
    EXPECT_EQ(screen.Page(), 1);
    KeyUp(SDLK_x);
    EXPECT_EQ(screen.Page(), 1) << "never beyond the last page";
    KeyUp(SDLK_z);
    EXPECT_EQ(screen.Page(), 0);
    KeyUp(SDLK_z);
    EXPECT_EQ(screen.Page(), 0);
    // The arrows: next at (1200, 600), prev at (10, 600).
    Send(screen, Press(1210, 610));
    Send(screen, Release(1210, 610));
    EXPECT_EQ(screen.Page(), 1);
    Send(screen, Press(20, 610));
    Send(screen, Release(20, 610));
    EXPECT_EQ(screen.Page(), 0);
}

TEST_F(CustomisationScreenTest, TheKeyboardChoosesOnThePageOnShow) {
    Load(Layout("size=\"2\"", {2, 2}));
    // With nothing focused yet, the first Right lands on card 0. The page turn that follows must
    // drop this focus, or Return would act on a card of the new page.
    Send(screen, KeyDown(SDLK_RIGHT));  // the first look of page 1
    KeyUp(SDLK_x);
    EXPECT_FALSE(Send(screen, KeyDown(SDLK_RETURN))) << "nothing is chosen yet on page 2";
    Send(screen, KeyDown(SDLK_RIGHT));
    Send(screen, KeyDown(SDLK_RIGHT));
    // Two Rights reached the second card, look4; this Return marks it and the next one chooses it.
    EXPECT_FALSE(Send(screen, KeyDown(SDLK_RETURN)));
    EXPECT_TRUE(Send(screen, KeyDown(SDLK_RETURN)));
    EXPECT_EQ(gPlayerImagePaths.normal, "look4");
}

// A look begins the game only on a second press of the same card, by mouse
// or keys: the first marks it and the line under the cards names it; a
// press on another card moves the mark, turning the page or leaving drops it.
TEST_F(CustomisationScreenTest, AFirstPressMarksALookAndTheSecondBeginsWithIt) {
    // Two captioned looks on the first page, one on the second.
    const auto captioned = [](int i, const std::string& look, const std::string& name) {
        // The caption goes in ahead of the path. A button built without a look has no "<path" to
        // find, and insert would then throw std::out_of_range.
        std::string xml = ButtonXml(i, {look});
        xml.insert(xml.find("<path"),
                   "<caption x=\"0\" y=\"0\" text=\"" + name + "\" font=\"0\" align=\"1\"/>");
        return xml;
    };
    Load(R"(<customize><confirm x="640" y="600" text="Choose {look} again to begin" font="0"/>
            <orlan size="2"><menu keyboard="true">)" +
         captioned(0, "look1", "Wayfarer") + captioned(1, "look2", "Drover") +
         "</menu><menu keyboard=\"true\">" + captioned(0, "look3", "Minstrel") +
         "</menu></orlan></customize>");
    // A value no card has, so a first press that wrote the paths too early would show.
    gPlayerImagePaths.normal = "before";
    EXPECT_EQ(screen.ConfirmLine(), "");

    EXPECT_FALSE(ClickButton(0));
    EXPECT_EQ(screen.Chosen(), 0);
    EXPECT_EQ(screen.ConfirmLine(), "Choose Wayfarer again to begin");
    EXPECT_FALSE(ClickButton(1)) << "another card moves the mark";
    EXPECT_EQ(screen.ConfirmLine(), "Choose Drover again to begin");
    EXPECT_EQ(gPlayerImagePaths.normal, "before");
    // Drawing between the two presses must leave the mark alone: the next click still chooses.
    screen.Draw();
    EXPECT_TRUE(ClickButton(1));
    EXPECT_EQ(gPlayerImagePaths.normal, "look2");
    EXPECT_EQ(screen.Chosen(), -1) << "the next choice takes two presses again";

    // By keys: Return on the focused card marks it, a page turn drops it.
    Send(screen, KeyDown(SDLK_RIGHT));
    EXPECT_FALSE(Send(screen, KeyDown(SDLK_RETURN)));
    EXPECT_EQ(screen.Chosen(), 0);
    KeyUp(SDLK_x);
    EXPECT_EQ(screen.Chosen(), -1);
    Send(screen, KeyDown(SDLK_RIGHT));
    EXPECT_FALSE(Send(screen, KeyDown(SDLK_RETURN)));
    EXPECT_EQ(screen.ConfirmLine(), "Choose Minstrel again to begin");
    // Show drops the mark but keeps the page: the look chosen below is look3, the only card of
    // page 2.
    screen.Show();
    EXPECT_EQ(screen.Chosen(), -1) << "coming back to the screen starts afresh";
    Send(screen, KeyDown(SDLK_RIGHT));
    EXPECT_FALSE(Send(screen, KeyDown(SDLK_RETURN)));
    EXPECT_TRUE(Send(screen, KeyDown(SDLK_RETURN)));
    EXPECT_EQ(gPlayerImagePaths.normal, "look3");
}

TEST_F(CustomisationScreenTest, ButtonWithoutPathChoosesNothing) {
    CaptureStderr err;
    Load(R"(<customize><orlan size="1"><menu>)" + ButtonXml(0, {}) + ButtonXml(1, {"look2"}) +
         "</menu></orlan></customize>");
    EXPECT_NE(err.Text().find("button 0 of page 0 has no path"), std::string::npos) << err.Text();
    const std::string before = gPlayerImagePaths.normal;
    // Neither press chooses, and the paths stay as they were. The button still keeps its place, so
    // the next one is index 1 and gives look2.
    EXPECT_FALSE(Choose(0));
    EXPECT_EQ(gPlayerImagePaths.normal, before);
    EXPECT_TRUE(Choose(1));
    EXPECT_EQ(gPlayerImagePaths.normal, "look2");
}

TEST_F(CustomisationScreenTest, ALayoutWithoutPagesIsInert) {
    CaptureStderr quiet;
    // One layout lacks the list of pages, the other has an empty one; both still count as a single
    // page without buttons, so the page keys have nowhere to go.
    for (const char* xml : {"<customize/>", "<customize><orlan size=\"0\"/></customize>"}) {
        Load(xml);
        EXPECT_EQ(screen.PageCount(), 1u);
        EXPECT_FALSE(ClickButton(0));
        KeyUp(SDLK_x);
        EXPECT_EQ(screen.Page(), 0);
        screen.Draw();
    }
}

TEST_F(CustomisationScreenTest, AButtonOfSeveralLooksDrawsEachOfThem) {
    Load(R"(<customize><orlan><menu>)" + ButtonXml(0, {"a", "b", "c"}) +
         "</menu></orlan></customize>");
    // A fixed seed makes draws from std::rand repeat from run to run. With 300 choices among three
    // looks each is due about 100, so asking for more than 50 leaves a wide margin.
    std::srand(7);
    std::map<std::string, int> seen;
    for (int i = 0; i < 300; ++i) {
        // The mark is gone after each choice, so every round takes its own two presses.
        ASSERT_TRUE(Choose(0));
        ++seen[gPlayerImagePaths.normal];
    }
    ASSERT_EQ(seen.size(), 3u);
    for (const auto& [look, count] : seen) EXPECT_GT(count, 50) << look;
}

// In every shipped language the line under a marked look, whichever card
// it names, stays inside the panel the screen's picture paints (1008 wide,
// centred, with its rim).
class ShippedLookLineTest : public ShippedWordsTest {};

TEST_F(ShippedLookLineTest, TheLineUnderAMarkedLookFitsThePanelInEveryLanguage) {
    gKeyBindings.entries[KeyBindings::kAttack1].key = SDLK_z;
    gKeyBindings.entries[KeyBindings::kAttack2].key = SDLK_x;
    XmlFile file("res/layout/main_menu_l.xml");
    const XmlNode* node = file.Root("main_menu")->first_node("customize");
    ASSERT_NE(node, nullptr);
    CustomisationScreen screen;
    screen.LoadLayout(node);
    // Loaded apart from the screen to learn the font that the line's width is measured in.
    TextElement line;
    line.Load(node->first_node("confirm"));
    ASSERT_TRUE(line.enabled);
    const auto send = [&screen](const SDL_Event& event) {
        TrackMouse(event);
        screen.HandleEvent(event);
    };
    for (const std::string& language : gTranslation.Languages()) {
        SCOPED_TRACE("language " + language);
        // The walk for the language before ended on the last page, where a further x release turns
        // nothing. The screen is therefore taken back to page 0 and its mark dropped before any
        // card is clicked.
        ASSERT_TRUE(gTranslation.SetLanguage(language));
        while (screen.Page() > 0) send(events::Key(false, SDLK_z));
        screen.Show();
        int cards = 0;
        const XmlNode* page = node->first_node("orlan")->first_node("menu");
        // The XML pages and the screen's pages advance in step: one x release follows each menu,
        // so the clicks always land on the page whose cards are being read.
        for (; page != nullptr; page = page->next_sibling("menu")) {
            for (const XmlNode* card = page->first_node("button"); card != nullptr;
                 card = card->next_sibling("button"), ++cards) {
                const int x = Read<int>(card, "x", 0) + Read<int>(card, "w", 0) / 2;
                const int y = Read<int>(card, "y", 0) + Read<int>(card, "h", 0) / 2;
                // One click per card only moves the mark; a second on the same card would choose
                // it and empty the line.
                send(Press(x, y));
                send(Release(x, y));
                const std::string shown = screen.ConfirmLine();
                ASSERT_FALSE(shown.empty());
                // Leaves 40 pixels for the rim on each side: 1008 - 80 = 928 for the whole line,
                // the look's name included.
                EXPECT_LE(gTextCache.TextWidth(line.font, shown), 1008 - 2 * 40) << shown;
            }
            send(events::Key(false, SDLK_x));  // the next page
        }
        // Shows that the loops really met cards, since without any the width would go unchecked.
        // The number has to follow when the shipped layout gains or loses a card.
        EXPECT_EQ(cards, 4);
    }
}

}  // namespace
