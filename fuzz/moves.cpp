// The move-set list and a move file, then every move of the input thrown by
// a fighter in a small level.
#include "engine/KeyBindings.h"
#include "story/People.h"
#include "story/StoryVariables.h"
#include "story/VariableVisibility.h"
#include "support/Drive.h"
#include "support/FuzzCase.h"
#include "world/Level.h"
#include "world/MoveFile.h"

namespace {

// The player and a hostile brawler face to face, both fighting with the
// input's moves (set 0) when it is a move file.
std::string LevelText(const std::string& moveSet) {
    auto figure = [&](const char* tag, const char* name, int x) {
        return std::string("<") + tag + " name=\"" + name + "\" x=\"" + std::to_string(x) +
               "\" y=\"400\" w=\"64\" h=\"96\" img=\"sheet\" moveset=\"" + moveSet +
               "\"><box_v x=\"0\" y=\"80\" w=\"64\" h=\"16\"/></" + tag + ">";
    };
    return "<level w=\"1280\" h=\"720\"><walk_area x=\"0\" y=\"300\" w=\"1280\" h=\"400\"/>"
           "<sprites>" +
           figure("player", "hero", 600) + figure("sprite", "brute", 660) +
           "</sprites><mode allow_switch=\"true\"/></level>";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzCase input(data, size, "moves.xml");
    std::vector<Move> moves;
    ReadMoveFile(input.Path(), moves);

    Level level;
    if (!level.LoadMoveSets(input.Path())) {
        // Not a list: a move file, fought with as set 0.
        const std::string list = input.Write(
            "list.xml", "<movelist><set id=\"0\" path=\"" + input.Path() + "\"/></movelist>");
        level.LoadMoveSets(list);
    }
    gKeyBindings.LoadBindingsOrDefaults("res/controls.xml");
    People people;
    people.SetType("brute", kHostile);
    people.SetState("brute", kFight);
    StoryVariables variables;
    VariableVisibility visibility(variables);
    level.Load(input.Write("fight.xml", LevelText("0")), 1, visibility);
    int32_t mode = 1, trigger = -1;
    // Every attack button, each held through a few ticks.
    for (SDLKey key : {SDLK_z, SDLK_x, SDLK_c, SDLK_j, SDLK_k, SDLK_l}) {
        for (const SDL_Event& e : drive::Presses({key})) level.HandleEvent(people, mode, e);
        for (int tick = 0; tick < 8; ++tick) {
            level.Update(people, mode, trigger);
            level.UpdateCharacters(people);
            level.CombatTick(mode, people);
        }
        level.Draw();
    }
    return 0;
}
