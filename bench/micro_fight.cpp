// One frame of a level in fight mode with 10 hostile characters closing in
// on the player and striking, the player punching back: behaviour, moves,
// hits and the draw through the recording device. Run from the repository
// root, where the move sets of the content pack are read:
//   build/bench/micro_fight
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unordered_map>

#include "engine/Clock.h"
#include "engine/ImageCache.h"
#include "engine/KeyBindings.h"
#include "engine/RecordingDevice.h"
#include "world/Level.h"

namespace {

// Everyone hostile and too tough to fall, so the fight never ends.
class Brawlers : public PeopleAccess {
public:
    struct Person {
        int32_t type = kHostile, state = kStand;
        int32_t stats[4][2] = {{1000000000, 1000000000}, {5, 5}, {5, 5}, {3, 3}};
    };
    int32_t Type(const std::string& n) override { return table[n].type; }
    void SetType(const std::string& n, int32_t t) override { table[n].type = t; }
    int32_t State(const std::string& n) override { return table[n].state; }
    void SetState(const std::string& n, int32_t s) override { table[n].state = s; }
    void SetOpinion(const std::string&, int32_t) override {}
    int32_t Stat(const std::string& n, int s, int w) override { return table[n].stats[s][w]; }
    void ChangeStat(const std::string& n, int s, int w, int32_t d) override {
        table[n].stats[s][w] += d;
    }
    std::unordered_map<std::string, Person> table;
};

class AllVisible : public VisibilityTest {
public:
    bool Holds(const std::vector<SpriteCondition>&) const override { return true; }
};

void SetPicture(const std::string& name, int w, int h) {
    SDL_Surface* s =
        SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000);
    gImageCache.SetImage(ImageCache::kScreenSlot, name, s);
}

void BM_FightFrame(benchmark::State& state) {
    RecordingDevice device;
    SetGraphics(&device);
    SetPicture("yard", 1920, 720);
    SetPicture("sheet", 512, 2560);
    SetPicture("hit_spark", 56, 56);
    SetPicture("talk_notify", 44, 40);

    const int fighters = static_cast<int>(state.range(0));
    std::string sprites =
        "<player name=\"hero\" x=\"900\" y=\"430\" w=\"128\" h=\"160\" img=\"sheet\" "
        "moveset=\"0\"><box_v x=\"44\" y=\"132\" w=\"40\" h=\"24\"/></player>";
    for (int i = 0; i < fighters; ++i) {
        sprites += "<person name=\"thug_" + std::to_string(i) + "\" x=\"" +
                   std::to_string(100 + (i % 5) * 400) + "\" y=\"" +
                   std::to_string(400 + (i / 5) * 80) +
                   "\" w=\"128\" h=\"160\" img=\"sheet\" moveset=\"2\">"
                   "<box_v x=\"44\" y=\"132\" w=\"40\" h=\"24\"/></person>";
    }
    const std::string dir = std::filesystem::temp_directory_path().string();
    const std::string file = dir + "/tollbrook_bench_fight.xml";
    std::ofstream(file) << "<level w=\"1920\" h=\"720\"><walk_area x=\"0\" y=\"480\" w=\"1920\" "
                           "h=\"200\"/><layers obj=\"0\"><layer x=\"0\" y=\"0\" w=\"1920\" "
                           "h=\"720\" img=\"yard\"/></layers><sprites>"
                        << sprites << "</sprites><music peace=\"\" fight=\"\"/></level>";

    Level level;
    level.LoadMoveSets("res/fight/moves.xml");
    AllVisible visible;
    level.Load(file, 1, visible, -1, -1);
    Brawlers people;
    people.table["hero"].type = kNeutral;
    gKeyBindings.entries[KeyBindings::kAttack1].key = SDLK_z;
    int32_t mode = 1;
    SDL_Event press{};
    press.type = SDL_KEYDOWN;
    press.key.keysym.sym = SDLK_z;
    SDL_Event release = press;
    release.type = SDL_KEYUP;

    // Game time moves a frame's worth per frame, so the fighters wait their
    // delays and strike at the rate they would in play.
    Clock::SetManual(1000);
    int32_t trigger = -1;
    int frame = 0;
    for (auto _ : state) {
        Clock::Advance(16);
        // A punch every quarter second.
        if (++frame % 15 == 0) {
            level.HandleEvent(people, mode, press);
            level.HandleEvent(people, mode, release);
        }
        benchmark::DoNotOptimize(level.Update(people, mode, trigger));
        level.Draw();
        device.Present();
    }
    state.counters["sprites"] = static_cast<double>(level.Sprites().size());
    // Blows the player took, per frame: shows the fight really goes on.
    state.counters["hits_taken"] = benchmark::Counter(
        static_cast<double>(1000000000 - people.table["hero"].stats[kHealth][kCurrent]),
        benchmark::Counter::kAvgIterations);

    Clock::UseReal();
    gImageCache.FreeSlot(ImageCache::kScreenSlot);
    SetGraphics(nullptr);
    std::remove(file.c_str());
}
BENCHMARK(BM_FightFrame)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
