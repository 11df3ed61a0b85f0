// A level file, loaded in both modes with the default move and movement
// sets, then played for a few frames: the player walks, a fight tick runs
// and the level is drawn. Then a whole game starts in it (PlayThrough).
#include "world/Level.h"

#include "engine/KeyBindings.h"
#include "engine/Keyboard.h"
#include "story/People.h"
#include "story/StoryVariables.h"
#include "story/VariableVisibility.h"
#include "support/Drive.h"
#include "support/FuzzCase.h"
#include "support/PlayThrough.h"

namespace {

// The move and movement sets are read once per game, so once per process
// here too.
Level& TheLevel() {
    static Level* level = [] {
        auto* made = new Level;
        made->LoadMoveSets("res/fight/moves.xml");
        made->LoadMovementSets("res/levels/movement.xml");
        return made;
    }();
    return *level;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzCase input(data, size, "level.xml");
    gKeyBindings.LoadBindingsOrDefaults("res/controls.xml");
    People people;
    people.LoadPeopleIndex("res/people/people.xml");
    StoryVariables variables;
    VariableVisibility visibility(variables);
    Level& level = TheLevel();
    for (int32_t mode : {1, 0}) {
        if (!level.Load(input.Path(), mode, visibility, mode == 1 ? 100 : -1, 400)) continue;
        int32_t trigger = -1;
        for (const SDL_Event& e : drive::Presses({SDLK_RIGHT, SDLK_DOWN})) {
            level.HandleEvent(people, mode, e);
        }
        for (int frame = 0; frame < 6; ++frame) {
            level.Update(people, mode, trigger);
            level.UpdateCharacters(people);
            level.CombatTick(mode, people);
            level.Draw();
        }
        level.SetSpritePath(level.PlayerName(), 0);
        level.RefreshVisibility(visibility);
        level.Update(people, mode, trigger);
    }
    level.Reset();
    // Then the level is where a new game starts, played through the real loop.
    const std::string catalogue = CopyReplacing("res/levels/levels.xml", "res/levels/bridge_l.xml",
                                                input.Path(), "levels.xml");
    PlayThrough(CopyReplacing("res/default.xml", "res/levels/levels.xml", catalogue, "index.xml"));
    return 0;
}
