#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "core/ResourcePaths.h"
#include "engine/Diagnostics.h"
#include "screens/SaveBrowser.h"
#include "ui/UiTest.h"

namespace {

namespace fs = std::filesystem;

// Slots 200 by 100 in cells of 250 by 120 from (100, 100); paging arrows at
// (10, 300) and (1200, 300). Each slot shows its four texts.
constexpr const char* kLayout = R"(<load>
    <prev x="10" y="300" w="50" h="50" img_b="arrow" img_s="arrow" img_h="arrow" type="0"/>
    <next x="1200" y="300" w="50" h="50" img_b="arrow" img_s="arrow" img_h="arrow" type="0"/>
    <slot img_b="slot" img_s="slot" img_h="slot" x="100" y="100" w="250" h="120">
        <name x="10" y="10" text="" font="0" r="1" g="1" b="1" r_s="2" g_s="2" b_s="2" align="0"/>
        <loc x="10" y="30" text="In " font="0" r="1" g="1" b="1" r_s="2" g_s="2" b_s="2" align="0"/>
        <diff x="10" y="50" text="" font="0" r="1" g="1" b="1" r_s="2" g_s="2" b_s="2" align="0"/>
        <time x="10" y="70" text="" font="0" r="1" g="1" b="1" r_s="2" g_s="2" b_s="2" align="0"/>
        <played x="10" y="90" text="Played {time}" font="0" r="1" g="1" b="1" r_s="2" g_s="2" b_s="2" align="0"/>
    </slot>
</load>)";

class SaveBrowserTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        AddImage("slot", 200, 100);
        arrow = AddImage("arrow", 50, 50);
        gResourcePaths.saveDir = dir.Path("save") + "/";
        gKeyBindings.entries[KeyBindings::kAttack1].key = SDLK_z;
        gKeyBindings.entries[KeyBindings::kAttack2].key = SDLK_x;
    }
    void TearDown() override {
        gResourcePaths = ResourcePaths{};
        UiTest::TearDown();
    }

    // A file in the save folder written `age` seconds ago.
    std::string WriteAged(const std::string& name, int age,
                          const std::string& text = "<save loc=\"bridge\" diff=\"1\"/>") {
        const std::string file = dir.Write("save/" + name, text);
        fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::seconds(age));
        return file;
    }
    // Saves s00 (newest) to s<count-1> (oldest).
    void WriteSaves(int count) {
        for (int i = 0; i < count; ++i) {
            WriteAged("s" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".tbk", 10 + i);
        }
    }
    void Load() {
        Fixture layout(kLayout);
        browser = SaveBrowser{};
        CaptureStderr quiet;
        browser.LoadLayout(layout.root);
        messages = quiet.Text();
    }
    bool Click(int x, int y) {
        const bool pressed = Send(browser, Press(x, y));
        return Send(browser, Release(x, y)) || pressed;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const SaveInfo& info : browser.saves) names.push_back(info.name);
        return names;
    }
    bool ArrowDrawn(int x) {
        graphics.draws.clear();
        browser.Draw();
        for (const auto& d : graphics.DrawsOf(arrow)) {
            if (d.x == x) return true;
        }
        return false;
    }

    TempDir dir;
    SaveBrowser browser;
    std::string messages;
    uint32_t arrow = 0;
};

TEST_F(SaveBrowserTest, NewestFirstAndOnlySaveFiles) {
    // Never refreshed: nothing to show or pick, and no harm done.
    EXPECT_FALSE(Click(150, 150));
    browser.Draw();

    WriteAged("alpha.tbk", 300);
    WriteAged("zulu.tbk", 10);
    WriteAged("mid.tbk", 100);
    WriteAged("notes.txt", 0);
    WriteAged("upper.TBK", 0);
    WriteAged("mid.tbk.Xa12bq", 0);  // a save being written
    fs::create_directories(dir.Path("save/folder.tbk"));
    Load();
    EXPECT_EQ(Names(), (std::vector<std::string>{"zulu", "mid", "alpha"}));
    EXPECT_EQ(browser.saves[0].path, gResourcePaths.saveDir + "zulu.tbk");
    EXPECT_TRUE(browser.Newest());
    EXPECT_EQ(browser.Picked(), gResourcePaths.saveDir + "zulu.tbk");

    // A refresh sees a save written a moment ago; Continue takes it.
    WriteAged("fresh.tbk", 0);
    browser.Refresh();
    EXPECT_EQ(browser.Count(), 4u);
    EXPECT_TRUE(browser.Newest());
    EXPECT_EQ(browser.Picked(), gResourcePaths.saveDir + "fresh.tbk");

    // No folder: nothing to list, and nothing selected.
    const std::string picked = browser.Picked();
    gResourcePaths.saveDir = dir.Path("nowhere") + "/";
    browser.Refresh();
    EXPECT_EQ(browser.Count(), 0u);
    EXPECT_EQ(browser.PageCount(), 1);
    EXPECT_FALSE(browser.Newest());
    EXPECT_EQ(browser.Picked(), picked) << "nothing new picked";
    EXPECT_FALSE(Click(150, 150));
    browser.Draw();
}

