#include <string>
#include <vector>

#include "core/ReadingSettings.h"
#include "engine/TextCache.h"
#include "engine/XmlWriter.h"
#include "story/Journal.h"
#include "ui/UiTest.h"

namespace {

// The expected positions below come from these numbers: text lines start at (20, 100) and step by
// 30, tabs start at (10, 40) and step by 120.
const char* const kLayout =
    "<objectives><bg img=\"journal_bg\" x=\"0\" y=\"0\"/>"
    "<text x=\"20\" y=\"100\" inc=\"30\" font=\"0\"><active r=\"250\" g=\"250\" b=\"250\"/>"
    "<done r=\"100\" g=\"100\" b=\"100\"/></text>"
    "<tab img_b=\"tab\" img_s=\"tab\" img_h=\"tab\" x=\"10\" y=\"40\" font=\"0\" inc=\"120\" "
    "r=\"1\" g=\"2\" b=\"3\" r_s=\"4\" g_s=\"5\" b_s=\"6\" align=\"1\"/>"
    "<close x=\"600\" y=\"600\" img_b=\"tab\" img_s=\"tab\" img_h=\"tab\"/></objectives>";

class JournalTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        LoadFont(0, 32);
        // The tab takes its size from this image, which is where the 100 and 30 in the tab test
        // come from.
        AddImage("tab", 100, 30);
        AddImage("journal_bg", 10, 10);
        journal_.Load(dir_.Write("journal.xml", kLayout));
    }

    // Whether `text` was drawn at (x, y) in the colour.
    bool DrewText(const std::string& text, Color color, float x, float y) const {
        // Goes from the cached text to its texture and then to that texture's draws. The same text
        // may be cached in several colours, so the search goes on until an entry matches in text,
        // colour and place.
        for (const TextEntry& e : gTextCache.entries) {
            if (e.empty || e.text != text || !e.color.SameRgb(color)) continue;
            for (const auto& d : graphics.DrawsOf(e.texture.id)) {
                if (d.x == x && d.y == y) return true;
            }
        }
        return false;
    }

    TempDir dir_;
    Journal journal_;
};

TEST_F(JournalTest, EntriesGatherUnderTheirQuest) {
    journal_.AddEntry("Toll", "Pay the keeper.");
    journal_.AddEntry("toll", "A different quest: titles are exact.");
    journal_.AddEntry("Toll", "Paid.");
    ASSERT_EQ(journal_.Quests().size(), 2u);
    EXPECT_EQ(journal_.Quests()[0].entries, (std::vector<std::string>{"Pay the keeper.", "Paid."}));
    EXPECT_EQ(journal_.tabs.buttons.size(), 2u);

    journal_.Draw();
    // The older entry in the done colour, the newest below it in the active
    // one.
    EXPECT_TRUE(DrewText("Pay the keeper.", Color{100, 100, 100, 0}, 20, 100));
    EXPECT_TRUE(DrewText("Paid.", Color{250, 250, 250, 0}, 20, 130));
    // This quest has a tab but is not the selected one, so its entry is not drawn.
    EXPECT_TRUE(TextDraws("A different quest: titles are exact.").empty());
}

// At a larger text size the entries are drawn in the larger font and their
// spacing grows with it, still wrapped within the box's width.
TEST_F(JournalTest, EntriesFollowTheTextSize) {
    Journal large;
    std::string layout = kLayout;
    layout.replace(layout.find("inc="), 4, "w=\"200\" h=\"1000\" line=\"20\" inc=");
    large.Load(dir_.Write("large.xml", layout));
    gReadingSettings.textSize = 150;
    const std::string older = "Older words about the ferry and the mill, too wide for one line.";
    large.AddEntry("Toll", older);
    large.AddEntry("Toll", "Newest.");
    large.Draw();
    const uint16_t font = gTextCache.Sized(0, 150);
    const std::vector<std::string> lines = gTextCache.Wrap(font, 200, older);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_TRUE(DrewText(lines[0], Color{100, 100, 100, 0}, 20, 100));
    EXPECT_TRUE(DrewText(lines[1], Color{100, 100, 100, 0}, 20, 130));
    const float newest = 100 + static_cast<float>((lines.size() - 1) * 30) + 45;
    EXPECT_TRUE(DrewText("Newest.", Color{250, 250, 250, 0}, 20, newest));
    for (const auto& draw : graphics.draws) EXPECT_LE(draw.w, 200 + 1);
}

TEST_F(JournalTest, TabsRunInARowAndChooseTheQuest) {
    for (const char* title : {"A", "B", "C", "D"}) journal_.AddEntry(title, title);
    const Button& fourth = journal_.tabs.buttons[3];
    EXPECT_EQ(fourth.x, 10 + 3 * 120);
    EXPECT_EQ(fourth.y, 40);
    EXPECT_EQ(fourth.w, 100);
    EXPECT_EQ(fourth.h, 30);
    // The caption centred on the tab.
    EXPECT_EQ(fourth.caption.x, 370 + 50);
    EXPECT_EQ(fourth.caption.y, 40 + 15);
    EXPECT_EQ(journal_.selected, 0) << "a new quest does not change the one on show";
    journal_.AddEntry("B", "later");
    journal_.ShowNewest();
    EXPECT_EQ(journal_.selected, 1) << "opening shows the quest written in last";
    journal_.selected = 0;

    Send(journal_, events::Motion(375, 45));
    Send(journal_, events::Button(true, 375, 45));
    EXPECT_FALSE(Send(journal_, events::Button(false, 375, 45)));
    EXPECT_EQ(journal_.selected, 3);
    graphics.draws.clear();
    journal_.Draw();
    EXPECT_TRUE(DrewText("D", Color{250, 250, 250, 0}, 20, 100));

    Send(journal_, events::Motion(605, 605));
    Send(journal_, events::Button(true, 605, 605));
    EXPECT_TRUE(Send(journal_, events::Button(false, 605, 605)));
}

