/*
 * Records key events as a level would between two frames, then takes the resulting move as a
 * string. Taking it also clears it, so a second take gives an empty string.
 */
#include "world/AttackInput.h"
#include "world/WorldTest.h"

namespace {

class AttackInputTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The z key already punches without a binding here; only the other two need keys.
        gKeyBindings.entries[KeyBindings::kAttack2].key = SDLK_x;
        gKeyBindings.entries[KeyBindings::kAttack3].key = SDLK_c;
    }
};

TEST_F(AttackInputTest, ButtonsPressedBetweenTwoFramesMakeOneMove) {
    // Letters don't follow press order: x then c gives "sk". With all three pressed, the s is
    // dropped.
    struct Case {
        std::vector<SDL_Event> events;
        std::string move;
    } cases[] = {
        {{events::Key(true, SDLK_z)}, "p"},
        {{events::Key(true, SDLK_x)}, "k"},
        {{events::Key(true, SDLK_c)}, "s"},
        {{events::Key(true, SDLK_z), events::Key(true, SDLK_x)}, "pk"},
        {{events::Key(true, SDLK_c), events::Key(true, SDLK_z)}, "sp"},
        {{events::Key(true, SDLK_x), events::Key(true, SDLK_c)}, "sk"},
        {{events::Key(true, SDLK_z), events::Key(true, SDLK_x), events::Key(true, SDLK_c)}, "pk"},
        // Pressed, released and pressed again: one punch.
        {{events::Key(true, SDLK_z), events::Key(false, SDLK_z), events::Key(true, SDLK_z)}, "p"},
        {{events::Key(true, SDLK_a), events::Key(false, SDLK_z)}, ""},
    };
    for (const Case& c : cases) {
        AttackInput input;
        bool pending = false;
        // Only the last event's answer is kept, so it must reflect whether a move is waiting.
        for (const SDL_Event& e : c.events) pending = input.Record(e);
        EXPECT_EQ(pending, !c.move.empty()) << c.move;
        EXPECT_EQ(input.TakeMoveType(), c.move);
        EXPECT_EQ(input.TakeMoveType(), "");
    }
}

}  // namespace
