/*
 * Checks how an `event` element becomes an Event and how event files are gathered into one list.
 * The fixture parses a snippet and hands back the finished Event, so most checks are plain
 * comparisons of fields with the XML beside them. Much of the attention goes to incomplete input:
 * missing children, attributes and files have to leave defined values behind. File loading is
 * tested with one vector passed through several calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/XmlFile.h"
#include "story/Event.h"
#include "support/FreshServices.h"
#include "support/TestFiles.h"

namespace {

class EventTest : public ServicesTest {
protected:
    static Event Load(const std::string& xml) {
        XmlFile file;
        // EXPECT rather than ASSERT, because gtest's fatal assertions work only in functions that
        // return void. The event is returned by value and outlives the parsed document.
        EXPECT_TRUE(file.LoadText(xml));
        Event event;
        event.Load(file.Root("event"));
        return event;
    }

    TempDir dir_;
};

// The kind comes from the exact "type" text; "alt" counts by its presence.
TEST_F(EventTest, LoadTable) {
    // `attributes` is pasted into the start tag as it stands. "Reply" with a capital falls back to
    // a dialog just like a missing type, and `alt="false"` still counts as true.
    struct Case {
        const char* attributes;
        EventType type;
        bool alt;
    };
    const Case cases[] = {
        {"", EventType::kDialog, false},
        {"type=\"Reply\"", EventType::kDialog, false},
        {"type=\"reply\"", EventType::kReply, false},
        {"type=\"talk\"", EventType::kTalk, false},
        {"type=\"text\"", EventType::kText, false},
        {"type=\"pop\" alt=\"false\"", EventType::kPopup, true},
        {"type=\"animation\"", EventType::kAnimation, false},
        {"type=\"silent\" alt=\"\"", EventType::kSilent, true},
    };
    for (const Case& c : cases) {
        // The explicit std::string is needed, since two C strings cannot be joined with +.
        const Event event =
            Load(std::string("<event id=\"3\" title=\"a\" dialog=\"b\" ") + c.attributes + "/>");
        EXPECT_EQ(event.type, c.type) << c.attributes;
        EXPECT_EQ(event.alt, c.alt) << c.attributes;
        EXPECT_EQ(event.id, 3u);
        EXPECT_EQ(event.idText, "3");
        EXPECT_FALSE(event.done);
    }
}

TEST_F(EventTest, LoadsEveryPart) {
    const Event reply = Load(
        "<event id=\"x1\" title=\"Keeper\" dialog=\"Well?\" type=\"reply\">"
        "<reply text=\"Yes\"/><reply text=\"No\"/>"
        "<trigger type=\"obj\" subject=\"\" val=\"Keeper\"/>"
        "<next id=\"4\"/><next/><next id=\"2\"/>"
        "<effect type=\"opinion\" subject=\"Keeper\" val=\"60\"/><effect subject=\"\" val=\"v\"/>"
        "</event>");
    EXPECT_EQ(reply.id, 0u);  // not a number
    // The text is kept even where the number could not be read, so "x1" can still be told from a
    // real 0.
    EXPECT_EQ(reply.idText, "x1");
    EXPECT_EQ(reply.replies, (std::vector<std::string>{"Yes", "No"}));
    ASSERT_EQ(reply.triggers.size(), 1u);
    EXPECT_EQ(reply.triggers[0].type, TriggerType::kAddressed);
    // A "next" without "id" is skipped.
    EXPECT_EQ(reply.next, (std::vector<uint32_t>{4, 2}));
    ASSERT_EQ(reply.effects.size(), 2u);
    EXPECT_EQ(reply.effects[0].type, EffectType::kOpinion);
    // An effect without a "type" sets a variable.
    EXPECT_EQ(reply.effects[1].type, EffectType::kVariable);

    const Event talk = Load(
        "<event id=\"0\" title=\"a\" dialog=\"b\" type=\"talk\">"
        "<talk branch=\"60\" context=\"c\"><best body=\"1\" opinion=\"2\" tone=\"0\"/>"
        "<replies><reply text=\"one\"/><reply/></replies></talk></event>");
    EXPECT_EQ(talk.talk.branch, 60);
    EXPECT_EQ(talk.talk.context, "c");
    EXPECT_EQ(talk.talk.best.opinion, 2);
    EXPECT_EQ(talk.talk.worst.body, -1);  // missing child: reported, left -1
    // A reply without "text" stays in the list as an empty answer, so the answers after it keep
    // their positions. A "next" without "id" is dropped instead.
    EXPECT_EQ(talk.talk.answers, (std::vector<std::string>{"one", ""}));

    const Event pop = Load(
        "<event id=\"0\" title=\"a\" dialog=\"b\" type=\"pop\">"
        "<popup x=\"10\" y=\"-20\" speed=\"-2\" delay=\"1500\" font=\"3\" r=\"1\" g=\"2\" "
        "b=\"3\"/></event>");
    EXPECT_EQ(pop.popup.x, 10);
    EXPECT_EQ(pop.popup.y, -20);
    EXPECT_EQ(pop.popup.speed, -2);
    EXPECT_EQ(pop.popup.delay, 1500);
    EXPECT_EQ(pop.popup.font, 3);
    EXPECT_EQ(pop.popup.color.b, 3);
    // Without a `popup` child the numbers are 0 and not left unset.
    const Event bare = Load("<event id=\"0\" title=\"a\" dialog=\"b\" type=\"pop\"/>");
    EXPECT_EQ(bare.popup.delay, 0);
    EXPECT_EQ(bare.popup.speed, 0);

    const Event animation = Load(
        "<event id=\"0\" title=\"a\" dialog=\"b\" type=\"animation\">"
        "<animation x=\"5\" y=\"6\" delay=\"100\"><img>f1</img><img>f2</img></animation></event>");
    EXPECT_EQ(animation.animation.x, 5);
    EXPECT_EQ(animation.animation.delay, 100);
    EXPECT_EQ(animation.animation.frames, (std::vector<std::string>{"f1", "f2"}));
}

// Files feed one list in turn; a file without the root adds nothing.
TEST_F(EventTest, FilesAppend) {
    const std::string first = dir_.Write("a.xml",
                                         "<events><event id=\"0\" title=\"\" dialog=\"one\"/>"
                                         "<event id=\"1\" title=\"\" dialog=\"two\"/></events>");
    const std::string second =
        dir_.Write("b.xml", "<events><event id=\"2\" title=\"\" dialog=\"three\"/></events>");
    const std::string rootless = dir_.Write("c.xml", "<other><event id=\"9\"/></other>");
    // Shared by all four calls. Each returns how many events it added, not the size of the list:
    // 2, 0, 0 and 1 make the 3 checked below.
    std::vector<Event> events;
    EXPECT_EQ(LoadEventFile(first, events), 2u);
    EXPECT_EQ(LoadEventFile(rootless, events), 0u);
    EXPECT_EQ(LoadEventFile(dir_.Path("missing.xml"), events), 0u);
    EXPECT_EQ(LoadEventFile(second, events), 1u);
    ASSERT_EQ(events.size(), 3u);
    // Index 2 is the first event of the second file, so the failed loads in between neither
    // cleared the list nor left gaps.
    EXPECT_EQ(events[2].dialog, "three");
}

}  // namespace
