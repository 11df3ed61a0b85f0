// The shipped story read through the game's own loaders. The event format
// forgives a lot silently (an unknown effect word sets a variable, a "next"
// past the end is skipped for ever, a misspelt speaker gets an empty face),
// so these tests hold the content to what its authors meant.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/ResourcePaths.h"
#include "engine/XmlFile.h"
#include "engine/XmlReaders.h"
#include "story/Event.h"
#include "story/EventManager.h"
#include "story/People.h"
#include "support/FreshServices.h"
#include "support/TestFiles.h"

namespace {

namespace fs = std::filesystem;

using StoryContentTest = ServicesTest;

struct StoryPaths {
    std::string index, list, layout, people, conversation, sentences;
};

// The story files of res/default.xml and of every pack in mods/ that has a
// story.
std::vector<StoryPaths> Stories() {
    std::vector<std::string> indexes{"res/default.xml"};
    if (fs::is_directory("mods")) {
        for (const auto& entry : fs::directory_iterator("mods")) {
            if (entry.path().extension() == ".tbkmod") indexes.push_back(entry.path().string());
        }
    }
    std::vector<StoryPaths> stories;
    for (const std::string& index : indexes) {
        XmlFile config(index);
        const XmlNode* root = config.Root("config", false);
        const XmlNode* event = root == nullptr ? nullptr : root->first_node("event");
        if (event == nullptr) continue;
        StoryPaths paths{index,
                         Read<std::string>(event, "list", "", false),
                         Read<std::string>(event, "layout", "", false),
                         Read<std::string>(event, "people", "", false),
                         Read<std::string>(event, "conversation", "", false),
                         Read<std::string>(event, "sentence", "", false)};
        if (fs::is_regular_file(paths.list)) stories.push_back(paths);
    }
    return stories;
}

// Sequence name -> its events, as the event manager reads them.
std::map<std::string, std::vector<Event>> Sequences(const std::string& listPath) {
    std::map<std::string, std::vector<Event>> sequences;
    XmlFile list(listPath);
    const XmlNode* root = list.Root("event_list");
    if (root == nullptr) return sequences;
    for (const XmlNode* file = root->first_node("file"); file != nullptr;
         file = file->next_sibling("file")) {
        LoadEventFile(Read<std::string>(file, "path", ""),
                      sequences[Read<std::string>(file, "name", "")]);
    }
    return sequences;
}

std::set<std::string> ListedImages(const std::string& path) {
    std::set<std::string> names;
    XmlFile file(path);
    if (const XmlNode* root = file.Root("res"); root != nullptr) {
        for (const XmlNode* image = root->first_node("image"); image != nullptr;
             image = image->next_sibling("image")) {
            names.insert(Read<std::string>(image, "name", ""));
        }
    }
    return names;
}

// Loading a pack's story writes nothing on stderr: no missing attribute, no
// event off its place, no reply without a branch to go to.
TEST_F(StoryContentTest, EveryStoryLoadsWithoutALine) {
    const std::vector<StoryPaths> stories = Stories();
    if (stories.empty()) GTEST_SKIP() << "no content index names an event list yet";
    for (const StoryPaths& story : stories) {
        EventManager manager;
        CaptureStderr err;
        manager.Load(story.list, story.layout, story.people, story.conversation, story.sentences);
        EXPECT_EQ(err.Text(), "") << story.index;
    }
}

// Every word the loaders would quietly turn into something else is one they
// know; every "next" leads to an event; every speaker is a person with
// portraits and every animation frame a listed picture.
TEST_F(StoryContentTest, EventsSayWhatTheyMean) {
    const std::set<std::string> effectWords{
        "",     "aim",   "opinion", "status", "state", "achievement", "end",
        "move", "level", "health",  "item",   "save",  "mode",        "quit"};
    const std::set<std::string> triggerWords{"",       "loc",   "obj",  "health",
                                             "status", "state", "item", "rect"};
    std::set<std::string> images = ListedImages(gResourcePaths.common);
    // The face of the look the player chose: the game loads it under this
    // name when a game starts, so lines the player says or thinks can use it.
    images.insert("player_f");
    for (const StoryPaths& story : Stories()) {
        People people;
        people.LoadPeopleIndex(story.people);
        for (const auto& [name, events] : Sequences(story.list)) {
            EXPECT_FALSE(events.empty()) << story.list << " sequence " << name;
            for (const Event& event : events) {
                const std::string where = name + " event " + event.idText;
                for (uint32_t next : event.next) EXPECT_LT(next, events.size()) << where;
                // Narration (no title) is spoken by nobody.
                if (event.type != EventType::kPopup && event.type != EventType::kSilent &&
                    !event.title.empty()) {
                    const Person* speaker = people.Find(event.title);
                    ASSERT_NE(speaker, nullptr) << where << ": nobody is called " << event.title;
                    for (const std::string* face :
                         {&speaker->img, &speaker->img_f, &speaker->img_e}) {
                        EXPECT_TRUE(images.count(*face)) << where << ": portrait " << *face;
                    }
                }
                for (const std::string& frame : event.animation.frames) {
                    EXPECT_TRUE(images.count(frame)) << where << ": frame " << frame;
                }
            }
        }
        // The type words as written, since the loaded event no longer shows a
        // misspelling.
        XmlFile list(story.list);
        for (const XmlNode* file = list.Root("event_list")->first_node("file"); file != nullptr;
             file = file->next_sibling("file")) {
            const std::string path = Read<std::string>(file, "path", "");
            XmlFile events(path);
            const XmlNode* root = events.Root("events");
            ASSERT_NE(root, nullptr) << path;
            for (const XmlNode* e = root->first_node("event"); e != nullptr;
                 e = e->next_sibling("event")) {
                for (const XmlNode* x = e->first_node("effect"); x != nullptr;
                     x = x->next_sibling("effect")) {
                    EXPECT_TRUE(effectWords.count(Read<std::string>(x, "type", "")))
                        << path << ": effect type " << Read<std::string>(x, "type", "");
                }
                for (const XmlNode* t = e->first_node("trigger"); t != nullptr;
                     t = t->next_sibling("trigger")) {
                    EXPECT_TRUE(triggerWords.count(Read<std::string>(t, "type", "")))
                        << path << ": trigger type " << Read<std::string>(t, "type", "");
                }
            }
        }
    }
}

// The demo shows every kind of event and every kind of effect at least once,
// so each is played through in the shipped story.
TEST_F(StoryContentTest, TheDemoUsesEveryKind) {
    std::set<EventType> eventKinds;
    std::set<EffectType> effectKinds;
    for (const auto& [name, events] : Sequences("res/events/events.xml")) {
        for (const Event& event : events) {
            eventKinds.insert(event.type);
            for (const Effect& effect : event.effects) effectKinds.insert(effect.type);
        }
    }
    EXPECT_EQ(eventKinds.size(), 7u);
    EXPECT_EQ(effectKinds.size(), 14u);
}

}  // namespace
