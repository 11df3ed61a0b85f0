// Every level of every content pack, read through the level's own loaders:
// any stderr line is a fault in res/ or mods/, and every picture a level
// names must be in its image list, the common list or the player's looks.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/ResourcePaths.h"
#include "engine/XmlReaders.h"
#include "support/FreshServices.h"
#include "support/TestFiles.h"
#include "world/Level.h"

namespace {

namespace fs = std::filesystem;

// Answers yes to any set of conditions, so sprites that depend on the state of the story are not
// held back and their pictures get checked too.
class EveryoneVisible : public VisibilityTest {
public:
    bool Holds(const std::vector<SpriteCondition>&) const override { return true; }
};

// Lets a level update without real people behind it. Answers are fixed and changes are dropped:
// after SetState, State still gives kStand, and Stat is 5 for whichever stat is asked.
class NoPeople : public PeopleAccess {
public:
    int32_t Type(const std::string&) override { return kNeutral; }
    void SetType(const std::string&, int32_t) override {}
    int32_t State(const std::string&) override { return kStand; }
    void SetState(const std::string&, int32_t) override {}
    void SetOpinion(const std::string&, int32_t) override {}
    int32_t Stat(const std::string&, int, int) override { return 5; }
    void ChangeStat(const std::string&, int, int, int32_t) override {}
};

// path is the index file itself, kept for failure messages; the other three are the files it
// points to.
struct ContentIndex {
    std::string path, catalogue, movement, moves;
};

// Gives the default index first, then each .tbkmod directly inside mods. A file without a config
// root is left out silently here, since ContentTest already fails on it.
std::vector<ContentIndex> ContentIndexes() {
    std::vector<std::string> files = {"res/default.xml"};
    if (fs::exists("mods")) {
        for (const auto& entry : fs::directory_iterator("mods")) {
            if (entry.path().extension() == ".tbkmod") files.push_back(entry.path().string());
        }
    }
    std::vector<ContentIndex> out;
    for (const std::string& file : files) {
        XmlFile xml(file);
        const XmlNode* root = xml.Root("config");
        if (root == nullptr) continue;
        ContentIndex index{file, "", "", ""};
        index.catalogue = Read<std::string>(root->first_node("level"), "list", "", false);
        index.movement = Read<std::string>(root->first_node("movement"), "list", "", false);
        index.moves = Read<std::string>(root->first_node("fight"), "moves", "", false);
        out.push_back(index);
    }
    return out;
}

// A list that cannot be read gives an empty set, so the fault shows up later as pictures that are
// not found.
std::set<std::string> ImageNames(const std::string& list) {
    std::set<std::string> names;
    XmlFile xml(list);
    const XmlNode* root = xml.Root("res");
    if (root == nullptr) return names;
    for (const XmlNode* n = root->first_node("image"); n != nullptr; n = n->next_sibling("image")) {
        names.insert(Read<std::string>(n, "name", "", false));
    }
    return names;
}

class LevelContentTest : public ServicesTest {};

TEST_F(LevelContentTest, EveryLevelAndMovementFileLoadsCleanly) {
    const std::set<std::string> common = ImageNames(gResourcePaths.common);
    int levels = 0;
    for (const ContentIndex& index : ContentIndexes()) {
        if (!fs::is_regular_file(index.catalogue)) continue;
        // A new Level for each content pack, so movement and move sets of one pack cannot help out
        // the next. Within a pack the same object loads one location after another.
        Level level;
        EveryoneVisible visible;
        NoPeople people;
        {
            // The braces end this capture before the one for each location begins, so messages
            // about the shared sets are reported against the index and not a layout.
            CaptureStderr err;
            if (fs::is_regular_file(index.movement)) {
                EXPECT_TRUE(level.LoadMovementSets(index.movement));
            }
            if (fs::is_regular_file(index.moves)) {
                EXPECT_TRUE(level.LoadMoveSets(index.moves));
            }
            EXPECT_EQ(err.Text(), "") << index.path;
        }
        XmlFile catalogue(index.catalogue);
        const XmlNode* world = catalogue.Root("world");
        ASSERT_NE(world, nullptr) << index.catalogue;
        for (const XmlNode* loc = world->first_node("loc"); loc != nullptr;
             loc = loc->next_sibling("loc")) {
            const std::string layout = Read<std::string>(loc, "layout", "", false);
            std::set<std::string> images = ImageNames(Read<std::string>(loc, "res", "", false));
            images.insert(common.begin(), common.end());
            // The player's pictures are allowed by name because they need not be in the location's
            // list or the common one.
            images.insert({"player", "player_d", "player_y"});

            CaptureStderr err;
            EXPECT_TRUE(level.Load(layout, 0, visible, -1, -1)) << layout;
            EXPECT_NE(level.Player(), nullptr) << layout;
            int32_t trigger = 0;
            // One update and one draw follow the load, so messages written only when the level
            // runs are caught as well. The trigger value is not looked at.
            level.Update(people, 0, trigger);
            level.Draw();
            EXPECT_EQ(err.Text(), "") << layout;
            for (const Layer& layer : level.Layers()) {
                // A set holds a name at most once, so count is 1 when the picture is listed and 0
                // when it is not.
                EXPECT_EQ(images.count(layer.image), 1u) << layout << ": layer " << layer.image;
            }
            for (const Sprite& sprite : level.Sprites()) {
                EXPECT_EQ(images.count(sprite.image), 1u) << layout << ": sprite " << sprite.name;
            }
            ++levels;
        }
    }
    // levels adds up over all packs. Having none is reported as skipped, so a run that checked no
    // level does not look like a pass.
    if (levels == 0) GTEST_SKIP() << "no level catalogue in any content pack yet";
}

}  // namespace
