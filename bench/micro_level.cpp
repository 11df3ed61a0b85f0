// One frame of a level with 40 characters: the update (player movement with
// collision, exits, triggers, talking, the animation tick with path walkers)
// and the draw through the recording device. Run from the repository root:
//   build/bench/micro_level
// It uses the bridge when the content pack has one (its pictures and
// layers, with the characters added), otherwise a level of the same size
// built here.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unordered_map>

#include "engine/ImageCache.h"
#include "engine/KeyBindings.h"
#include "engine/Keyboard.h"
#include "engine/RecordingDevice.h"
#include "engine/XmlReaders.h"
#include "world/Level.h"

namespace {

// Times a level's update, draw and present over one loop, after building everything that loop
// needs. The level text is either the bridge's layout with generated characters spliced in or a
// literal built in place; both are written to a temporary file and loaded the same way.
// BenchPeople answers the level's questions about people from a table in memory, and AllVisible
// lets every condition hold. The device, image cache, key bindings and keyboard are process-wide,
// so they are set up before the loop, and all but the bindings are reset or emptied after it.
class BenchPeople : public PeopleAccess {
public:
    struct Person {
        int32_t type = kNeutral, state = kStand, stats[4][2] = {{5, 5}, {5, 5}, {5, 5}, {3, 3}};
    };
    // Looking up a name that is not in the table adds a default Person, so characters need no
    // registering: each starts neutral and standing.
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

// A file that cannot be opened gives an empty string, not an error.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The bridge's layout and image list from the default catalogue, if any.
bool FindBridge(std::string& layout, std::string& images) {
    XmlFile index("res/default.xml");
    const XmlNode* config = index.Root("config");
    if (config == nullptr) return false;
    XmlFile catalogue(Read<std::string>(config->first_node("level"), "list", "", false));
    const XmlNode* world = catalogue.Root("world");
    for (const XmlNode* loc = world != nullptr ? world->first_node("loc") : nullptr; loc != nullptr;
         loc = loc->next_sibling("loc")) {
        if (Read<std::string>(loc, "name", "", false) != "bridge") continue;
        layout = Read<std::string>(loc, "layout", "", false);
        images = Read<std::string>(loc, "res", "", false);
        // The outputs may already be filled when this is false, so use them only after a true
        // result.
        return std::filesystem::is_regular_file(layout);
    }
    return false;
}

// A count of zero or less gives an empty string, which matters when the bridge already has enough
// sprites of its own.
std::string Characters(int count, const std::string& image, int walkTop) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        // Ten to a row: with walkTop 420, character 13 stands at x = 150 + 3 * 170 = 660 and y =
        // 420 + 60 = 480.
        const int x = 150 + (i % 10) * 170;
        const int y = walkTop + (i / 10) * 60;
        // Even-numbered characters name movement set 0, the id written to the movement file, so
        // half of them get a path; the two must agree.
        out += "<npc name=\"bench_" + std::to_string(i) + "\" x=\"" + std::to_string(x) +
               "\" y=\"" + std::to_string(y) + "\" w=\"64\" h=\"96\" img=\"" + image + "\"" +
               (i % 2 == 0 ? " movement=\"0\"" : "") +
               "><box_v x=\"8\" y=\"84\" w=\"48\" h=\"12\"/></npc>";
    }
    return out;
}

// Puts a blank picture straight into the cache under a name, so an img attribute can refer to it
// without a file on disk.
void SetPicture(const std::string& name, int w, int h) {
    SDL_Surface* s =
        SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000);
    gImageCache.SetImage(ImageCache::kScreenSlot, name, s);
}