// The menu lists the folder again each time it is shown: a damaged save is
// worth one line, until it is written again.
TEST_F(SaveBrowserTest, ADamagedSaveIsReportedOncePerContent) {
    const std::string damaged = WriteAged("broken.tbk", 10, "<save loc=\"bridge\"");
    WriteAged("good.tbk", 20);
    std::vector<std::string> lines;
    const auto count = [&] {
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.rfind(damaged + ": ", 0) == 0;
        });
    };
    Fixture layout(kLayout);
    gDiagnostics.SetSink([&](const std::string& line) { lines.push_back(line); });
    browser.LoadLayout(layout.root);
    for (int i = 0; i < 6; ++i) browser.Refresh();
    EXPECT_EQ(count(), 1) << ::testing::PrintToString(lines);
    WriteAged("broken.tbk", 5, "<save loc=\"bridge\" diff=");
    browser.Refresh();
    browser.Refresh();
    EXPECT_EQ(count(), 2) << ::testing::PrintToString(lines);
}

TEST_F(SaveBrowserTest, WhatASlotSays) {
    const std::string when = WriteAged("hard.tbk", 0, "<save loc=\"market\" diff=\"2\"/>");
    WriteAged("broken.tbk", 10, "<save loc=");
    WriteAged("other.tbk", 20, "<config loc=\"x\" diff=\"0\"/>");
    WriteAged("bare.tbk", 30, "<save/>");
    WriteAged("named.tbk", 40,
              "<save loc=\"toll_house\" diff=\"1\" place=\"The toll-keeper's house\"/>");
    Load();
    ASSERT_EQ(Names(), (std::vector<std::string>{"hard", "broken", "other", "bare", "named"}));
    EXPECT_EQ(browser.saves[4].location, "The toll-keeper's house") << "the name the save gives";
    EXPECT_EQ(browser.saves[0].location, "Market") << "the level's id in words";
    EXPECT_EQ(browser.saves[0].difficulty, 2);
    // What does not parse, or is not a saved game, is damaged; a save with
    // nothing in its header loads as an Easy game of no level.
    EXPECT_FALSE(browser.saves[0].damaged);
    EXPECT_TRUE(browser.saves[1].damaged);
    EXPECT_TRUE(browser.saves[2].damaged);
    EXPECT_FALSE(browser.saves[3].damaged);
    EXPECT_EQ(browser.saves[3].location, "");
    EXPECT_EQ(browser.saves[3].difficulty, 0);
    EXPECT_EQ(messages.find("attribute loc"), std::string::npos)
        << "said when loaded: " << messages;

    std::tm local{};
    local.tm_year = 126;  // 2026
    local.tm_mon = 2;
    local.tm_mday = 5;
    local.tm_hour = 9;
    local.tm_min = 7;
    local.tm_isdst = -1;
    EXPECT_EQ(SaveBrowser::DateText(std::mktime(&local)), "05 Mar 2026 09:07");
    const std::time_t written = std::chrono::system_clock::to_time_t(
        std::chrono::file_clock::to_sys(fs::last_write_time(when)));
    EXPECT_EQ(browser.saves[0].time, SaveBrowser::DateText(written));

    // The slot's texts are drawn at the slot's place; a damaged save says so
    // where the level would be, and shows no difficulty.
    LoadFont(0, 64);
    graphics.draws.clear();
    browser.Draw();
    ASSERT_EQ(TextDraws("In Market").size(), 1u);
    EXPECT_EQ(TextDraws("In Market")[0].x, 110);
    EXPECT_EQ(TextDraws("In Market")[0].y, 130);
    EXPECT_EQ(TextDraws("Hard").size(), 1u);
    EXPECT_EQ(TextDraws("In Damaged save").size(), 2u);
    EXPECT_EQ(TextDraws("Easy").size(), 1u);
    EXPECT_EQ(TextDraws("Insane").size(), 0u);
    EXPECT_EQ(TextDraws("bare").size(), 1u);
}

