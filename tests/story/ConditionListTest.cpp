/*
 * Loads small "visible" elements from text into a ConditionList and checks the answer it gives for
 * a chosen set of story variables. The first test runs a table of conditions through loading and
 * evaluation; the second loads one list repeatedly to see what is replaced, what is reported and
 * what stays. Loading only fills the list, so the stored answer changes when the list is
 * evaluated.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/XmlFile.h"
#include "story/ConditionList.h"
#include "story/StoryVariables.h"
#include "support/TestFiles.h"

namespace {

// Read left to right without precedence; only the exact "or" and "!" count,
// and the last condition's "rel" joins nothing.
TEST(ConditionListTest, EvaluatesLeftToRight) {
    struct Case {
        const char* conditions;  // children of "visible"
        std::vector<std::string> set;
        bool expected;
    };
    // With only "a" set, the row a or b, c reads as (a or b) and c, which is false; giving "and"
    // precedence would make it true. In the last row !a is false, so the expected true can only
    // come from !b: an element counts as a condition whatever its tag is.
    const Case cases[] = {
        {"", {}, true},
        {R"(<c var="a" rel="" prefix=""/>)", {"a"}, true},
        {R"(<c var="a" rel="" prefix=""/>)", {"A"}, false},
        {R"(<c var="a" rel="or" prefix=""/><c var="b" rel="" prefix=""/>)", {"b"}, true},
        {R"(<c var="a" rel="" prefix=""/><c var="b" rel="or" prefix=""/>
            <c var="c" rel="" prefix=""/>)",
         {"c"},
         true},
        {R"(<c var="a" rel="or" prefix=""/><c var="b" rel="" prefix=""/>
            <c var="c" rel="" prefix=""/>)",
         {"a"},
         false},
        {R"(<c var="a" rel="" prefix="!"/>)", {}, true},
        {R"(<c var="a" rel="" prefix="!"/>)", {"a"}, false},
        {R"(<c var="a" rel="" prefix="not"/>)", {}, false},
        {R"(<c var="a" rel="OR" prefix=""/><c var="b" rel="" prefix=""/>)", {"b"}, false},
        {R"(<c var="a" rel="or" prefix=""/>)", {}, false},
        {R"(<c var="a" rel="or" prefix="!"/><var var="b" rel="" prefix="!"/>)", {"a", "b"}, false},
        {R"(<c var="a" rel="or" prefix="!"/><any var="b" rel="" prefix="!"/>)", {"a"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.conditions);
        XmlFile file;
        ASSERT_TRUE(file.LoadText(std::string("<visible>") + c.conditions + "</visible>"));
        StoryVariables variables;
        for (const std::string& name : c.set) variables.Set(name);
        ConditionList list;
        CaptureStderr err;
        list.Load(file.Root("visible"));
        // An attribute that is present but empty is not a missing one, so no row may print a
        // message.
        EXPECT_EQ(err.Text(), "");
        EXPECT_EQ(list.Evaluate(variables), c.expected);
        EXPECT_EQ(list.result, c.expected);
        EXPECT_EQ(ConditionList::Holds(list.conditions, variables), c.expected);
    }
}

TEST(ConditionListTest, LoadStartsOverAndReportsMissingAttributes) {
    XmlFile file;
    ASSERT_TRUE(
        file.LoadText(R"(<visible><c var="a" rel="" prefix=""/> text <c rel="or"/></visible>)"));
    ConditionList list;
    EXPECT_TRUE(list.result);
    CaptureStderr err;
    list.Load(file.Root("visible"));
    // The second load repeats the messages but replaces the conditions, leaving two and not four.
    // The loose text between the elements adds none.
    list.Load(file.Root("visible"));
    EXPECT_EQ(err.Text(),
              "attribute var not found in c\nattribute prefix not found in c\n"
              "attribute var not found in c\nattribute prefix not found in c\n");
    ASSERT_EQ(list.conditions.size(), 2u);
    EXPECT_EQ(list.conditions[1].var, "");
    EXPECT_TRUE(list.conditions[1].orNext);
    StoryVariables variables;
    EXPECT_FALSE(list.Evaluate(variables));  // (a or "") with neither set
    // A null element loads as an empty list, which evaluates to true like the first row of the
    // table above.
    list.Load(nullptr);
    EXPECT_TRUE(list.conditions.empty());
    EXPECT_FALSE(list.result);  // kept until evaluated again
    EXPECT_TRUE(list.Evaluate(variables));
}

}  // namespace