void BM_LevelFrame40Characters(benchmark::State& state) {
    RecordingDevice device;
    SetGraphics(&device);
    const std::string dir = std::filesystem::temp_directory_path().string();
    const std::string paths = dir + "/tollbrook_bench_movement.xml";
    // The unnamed stream closes at the end of the statement, so the file is complete before the
    // level reads it.
    std::ofstream(paths) << "<movement><set id=\"0\" repeat=\"true\"><walk dir=\"right\" "
                            "steps=\"40\"/><walk dir=\"left\" steps=\"40\"/></set></movement>";

    std::string layout, images, text;
    const int characters = static_cast<int>(state.range(0));
    if (FindBridge(layout, images)) {
        gImageCache.LoadImageList(false, ImageCache::kScreenSlot, images);
        text = ReadFile(layout);
        // Sheets of the player's size, so the level's own pictures stay.
        SetPicture("bench_sheet", 256, 768);
        // Up to `characters` in all, the bridge's own people included.
        int own = 0;
        XmlFile bridge(layout);
        const XmlNode* root = bridge.Root("level");
        const XmlNode* sprites = root != nullptr ? root->first_node("sprites") : nullptr;
        for (const XmlNode* n = sprites != nullptr ? sprites->first_node() : nullptr; n != nullptr;
             n = n->next_sibling()) {
            // Nodes that are not elements, such as text, are not sprites and would make the total
            // too small.
            own += n->type() == rapidxml::node_element ? 1 : 0;
        }
        const size_t at = text.find("<sprites>");
        if (at != std::string::npos) {
            // The 9 is the length of "<sprites>", so the new characters go right after the opening
            // tag. If the bridge has 12 sprites, 28 are added to reach 40.
            text.insert(at + 9, Characters(characters - own, "bench_sheet", 420));
        }
    } else {
        SetPicture("sky", 2400, 720);
        SetPicture("street", 2400, 720);
        SetPicture("front", 2400, 120);
        SetPicture("bench_sheet", 256, 768);
        SetPicture("talk_notify", 44, 40);
        text =
            "<level w=\"2400\" h=\"720\"><walk_area x=\"0\" y=\"380\" w=\"2400\" h=\"340\"/>"
            "<layers obj=\"1\"><layer x=\"0\" y=\"0\" w=\"2400\" h=\"720\" vx=\"60\" "
            "img=\"sky\"/><layer x=\"0\" y=\"0\" w=\"2400\" h=\"720\" img=\"street\"/>"
            "<layer x=\"0\" y=\"600\" w=\"2400\" h=\"120\" img=\"front\"/></layers><sprites>" +
            Characters(characters - 1, "bench_sheet", 400) +
            "<player name=\"hero\" x=\"60\" y=\"500\" w=\"64\" h=\"96\" img=\"bench_sheet\">"
            "<box_v x=\"8\" y=\"84\" w=\"48\" h=\"12\"/></player></sprites>"
            "<nowalk_areas><area x=\"900\" y=\"380\" w=\"100\" h=\"40\"/></nowalk_areas>"
            "<trig_area><trigger x=\"1200\" y=\"380\" w=\"60\" h=\"340\"/></trig_area>"
            "<exits><exit x=\"2360\" y=\"380\" w=\"40\" h=\"340\" level=\"market\" "
            "dir=\"right\"><entry x=\"10\" y=\"500\"/></exit></exits>"
            "<music peace=\"\" fight=\"\"/></level>";
    }
    const std::string file = dir + "/tollbrook_bench_level.xml";
    std::ofstream(file) << text;

    Level level;
    level.LoadMovementSets(paths);
    AllVisible visible;
    level.Load(file, 0, visible, -1, -1);
    BenchPeople people;
    gKeyBindings.entries[KeyBindings::kRight].key = SDLK_RIGHT;
    Keyboard::UseScripted();
    // The key is held down as well as sent once as a press event below, and both use the key bound
    // to kRight; change all three together.
    Keyboard::SetDown(SDLK_RIGHT, true);
    int32_t mode = 0;
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_RIGHT;
    level.HandleEvent(people, mode, key);

    int32_t trigger = -1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(level.Update(people, mode, trigger));
        level.Draw();
        device.Present();
    }
    // Reported so a run shows how many sprites it really timed.
    state.counters["sprites"] = static_cast<double>(level.Sprites().size());

    Keyboard::UseReal();
    gImageCache.FreeSlot(ImageCache::kScreenSlot);
    // The device is a local, so the global pointer must be cleared before it goes out of scope.
    SetGraphics(nullptr);
    std::remove(file.c_str());
    std::remove(paths.c_str());
}
BENCHMARK(BM_LevelFrame40Characters)->Arg(40)->Unit(benchmark::kMicrosecond);

}  // namespace
