// A movement file, its paths then walked by a character of a small level.
#include "story/People.h"
#include "story/StoryVariables.h"
#include "story/VariableVisibility.h"
#include "support/FuzzCase.h"
#include "world/Level.h"
#include "world/MovementPath.h"

namespace {

// The sprite's name must stay the same as the one given to SetSpritePath below.
const char* const kLevel =
    "<level w=\"1280\" h=\"720\"><walk_area x=\"0\" y=\"300\" w=\"1280\" h=\"400\"/>"
    "<sprites><sprite name=\"walker\" x=\"600\" y=\"400\" w=\"32\" h=\"48\" img=\"sheet\">"
    "<box_v x=\"0\" y=\"40\" w=\"32\" h=\"8\"/></sprite></sprites></level>";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzCase input(data, size, "movement.xml");
    std::vector<MovementPath> sets;
    ReadMovementFile(input.Path(), sets);

    Level level;
    // The level reads the input again for itself; the separate list above only supplies the count
    // of sets for the loop.
    if (!level.LoadMovementSets(input.Path())) return 0;
    People people;
    StoryVariables variables;
    VariableVisibility visibility(variables);
    level.Load(input.Write("walk.xml", kLevel), 0, visibility);
    // The range reaches one index past each end: three sets give -1, 0, 1, 2 and 3. Without the
    // cast, -1 would compare as a huge unsigned number and the loop would not start.
    for (int32_t set = -1; set <= static_cast<int32_t>(sets.size()) && set < 8; ++set) {
        level.SetSpritePath("walker", set);
        for (int tick = 0; tick < 12; ++tick) level.CombatTick(0, people);
    }
    return 0;
}
