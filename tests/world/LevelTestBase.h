/*
 * Builds a level's XML out of replaceable parts and loads it into a real Level, so a test can
 * alter one element and watch the result. A test edits a LevelText and hands it to Load, then
 * drives the level one Frame at a time and reads the returned result and lastTrigger. The pictures
 * added in SetUp carry the names used by the default layers and by Figure.
 */
#pragma once

#include <string>

#include "world/Level.h"
#include "world/WorldTest.h"

// A level file assembled from parts, so each test changes only what it is
// about. The default is a town wider and taller than the screen.
struct LevelText {
    std::string size = "w=\"2000\" h=\"800\"";
    std::string walk = "<walk_area x=\"0\" y=\"300\" w=\"2000\" h=\"500\"/>";
    std::string layers =
        "<layers obj=\"0\"><layer x=\"0\" y=\"0\" w=\"2000\" h=\"800\" img=\"ground\"/>"
        "<layer x=\"0\" y=\"700\" w=\"2000\" h=\"100\" img=\"front\"/></layers>";
    std::string sprites;
    std::string nowalk =
        "<nowalk_areas><area x=\"400\" y=\"500\" w=\"100\" h=\"100\"/></nowalk_areas>";
    // The two areas overlap: the first covers x 1000 to 1050, the second 1040 to 1090, so 1040 to
    // 1050 lies in both.
    std::string triggers =
        "<trig_area><trigger x=\"1000\" y=\"300\" w=\"50\" h=\"500\"/>"
        "<trigger x=\"1040\" y=\"300\" w=\"50\" h=\"500\"/></trig_area>";
    std::string exits =
        "<exits><exit x=\"1500\" y=\"300\" w=\"40\" h=\"500\" level=\"market\" dir=\"right\">"
        "<entry x=\"10\" y=\"20\"/></exit>"
        "<exit x=\"1700\" y=\"300\" w=\"40\" h=\"500\" level=\"Map\" dir=\"down\">"
        "<entry x=\"-1\" y=\"-1\"/></exit></exits>";
    std::string music = "<music peace=\"town\" fight=\"fight\"/>";
    std::string mode;

    // Only sprites is wrapped here. The other body parts bring their own elements, so clearing
    // exits, for instance, removes that element entirely.
    std::string Text() const {
        return "<level " + size + ">" + walk + layers + "<sprites>" + sprites + "</sprites>" +
               nowalk + triggers + exits + music + mode + "</level>";
    }
};

// A 32 by 48 figure on the "sheet" picture, walking on an 8-pixel-high
// strip at its feet.
inline std::string Figure(const std::string& tag, const std::string& name, int x, int y,
                          const std::string& extra = "", const std::string& attrs = "") {
    // attrs is joined directly to name=, so a non-empty value must end with a space.
    return "<" + tag + " " + attrs + "name=\"" + name + "\" x=\"" + std::to_string(x) + "\" y=\"" +
           std::to_string(y) + "\" w=\"32\" h=\"48\" img=\"sheet\"><box_v x=\"0\" y=\"40\" " +
           "w=\"32\" h=\"8\"/>" + extra + "</" + tag + ">";
}

inline std::string VisibleWhen(const std::string& var) {
    return "<visible><c var=\"" + var + "\" rel=\"and\" prefix=\"\"/></visible>";
}

class LevelTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        ground = AddImage("ground", 2000, 800);
        front = AddImage("front", 2000, 100);
        sheet = AddImage("sheet", 128, 384);
        icon = AddImage("talk_notify", 40, 30);
        for (const char* arrow : {"exit_down", "exit_up", "exit_left", "exit_right"}) {
            AddImage(arrow, 220, 44);
        }
    }

    // Writes and loads the level; the stderr lines it produced.
    std::string Load(const LevelText& text, int32_t mode = 0, int16_t x = -1, int16_t y = -1) {
        const std::string file = dir.Write("level.xml", text.Text());
        // The capture has to begin before level.Load, or the messages would be missed.
        CaptureStderr err;
        level.Load(file, mode, variables, x, y);
        return err.Text();
    }
    LevelUpdateResult Frame(int32_t mode = 0) {
        // Reset on every call, so a trigger from an earlier frame cannot linger in lastTrigger.
        int32_t trigger = -2;
        LevelUpdateResult r = level.Update(people, mode, trigger);
        lastTrigger = trigger;
        return r;
    }
    // The movement sets of the game: `sets` are the "set" elements.
    void LoadPaths(const std::string& sets) {
        ASSERT_TRUE(
            level.LoadMovementSets(dir.Write("movement.xml", "<movement>" + sets + "</movement>")));
    }
    // Player() is dereferenced unchecked: load a level with a player first. The default sprites
    // part is empty.
    void PlaceHero(int x, int y) {
        level.Player()->x = static_cast<int16_t>(x);
        level.Player()->y = static_cast<int16_t>(y);
    }

    Level level;
    uint32_t ground = 0, front = 0, sheet = 0, icon = 0;
    int32_t lastTrigger = -2;
};
