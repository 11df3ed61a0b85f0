// The shipped conversation screen read through the game's own loaders, and
// every talk of the content held against it.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/XmlFile.h"
#include "engine/XmlReaders.h"
#include "game/ContentIndex.h"
#include "story/ConversationScreen.h"
#include "story/Event.h"
#include "support/FreshServices.h"
#include "support/TestFiles.h"

namespace {

namespace fs = std::filesystem;

class TalkContentTest : public ServicesTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(index_.Load("res/default.xml"));
        XmlFile common("res/levels/common.xml");
        for (const XmlNode* image = common.Root("res")->first_node("image"); image != nullptr;
             image = image->next_sibling("image")) {
            commonImages_.insert(Read<std::string>(image, "name", ""));
        }
        CaptureStderr err;
        screen_.Load(index_.conversationLayout, index_.sentences);
        EXPECT_EQ(err.Text(), "");
    }

    ContentIndex index_;
    std::set<std::string> commonImages_;
    ConversationScreen screen_;
};

// A part is chosen from its menu and shown by the composer: each option
// needs a posture clip or a sentence, and every picture must be in the
// common list, since a talk can open in any level.
TEST_F(TalkContentTest, ScreenAndComposerAgree) {
    ASSERT_EQ(screen_.tabs.buttons.size(), 3u);
    const Wordsmith& words = screen_.composer;
    EXPECT_EQ(screen_.bodyMenu.buttons.size() + 1, words.clips.size());
    EXPECT_EQ(screen_.opinionMenu.buttons.size(), words.content.texts.size());
    EXPECT_EQ(screen_.toneMenu.buttons.size(), words.tone.texts.size());
    EXPECT_FALSE(screen_.thresholds.empty());

    std::vector<std::string> pictures{
        screen_.background, screen_.helpOverlay, screen_.personality.bg, screen_.contextBox.bg,
        words.bg,           words.bodyImage};
    for (const ButtonMenu* menu :
         {&screen_.tabs, &screen_.bodyMenu, &screen_.opinionMenu, &screen_.toneMenu}) {
        for (const Button& b : menu->buttons) {
            pictures.insert(pictures.end(), {b.imgNormal, b.imgPressed, b.imgHover});
        }
    }
    for (const Button* b : {&screen_.submitButton, &screen_.helpButton}) {
        pictures.insert(pictures.end(), {b->imgNormal, b->imgPressed, b->imgHover});
    }
    for (const std::string& name : pictures) EXPECT_TRUE(commonImages_.count(name)) << name;
}

// Every talk event of the pack has an answer for each threshold and names
// options the menus have.
TEST_F(TalkContentTest, EveryTalkFitsTheScreen) {
    const auto fits = [](int32_t choice, const ButtonMenu& menu) {
        return choice >= -1 && choice < static_cast<int32_t>(menu.buttons.size());
    };
    int talks = 0;
    for (const auto& entry : fs::recursive_directory_iterator("res")) {
        if (entry.path().extension() != ".xml") continue;
        std::vector<Event> events;
        CaptureStderr quiet;  // files that hold no events say so
        LoadEventFile(entry.path().string(), events);
        for (const Event& e : events) {
            if (e.type != EventType::kTalk) continue;
            ++talks;
            const std::string where = entry.path().string() + " event " + e.idText;
            EXPECT_EQ(e.talk.answers.size(), screen_.thresholds.size()) << where;
            for (const ReplyChoice& c : {e.talk.best, e.talk.worst}) {
                EXPECT_TRUE(fits(c.body, screen_.bodyMenu)) << where;
                EXPECT_TRUE(fits(c.opinion, screen_.opinionMenu)) << where;
                EXPECT_TRUE(fits(c.tone, screen_.toneMenu)) << where;
            }
            if (e.talk.branch != -1) {
                EXPECT_GE(e.next.size(), 2u) << where;
            }
        }
    }
    EXPECT_GE(talks, 3);
}

}  // namespace