TEST_F(SaveBrowserTest, TheGamesOwnSavesAreNamedForWhatTheyAreWithTheTimePlayed) {
    WriteAged("autosave_1.tbk", 0, "<save loc=\"bridge\" time=\"0:25\" kind=\"auto\"/>");
    WriteAged("quick.tbk", 10, "<save loc=\"bridge\" time=\"1:5\" kind=\"quick\"/>");
    // From before the kind was kept: the file's name, as before.
    WriteAged("autosave_2.tbk", 20, "<save loc=\"bridge\"/>");
    WriteAged("Mine.tbk", 30, "<save loc=\"bridge\" time=\"12:0\"/>");
    WriteAged("broken.tbk", 40, "<save loc=");
    Load();
    LoadFont(0, 64);
    graphics.draws.clear();
    browser.Draw();
    for (const char* shown : {"Autosave", "Quick save", "autosave_2", "Mine", "Played 25 min",
                              "Played 1 h 05 min", "Played 0 min", "Played 12 h 00 min"}) {
        EXPECT_EQ(TextDraws(shown).size(), 1u) << shown;
    }
    EXPECT_TRUE(TextDraws("autosave_1").empty());
    // The second card of the first row: its own place in the slot.
    ASSERT_EQ(TextDraws("Played 1 h 05 min").size(), 1u);
    EXPECT_EQ(TextDraws("Played 1 h 05 min")[0].x, 360);
    EXPECT_EQ(TextDraws("Played 1 h 05 min")[0].y, 190);
    size_t played = 0;
    for (const TextEntry& e : gTextCache.entries) {
        if (!e.empty && e.text.rfind("Played", 0) == 0)
            played += graphics.DrawsOf(e.texture.id).size();
    }
    EXPECT_EQ(played, 4u) << "none for the damaged save";
}

// The word shown is the difficulty a loaded game plays: numbers read as far
// as they go, nothing below Easy, everything above Hard Insane.
TEST_F(SaveBrowserTest, TheDifficultyShownIsTheOnePlayed) {
    const struct {
        const char* attribute;
        const char* word;
    } cases[] = {{"diff=\"0\"", "Easy"},
                 {"diff=\"1\"", "Normal"},
                 {"diff=\"2\"", "Hard"},
                 {"diff=\"3\"", "Insane"},
                 {"diff=\"9\"", "Insane"},
                 {"diff=\"-5\"", "Easy"},
                 {"diff=\"01\"", "Normal"},
                 {"diff=\"2x\"", "Hard"},
                 {"diff=\"abc\"", "Easy"},
                 {"diff=\"\"", "Easy"},
                 {"", "Easy"},
                 {"diff=\"99999999999\"", "Easy"}};
    int age = 0;
    for (const auto& c : cases) {
        WriteAged("d" + std::to_string(age) + ".tbk", age,
                  std::string("<save loc=\"bridge\" ") + c.attribute + "/>");
        ++age;
    }
    Load();
    ASSERT_EQ(browser.saves.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(SaveBrowser::DifficultyWord(browser.saves[i].difficulty), cases[i].word)
            << cases[i].attribute;
    }
}

// A save says which pack it was played with: one of another pack than the
// chosen one names it on its slot, and says when that pack is not here.
// Continue passes over what cannot be loaded.
TEST_F(SaveBrowserTest, SavesOfOtherPacksAndContinue) {
    gResourcePaths.modPath = dir.Path("mods") + "/";
    const std::string riverside = dir.Write("mods/riverside.tbkmod", "<config name=\"River\"/>");
    const auto save = [this](const std::string& name, int age, const std::string& pack) {
        WriteAged(name + ".tbk", age,
                  "<save loc=\"bridge\" diff=\"1\"" +
                      (pack.empty() ? std::string() : " pack=\"" + pack + "\"") + "/>");
    };
    // Of the riverside pack when its file had another name.
    WriteAged("renamed.tbk", 60,
              "<save loc=\"market\" pack=\"mods/river_v1.tbkmod\" pack_name=\"River\"/>");
    save("old", 50, "");
    save("mine", 40, "./res//default.xml");
    save("river", 30, riverside);
    save("gone", 20, "mods/gone.tbkmod");
    WriteAged("broken.tbk", 10, "<save");
    Load();
    ASSERT_EQ(Names(),
              (std::vector<std::string>{"broken", "gone", "river", "mine", "old", "renamed"}));
    const struct {
        const char* where;
        bool loadable;
    } expected[] = {{"Damaged save", false}, {"needs gone", false}, {"Bridge (riverside)", true},
                    {"Bridge", true},        {"Bridge", true},      {"Market (River)", true}};
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(browser.saves[i].name);
        EXPECT_EQ(SaveBrowser::LocationText(browser.saves[i]), expected[i].where);
        EXPECT_EQ(browser.saves[i].Loadable(), expected[i].loadable);
    }
    EXPECT_TRUE(browser.HasLoadable());
    ASSERT_TRUE(browser.Newest());
    EXPECT_EQ(browser.Picked(), gResourcePaths.saveDir + "river.tbk");
    LoadFont(0, 64);
    graphics.draws.clear();
    browser.Draw();
    EXPECT_EQ(TextDraws("In Bridge (riverside)").size(), 1u);

    // With the riverside pack chosen it is the default story's saves that
    // are marked; one that does not say which it is of goes with the choice.
    gResourcePaths.modCurrent = riverside;
    browser.Refresh();
    EXPECT_EQ(SaveBrowser::LocationText(browser.saves[2]), "Bridge");
    EXPECT_EQ(SaveBrowser::LocationText(browser.saves[3]), "Bridge (default)");
    EXPECT_EQ(SaveBrowser::LocationText(browser.saves[4]), "Bridge");
    EXPECT_EQ(SaveBrowser::LocationText(browser.saves[5]), "Market");

    // Nothing that loads: no Continue.
    for (const char* name : {"river", "mine", "old", "renamed"})
        fs::remove(dir.Path("save/") + name + ".tbk");
    browser.Refresh();
    EXPECT_EQ(browser.Count(), 2u);
    EXPECT_FALSE(browser.HasLoadable());
    EXPECT_FALSE(browser.Newest());
}

