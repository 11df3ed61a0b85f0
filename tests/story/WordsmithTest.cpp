/*
 * Checks how a Wordsmith puts its sentence together and what it draws, first with lists filled by
 * hand and then with a layout loaded from XML. The first test sets the content and tone indexes
 * and calls Rebuild before it reads the sentence. The second takes one object through Load, Draw,
 * Rebuild and Clear, so its later checks rest on the state the earlier steps left.
 */
#include <string>

#include "story/Wordsmith.h"
#include "ui/UiTest.h"

namespace {

class WordsmithTest : public UiTest {
protected:
    Wordsmith smith_;
    TempDir dir_;
};

TEST_F(WordsmithTest, RebuildJoinsOpinionAndTone) {
    smith_.content.texts = {"Let me pass.", "Fine bridge.", "How are you?"};
    smith_.tone.texts = {" Friend!", " Quickly."};
    constexpr uint16_t kNone = SentenceList::kNone;
    struct Case {
        uint16_t content, tone;
        const char* sentence;
    };
    // An index past the end of its list adds nothing, just like kNone: content 7 of three texts
    // with tone 0 gives " Friend!", and tone 9 of two leaves "Let me pass." alone. No space is put
    // between the parts, so the tone text has to bring its own.
    for (const Case& c : {Case{1, 0, "Fine bridge. Friend!"}, Case{kNone, 1, " Quickly."},
                          Case{2, kNone, "How are you?"}, Case{7, 0, " Friend!"},
                          Case{0, 9, "Let me pass."}, Case{kNone, kNone, ""}}) {
        smith_.content.index = c.content;
        smith_.tone.index = c.tone;
        smith_.Rebuild();
        EXPECT_EQ(smith_.sentence, c.sentence) << c.content << "," << c.tone;
    }
}

// A file without "bg" still reads the postures; a posture without a clip
// draws nothing; clearing goes back to the first clip and no sentence.
TEST_F(WordsmithTest, PosturesFromTheSheet) {
    AddImage("poses", 300, 100);
    LoadFont(0);
    smith_.bg = "left over";
    smith_.content.texts = {"stale"};
    const std::string path = dir_.Write(
        "s.xml",
        "<wordsmith><text x=\"5\" y=\"6\" font=\"0\" r=\"1\" g=\"2\" b=\"3\"/>"
        "<body img=\"poses\" x=\"40\" y=\"50\"><clip x=\"0\" y=\"0\" w=\"100\" h=\"100\"/>"
        "<clip x=\"100\" y=\"0\" w=\"100\" h=\"100\"/><clip x=\"200\" y=\"0\" w=\"100\" "
        "h=\"100\"/></body><tone><sentence text=\" Please.\"/><sentence/></tone></wordsmith>");
    CaptureStderr err;
    smith_.Load(path);
    EXPECT_EQ(smith_.bg, "left over");
    ASSERT_EQ(smith_.clips.size(), 3u);
    EXPECT_EQ(smith_.clips[2].x, 200);
    EXPECT_TRUE(smith_.content.texts.empty());  // emptied though "content" is missing
    // The sentence without a text is reported but keeps its place as an empty string, so the
    // indexes of later sentences would not shift.
    EXPECT_EQ(smith_.tone.texts, (std::vector<std::string>{" Please.", ""}));
    EXPECT_NE(err.Text().find("text not found in sentence"), std::string::npos);

    const uint32_t sheet = ImageId("poses");
    auto postureDrawn = [&] {
        graphics.draws.clear();
        smith_.Draw();
        return graphics.DrawsOf(sheet);
    };
    smith_.bodyIndex = 3;  // body option 2, but there are only three clips
    EXPECT_TRUE(postureDrawn().empty());
    // bodyIndex counts clips from zero, so 2 picks the last one, cut from x 200 of the sheet.
    smith_.bodyIndex = 2;
    smith_.tone.index = 0;
    smith_.Rebuild();
    auto drawn = postureDrawn();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].x, 40);
    ASSERT_TRUE(drawn[0].clip);
    EXPECT_EQ(drawn[0].clip->x, 200);
    EXPECT_EQ(drawn[0].clip->w, 100);
    EXPECT_FALSE(TextDraws(" Please.").empty());

    smith_.Clear();
    EXPECT_EQ(smith_.sentence, "");
    EXPECT_EQ(smith_.tone.index, SentenceList::kNone);
    drawn = postureDrawn();
    ASSERT_EQ(drawn.size(), 1u);
    ASSERT_TRUE(drawn[0].clip);
    EXPECT_EQ(drawn[0].clip->x, 0);
}

}  // namespace
