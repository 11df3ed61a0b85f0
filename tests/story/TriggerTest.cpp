/*
 * Checks when a single trigger holds and how a list of them is judged. Each trigger is read from a
 * line of XML and tested against a context that refers to the fixture's people, variables and
 * inventory. Testing is not free of effects: triggers about a person add that person when the name
 * is unknown, and the context passes this on to the fixture's people. That is why the order of a
 * list matters, and why some tests look at the people afterwards.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/XmlFile.h"
#include "story/InventoryAccess.h"
#include "story/People.h"
#include "story/StoryVariables.h"
#include "story/Trigger.h"
#include "support/FreshServices.h"
#include "support/TestFiles.h"

namespace {

// Keeps the two places apart with one item in each, so a trigger that asks the wrong place gives
// the wrong result.
class FakeInventory : public InventoryAccess {
public:
    bool Equipped(const std::string& item) const override { return equipped.count(item) != 0; }
    bool Stored(const std::string& item) const override { return stored.count(item) != 0; }

    std::set<std::string> equipped{"sword"};
    std::set<std::string> stored{"key"};
};

class TriggerTest : public ServicesTest {
protected:
    void SetUp() override {
        // Health of 0 and 1 lies on both sides of the health rows' number 0, so the trigger holds
        // for Mara and fails for Tom.
        people_["Mara"].SetStat(kHealth, kCurrent, 0);
        people_["Tom"].SetStat(kHealth, kCurrent, 1);
        people_["Tom"].type = kHostile;
        people_["Ko"].state = kKnockedOut;
        variables_.Set("gate_open");
    }

    // The people and variables are passed by reference, so people added while testing a trigger
    // show up in people_.
    TriggerContext Context(int area) {
        return TriggerContext{people_, variables_, &inventory_, "bridge", "Mara", area};
    }

    // Uses EXPECT_TRUE because the ASSERT macros return without a value and cannot stand in a
    // function that returns one. The file is gone when this returns, so a Trigger must hold its
    // own copies of the attributes.
    static Trigger Load(const std::string& xml) {
        XmlFile file;
        EXPECT_TRUE(file.LoadText(xml));
        Trigger trigger;
        trigger.Load(file.Root("trigger"));
        return trigger;
    }

    People people_;
    StoryVariables variables_;
    FakeInventory inventory_;
};

// One row per kind of trigger, with the cases that catch the odd ones: the
// health trigger names its person in "val", unknown state words mean
// knocked out, unknown type words mean neutral, area 0 is not "no area".
TEST_F(TriggerTest, EachTypeHolds) {
    struct Case {
        const char* attributes;
        int area;
        bool expected;
    };
    // Unknown words still mean something, so rows come in pairs. "villain" reads as neutral, which
    // fits Mara and not the hostile Tom; "Stand" reads as knocked out, which does not fit the
    // standing Tom. An empty type or "Loc" makes a variable trigger, and there a subject of "!"
    // turns the result round: "bell_rung" was never set, so it holds. Text that is not a number
    // reads as 0, which is why "none" matches area 0 and health "x" matches Mara's 0.
    const Case cases[] = {
        {R"(type="loc" subject="" val="bridge")", -1, true},
        {R"(type="loc" subject="" val="Bridge")", -1, false},
        {R"(type="obj" subject="" val="Mara")", -1, true},
        {R"(type="obj" subject="" val="Tom")", -1, false},
        {R"(type="health" subject="0" val="Mara")", -1, true},
        {R"(type="health" subject="0" val="Tom")", -1, false},
        {R"(type="health" subject="x" val="Mara")", -1, true},
        {R"(type="status" subject="Tom" val="hostile")", -1, true},
        {R"(type="status" subject="Tom" val="villain")", -1, false},
        {R"(type="status" subject="Mara" val="villain")", -1, true},
        {R"(type="state" subject="Ko" val="ko")", -1, true},
        {R"(type="state" subject="Ko" val="k.o.")", -1, true},
        {R"(type="state" subject="Tom" val="stand")", -1, true},
        {R"(type="state" subject="Tom" val="Stand")", -1, false},
        {R"(type="var" subject="" val="gate_open")", -1, true},
        {R"(type="" subject="!" val="gate_open")", -1, false},
        {R"(type="Loc" subject="!" val="bell_rung")", -1, true},
        {R"(type="item" subject="equip" val="sword")", -1, true},
        {R"(type="item" subject="storage" val="sword")", -1, false},
        {R"(type="item" subject="storage" val="key")", -1, true},
        {R"(type="item" subject="equip" val="key")", -1, false},
        {R"(type="item" subject="any" val="key")", -1, true},
        {R"(type="item" subject="" val="lamp")", -1, false},
        {R"(type="rect" subject="" val="2")", 2, true},
        {R"(type="rect" subject="" val="2")", 3, false},
        {R"(type="rect" subject="" val="0")", -1, false},
        {R"(type="rect" subject="" val="none")", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        const Trigger trigger = Load(std::string("<trigger ") + c.attributes + "/>");
        TriggerContext context = Context(c.area);
        EXPECT_EQ(TriggerHolds(trigger, context), c.expected);
    }
}

TEST_F(TriggerTest, TypeWordsAndMissingAttributes) {
    EXPECT_EQ(TriggerTypeFromText("loc"), TriggerType::kLocation);
    EXPECT_EQ(TriggerTypeFromText("obj"), TriggerType::kAddressed);
    EXPECT_EQ(TriggerTypeFromText("health"), TriggerType::kHealth);
    EXPECT_EQ(TriggerTypeFromText("status"), TriggerType::kPersonType);
    EXPECT_EQ(TriggerTypeFromText("state"), TriggerType::kPersonState);
    EXPECT_EQ(TriggerTypeFromText("item"), TriggerType::kItem);
    EXPECT_EQ(TriggerTypeFromText("rect"), TriggerType::kArea);
    // Words are matched by exact case, and anything unknown falls back to the variable trigger.
    EXPECT_EQ(TriggerTypeFromText("RECT"), TriggerType::kVariable);

    CaptureStderr err;
    // Without a type this is a variable trigger, and a missing subject does not negate, so it
    // holds because gate_open is set.
    const Trigger trigger = Load(R"(<trigger val="gate_open"/>)");
    EXPECT_EQ(err.Text(),
              "attribute type not found in trigger\nattribute subject not found in trigger\n");
    EXPECT_EQ(trigger.type, TriggerType::kVariable);
    TriggerContext context = Context(-1);
    EXPECT_TRUE(TriggerHolds(trigger, context));
}

// Person triggers make the person they ask about; a person nobody described
// is neutral and standing.
TEST_F(TriggerTest, PersonTriggersAddUnknownPeople) {
    TriggerContext context = Context(-1);
    EXPECT_TRUE(
        TriggerHolds(Load(R"(<trigger type="status" subject="Ghost" val="neutral"/>)"), context));
    // Asserted, since the next line uses the pointer. The 50 is the start value on the default
    // scale of 0..100.
    ASSERT_NE(people_.Find("Ghost"), nullptr);
    EXPECT_EQ(people_.Find("Ghost")->opinion.number, 50);
    EXPECT_TRUE(
        TriggerHolds(Load(R"(<trigger type="state" subject="Shade" val="stand"/>)"), context));
    // The person is added even when the trigger fails. Wisp starts with a health of 5, which does
    // not meet 4.
    EXPECT_FALSE(TriggerHolds(Load(R"(<trigger type="health" subject="4" val="Wisp"/>)"), context));
    EXPECT_NE(people_.Find("Shade"), nullptr);
    EXPECT_NE(people_.Find("Wisp"), nullptr);
}

// All must hold; testing stops at the first that does not, so later person
// triggers add nobody.
TEST_F(TriggerTest, AllTriggersHoldInOrder) {
    TriggerContext context = Context(-1);
    // An empty list holds, so something without triggers is not blocked.
    EXPECT_TRUE(TriggersHold({}, context));
    const std::vector<Trigger> pass = {
        Load(R"(<trigger type="loc" subject="" val="bridge"/>)"),
        Load(R"(<trigger type="var" subject="" val="gate_open"/>)"),
    };
    EXPECT_TRUE(TriggersHold(pass, context));
    std::vector<Trigger> fail = pass;
    // The order is now location, addressed person, variable, status. Mara is addressed, so testing
    // stops at the second trigger and the last one never gets to add "Later".
    fail.insert(fail.begin() + 1, Load(R"(<trigger type="obj" subject="" val="Tom"/>)"));
    fail.push_back(Load(R"(<trigger type="status" subject="Later" val="neutral"/>)"));
    EXPECT_FALSE(TriggersHold(fail, context));
    EXPECT_EQ(people_.Find("Later"), nullptr);

    // The same list now passes to its end. "Later" is created on the way and is neutral from the
    // start, so the last trigger holds as well.
    context.addressed = "Tom";
    EXPECT_TRUE(TriggersHold(fail, context));
    EXPECT_NE(people_.Find("Later"), nullptr);
}

TEST_F(TriggerTest, NoInventoryHoldsNoItem) {
    // The fixture's inventory has the sword equipped, so the null pointer alone makes the
    // difference here. It means that no item is held.
    TriggerContext context{people_, variables_, nullptr, "bridge", "", -1};
    EXPECT_FALSE(
        TriggerHolds(Load(R"(<trigger type="item" subject="equip" val="sword"/>)"), context));
}

}  // namespace