// The save box takes longer names than a slot shows: those end in "..."
// within the slot (200 wide, the name 10 in from either side).
TEST_F(SaveBrowserTest, ALongNameEndsInAnEllipsisWithinItsSlot) {
    WriteAged("Before the fight at the wharf.tbk", 0);
    WriteAged("short.tbk", 10);
    Load();
    LoadFont(0, 64);
    graphics.draws.clear();
    browser.Draw();
    EXPECT_EQ(TextDraws("short").size(), 1u);
    bool shortened = false;
    for (const TextEntry& e : gTextCache.entries) {
        if (e.empty || e.text.rfind("Before the", 0) != 0) continue;
        EXPECT_EQ(e.text.substr(e.text.size() - 3), "...") << e.text;
        for (const auto& d : graphics.DrawsOf(e.texture.id)) {
            EXPECT_LE(d.w, 180) << e.text;
            shortened = true;
        }
    }
    EXPECT_TRUE(shortened);
}

// Thirteen saves: twelve slots and the next arrow on page one, the oldest
// alone with the back arrow on page two.
TEST_F(SaveBrowserTest, PagesOfTwelve) {
    WriteSaves(13);
    Load();
    ASSERT_EQ(browser.PageCount(), 2);
    EXPECT_EQ(browser.grid.pages[0].buttons.size(), 12u);
    ASSERT_EQ(browser.grid.pages[1].buttons.size(), 1u);
    EXPECT_EQ(browser.grid.pages[0].buttons[5].x, 100 + 1 * 250);
    EXPECT_EQ(browser.grid.pages[0].buttons[5].y, 100 + 1 * 120);
    EXPECT_EQ(browser.grid.pages[0].buttons[5].w, 200);
    EXPECT_TRUE(ArrowDrawn(1200));
    EXPECT_FALSE(ArrowDrawn(10));

    // The page keys act on their release.
    Send(browser, KeyDown(SDLK_x));
    EXPECT_EQ(browser.grid.page, 0);
    Send(browser, events::Key(false, SDLK_x));
    EXPECT_EQ(browser.grid.page, 1);
    Send(browser, events::Key(false, SDLK_x));
    EXPECT_EQ(browser.grid.page, 1) << "never beyond the last page";
    EXPECT_FALSE(ArrowDrawn(1200));
    EXPECT_TRUE(ArrowDrawn(10));

    // The one slot of page two is the oldest save.
    EXPECT_TRUE(Click(150, 150));
    EXPECT_EQ(browser.Picked(), gResourcePaths.saveDir + "s12.tbk");
    EXPECT_FALSE(Click(400, 150)) << "no slot there on this page";

    // Fewer saves: the page comes back to the last one there is.
    fs::remove(dir.Path("save/s12.tbk"));
    browser.Refresh();
    EXPECT_EQ(browser.PageCount(), 1);
    EXPECT_EQ(browser.grid.page, 0);

    // Back on page one, the activate key picks the lit slot.
    Send(browser, events::Motion(5, 5));
    Send(browser, KeyDown(SDLK_RIGHT));
    Send(browser, KeyDown(SDLK_RIGHT));
    EXPECT_TRUE(Send(browser, KeyDown(SDLK_RETURN)));
    EXPECT_EQ(browser.Picked(), gResourcePaths.saveDir + "s01.tbk");
    for (const Button& slot : browser.grid.pages[0].buttons)
        EXPECT_FALSE(slot.hover || slot.pressed);
}

}  // namespace
