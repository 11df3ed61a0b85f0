// The shipped people read through the game's own loaders: any line on stderr
// is a fault in res/ or mods/.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/XmlFile.h"
#include "engine/XmlReaders.h"
#include "story/People.h"
#include "story/PersonNames.h"
#include "support/FreshServices.h"
#include "support/TestFiles.h"

namespace {

namespace fs = std::filesystem;

using PeopleContentTest = ServicesTest;

// res/default.xml and every pack in mods/.
std::vector<std::string> ContentIndexes() {
    std::vector<std::string> indexes{"res/default.xml"};
    if (fs::is_directory("mods")) {
        for (const auto& entry : fs::directory_iterator("mods")) {
            if (entry.path().extension() == ".tbkmod") indexes.push_back(entry.path().string());
        }
    }
    return indexes;
}

// Every file whose root is "people" loads cleanly, has people, and names
// only types the game knows: an unknown word would quietly make a neutral.
TEST_F(PeopleContentTest, EveryPeopleFileLoadsCleanly) {
    int files = 0;
    for (const char* top : {"res", "mods"}) {
        if (!fs::exists(top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(top)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".xml") continue;
            const std::string path = entry.path().string();
            XmlFile file(path);
            const XmlNode* root = file.Root("people", false);
            if (root == nullptr) continue;
            ++files;
            People people;
            CaptureStderr err;
            EXPECT_TRUE(people.LoadPeopleFile(path));
            EXPECT_EQ(err.Text(), "") << path;
            EXPECT_GT(people.Size(), 0u) << path;
            for (const XmlNode* e = root->first_node(); e != nullptr; e = e->next_sibling()) {
                if (e->type() != rapidxml::node_element) continue;
                int32_t type = 0;
                EXPECT_TRUE(PersonTypeFromName(Read<std::string>(e, "type", ""), type))
                    << path << " " << Read<std::string>(e, "name", "");
            }
        }
    }
    if (files == 0) GTEST_SKIP() << "the content has no people files yet";
}

// Each content index's people index loads without a line, on a sound scale,
// and every group it names exists.
TEST_F(PeopleContentTest, PeopleIndexesLoadCleanly) {
    int loaded = 0;
    for (const std::string& index : ContentIndexes()) {
        XmlFile config(index);
        const XmlNode* root = config.Root("config");
        ASSERT_NE(root, nullptr) << index;
        const std::string path = Read<std::string>(root->first_node("event"), "people", "", false);
        if (path.empty() || !fs::exists(path)) continue;
        ++loaded;
        XmlFile file(path);
        const XmlNode* characters = file.Root("characters");
        ASSERT_NE(characters, nullptr) << path;
        for (const XmlNode* g = characters->first_node("group"); g != nullptr;
             g = g->next_sibling("group")) {
            EXPECT_TRUE(fs::is_regular_file(NodeText(g))) << path << " group " << NodeText(g);
        }
        People people;
        CaptureStderr err;
        EXPECT_TRUE(people.LoadPeopleIndex(path));
        EXPECT_EQ(err.Text(), "") << index << " " << path;
        EXPECT_GT(people.Size(), 0u) << path;
    }
    if (loaded == 0) GTEST_SKIP() << "no content index names a people index yet";
}

}  // namespace