TEST_F(JournalTest, MoreQuestsThanTheRowHoldsScrollItAroundTheOneOnShow) {
    // Room for three tabs (100 wide, 120 apart) in a row 340 wide.
    const std::string layout = std::string(kLayout).replace(
        std::string(kLayout).find("inc=\"120\""), 9, "inc=\"120\" w=\"340\"");
    Journal journal;
    journal.Load(dir_.Write("row.xml", layout));
    for (const char* title : {"A", "B", "C", "D", "E", "F"}) journal.AddEntry(title, title);
    journal.ShowNewest();
    graphics.draws.clear();
    journal.Draw();
    // The newest in the row's last place, the first three left out, and
    // nothing drawn past the row's end.
    EXPECT_FALSE(TextDraws("F").empty());
    EXPECT_TRUE(TextDraws("A").empty());
    EXPECT_FALSE(TextDraws("‹").empty()) << "an arrow shows there are more on the left";
    EXPECT_TRUE(TextDraws("›").empty());
    for (const auto& d : graphics.DrawsOf(gImageCache.GetImage("tab").id)) {
        if (d.y == 40) {
            EXPECT_LE(d.x + 100, 10 + 340);
        }
    }
    // A click on the left arrow (in the margin before the row) brings the
    // quest before the window in; the tabs answer where they are drawn.
    Send(journal, events::Motion(0, 50));
    Send(journal, events::Button(true, 0, 50));
    Send(journal, events::Button(false, 0, 50));
    EXPECT_EQ(journal.selected, 2);
    Send(journal, events::Motion(255, 45));
    Send(journal, events::Button(true, 255, 45));
    Send(journal, events::Button(false, 255, 45));
    EXPECT_EQ(journal.selected, 4) << "the row's third place now holds E";
}

TEST_F(JournalTest, LongEntriesWrapInTheBoxAndTheOldestGiveWay) {
    const std::string longEntry = "one two three four five six seven eight nine ten";
    const std::vector<std::string> lines = gTextCache.Wrap(0, 300, longEntry);
    ASSERT_GE(lines.size(), 2u);
    for (const std::string& line : lines) ASSERT_LE(gTextCache.TextWidth(0, line), 300);
    // Room for a short entry and the long one, no more.
    const int32_t height = 30 + static_cast<int32_t>(lines.size() - 1) * 20 + 30;
    std::string layout = kLayout;
    layout.insert(layout.find("inc=\"30\""),
                  "w=\"300\" h=\"" + std::to_string(height) + "\" line=\"20\" ");
    Journal boxed;
    boxed.Load(dir_.Write("boxed.xml", layout));

    boxed.AddEntry("Toll", "first");
    boxed.AddEntry("Toll", longEntry);
    boxed.Draw();
    // Lines of one entry are `line` apart; the next entry `inc` after its last.
    EXPECT_TRUE(DrewText("first", Color{100, 100, 100, 0}, 20, 100));
    EXPECT_TRUE(DrewText(lines[0], Color{250, 250, 250, 0}, 20, 130));
    EXPECT_TRUE(DrewText(lines[1], Color{250, 250, 250, 0}, 20, 150));

    // Once the box is full the oldest entry is left out, never the newest.
    boxed.AddEntry("Toll", "newest");
    graphics.draws.clear();
    boxed.Draw();
    EXPECT_TRUE(TextDraws("first").empty());
    EXPECT_TRUE(DrewText(lines[0], Color{100, 100, 100, 0}, 20, 100));
    const float newestY = 100 + static_cast<float>(lines.size() - 1) * 20 + 30;
    EXPECT_TRUE(DrewText("newest", Color{250, 250, 250, 0}, 20, newestY));
}

TEST_F(JournalTest, SavedQuestsComeBackInOrder) {
    journal_.AddEntry("Toll", "one");
    journal_.AddEntry("Ring", "lost");
    journal_.AddEntry("Toll", "two");
    journal_.AddEntry("Toll", "");
    XmlWriter writer;
    XmlNode* save = writer.Add(nullptr, "save");
    journal_.Save(writer, save);

    XmlFile file;
    // A quest without entries leaves nothing behind.
    std::string text = writer.Print();
    text.insert(text.find("</save>"), "<quest title=\"Empty\"/>");
    ASSERT_TRUE(file.LoadText(text));
    Journal loaded;
    loaded.Load(dir_.Path("journal.xml"));
    loaded.LoadSave(file.Root("save"));
    ASSERT_EQ(loaded.Quests().size(), 2u);
    EXPECT_EQ(loaded.Quests()[0].title, "Toll");
    EXPECT_EQ(loaded.Quests()[0].entries, (std::vector<std::string>{"one", "two", ""}));
    EXPECT_EQ(loaded.Quests()[1].title, "Ring");
    EXPECT_EQ(loaded.tabs.buttons.size(), 2u);
    EXPECT_EQ(loaded.tabs.buttons[1].x, 130);
    loaded.ShowNewest();
    EXPECT_EQ(loaded.selected, 0) << "the quest written in last is kept in the save";
}

}  // namespace
