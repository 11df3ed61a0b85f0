#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/ImageCache.h"
#include "engine/KeyBindings.h"
#include "engine/Keyboard.h"
#include "support/FreshServices.h"
#include "support/RecordingGraphics.h"
#include "support/SdlEvents.h"
#include "support/TestFiles.h"
#include "world/PeopleAccess.h"
#include "world/VisibilityTest.h"

// People as the world sees them: everyone unknown is a neutral person who
// stands, with every stat 5.
class FakePeople : public PeopleAccess {
public:
    struct Person {
        int32_t type = kNeutral;
        int32_t state = kStand;
        int32_t opinion = 50;
        int32_t stats[4][2] = {{5, 5}, {5, 5}, {5, 5}, {5, 5}};
    };

    // Looking up an unknown name inserts a default person, so even a read makes the table grow.
    int32_t Type(const std::string& name) override { return table[name].type; }
    void SetType(const std::string& name, int32_t type) override { table[name].type = type; }
    int32_t State(const std::string& name) override { return table[name].state; }
    void SetState(const std::string& name, int32_t state) override { table[name].state = state; }
    void SetOpinion(const std::string& name, int32_t opinion) override {
        table[name].opinion = opinion;
    }
    // Neither index is checked: stat must be 0 to 3 and which 0 or 1.
    int32_t Stat(const std::string& name, int stat, int which) override {
        return table[name].stats[stat][which];
    }
    // The sum is not clamped, so a delta of -7 on a default stat leaves -2.
    void ChangeStat(const std::string& name, int stat, int which, int32_t delta) override {
        table[name].stats[stat][which] += delta;
    }

    std::map<std::string, Person> table;
};

// Story variables that are set, joined left to right as the story does.
class FakeVariables : public VisibilityTest {
public:
    // There is no operator precedence: with A set and B and C unset, "A or B and C" is (A or B)
    // and C, which is false. An empty list holds.
    bool Holds(const std::vector<SpriteCondition>& conditions) const override {
        bool result = true;
        bool joinByOr = false;
        for (const SpriteCondition& c : conditions) {
            // A negated condition is true when its variable is absent from the set.
            const bool v = (set.count(c.var) > 0) != c.negate;
            result = joinByOr ? (v || result) : (v && result);
            // The flag joins this condition to the following one, so on the last condition it has
            // no effect.
            joinByOr = c.orNext;
        }
        return result;
    }

    std::set<std::string> set;
};

// Fresh services with pictures of real sizes in the screen slot, the
// movement, mode and attack bindings, and a scripted keyboard.
class WorldTest : public ServicesTest {
protected:
    void SetUp() override {
        gKeyBindings.entries[KeyBindings::kUp].key = SDLK_UP;
        gKeyBindings.entries[KeyBindings::kDown].key = SDLK_DOWN;
        gKeyBindings.entries[KeyBindings::kRight].key = SDLK_RIGHT;
        gKeyBindings.entries[KeyBindings::kLeft].key = SDLK_LEFT;
        gKeyBindings.entries[KeyBindings::kAttack1].key = SDLK_z;
        gKeyBindings.entries[KeyBindings::kModeSwitch].key = SDLK_TAB;
    }

    static uint32_t AddImage(const std::string& name, int w, int h) {
        // The masks put red in the lowest byte and alpha in the highest.
        SDL_Surface* s =
            SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000);
        gImageCache.SetImage(ImageCache::kScreenSlot, name, s);
        // The id is looked up by name, so the image must be stored first.
        return gImageCache.GetImage(name).id;
    }
    static uint32_t ImageId(const std::string& name) { return gImageCache.GetImage(name).id; }
    static void Hold(SDLKey key, bool down = true) { Keyboard::SetDown(key, down); }

    // This is another name for the same recorder, not a copy.
    RecordingGraphics& gpu = graphics;
    TempDir dir;
    FakePeople people;
    FakeVariables variables;
};
