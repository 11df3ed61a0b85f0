#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "story/StoryVariables.h"

namespace {

// Saves list variables in the order they were set; clearing and setting
// again moves a name to the end.
TEST(StoryVariablesTest, VariablesKeepTheOrderTheyWereSet) {
    StoryVariables variables;
    for (const char* name : {"gate", "bell", "rain", "bell"}) variables.Set(name);
    variables.Unset("gate");
    variables.Unset("never");
    variables.Set("gate");
    EXPECT_EQ(variables.Names(), (std::vector<std::string>{"bell", "rain", "gate"}));
    EXPECT_TRUE(variables.IsSet("rain"));
    EXPECT_FALSE(variables.IsSet("Rain"));
    variables.Clear();
    EXPECT_TRUE(variables.Names().empty());
    EXPECT_FALSE(variables.IsSet("bell"));
}

}  // namespace
