#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/PackCheck.h"

namespace {

// Which of the checker's lines a reload shows: those about a file just
// changed, and not already said by the game's own loaders.
TEST(PackCheckTest, KeepsNewsAboutTheChangedFilesOnly) {
    const std::vector<std::string> changed{"mine/yard_l.xml", "./mine/maud.xml"};
    const std::vector<std::string> told{"mine/maud.xml: expected >"};
    struct Case {
        const char* line;
        bool about;
        bool told;
    };
    const Case cases[] = {
        {"mine/yard_l.xml:15: layr: warning: unknown element \"layr\": the game reads nothing",
         true, false},
        {"mine/maud.xml:16: xml: expected >", true, true},
        {"mine/maud.xml:3: event: type \"replly\" is no event type", true, false},
        {"res/levels/bridge_l.xml:47: exit: exit to \"market\", which is not in the list", false,
         false},
        {"mine/yard_l.xml.bak:1: level: warning: expected >", false, true},
        {"no place at all", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(AboutOneOf(c.line, changed), c.about);
        EXPECT_EQ(AlreadyTold(c.line, told), c.told);
    }
}

}  // namespace
