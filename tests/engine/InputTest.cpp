/*
 * Checks the way from raw SDL events to the actions that screens and walking use. InputEvent::Of
 * reads one event through the global gKeyBindings, while gInput.Expand turns pad sticks, hats and
 * d-pad buttons into direction events and passes the rest on. gInput remembers what is held
 * between calls, and Repeats, Held and ControlName answer from that memory, so the order in which
 * events are fed decides the results.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Input.h"
#include "engine/InputEvent.h"
#include "engine/KeyBindings.h"
#include "engine/Keyboard.h"
#include "support/FreshServices.h"
#include "support/SdlEvents.h"

namespace {

using A = InputAction;

// Builds the mask an event is compared with; an empty list gives 0, the same as an event that
// means no action.
uint32_t Bits(std::initializer_list<A> actions) {
    uint32_t bits = 0;
    for (A a : actions) bits |= ActionBit(a);
    return bits;
}

class InputTest : public ServicesTest {
protected:
    // The bindings are global and one test rebinds pad buttons, so each test starts by putting the
    // defaults back.
    void SetUp() override { gKeyBindings = KeyBindings::Defaults(); }

    // What the screens get for a list of SDL events, each as "Down+" (a
    // direction pushed), "Down-" (let go) or "Down*" (repeated); other
    // events as "pass".
    std::string Expand(std::vector<SDL_Event> sdl) {
        // Events are fed one at a time and their results gathered in one list. What is still held
        // afterwards stays in gInput, which is why some tests call this only for its effect and
        // drop the text.
        std::vector<SDL_Event> out;
        for (const SDL_Event& e : sdl) gInput.Expand(e, out);
        return Describe(out);
    }
    static std::string Describe(const std::vector<SDL_Event>& out) {
        static const char* kNames[4] = {"Up", "Down", "Right", "Left"};
        std::string text;
        for (const SDL_Event& e : out) {
            const InputEvent in = InputEvent::Of(e);
            if (!text.empty()) text += " ";
            // The directions made from pad input travel as SDL_USEREVENT, so another type means
            // the event came through as it was.
            if (e.type != SDL_USEREVENT) {
                text += "pass";
                continue;
            }
            for (int d = 0; d < 4; ++d) {
                // The menu action is asked for and not the walking one, because a repeat carries
                // only the menu action and would otherwise show no name.
                if (!in.Has(static_cast<A>(static_cast<int>(A::kMenuUp) + d))) continue;
                // kMenuUp.. run Up, Down, Right, Left as the walking ones do.
                text += kNames[d];
            }
            // A repeat also reads as a press, so it has to be tested first or it would show as
            // "+".
            text += in.repeat ? "*" : in.kind == InputEvent::kPress ? "+" : "-";
        }
        return text;
    }
};

// One control can mean several actions, so whole masks are compared: the up arrow must set both
// the walking and the menu bit and nothing else. An unbound key or button still reads as a press,
// only with an empty mask, while a quit has no kind at all.
TEST_F(InputTest, KeysButtonsAndThePointerReadAsTheirActions) {
    struct Case {
        const char* what;
        SDL_Event event;
        InputEvent::Kind kind;
        uint32_t actions;
    } cases[] = {
        {"up arrow", events::Key(true, SDLK_UP), InputEvent::kPress, Bits({A::kUp, A::kMenuUp})},
        {"w, the alternative", events::Key(true, SDLK_w), InputEvent::kPress,
         Bits({A::kUp, A::kMenuUp})},
        {"return", events::Key(false, SDLK_RETURN), InputEvent::kRelease,
         Bits({A::kActivate, A::kConfirm})},
        {"keypad enter", events::Key(true, SDLK_KP_ENTER), InputEvent::kPress,
         Bits({A::kActivate, A::kConfirm})},
        {"escape", events::Key(true, SDLK_ESCAPE), InputEvent::kPress, Bits({A::kBack})},
        {"z", events::Key(true, SDLK_z), InputEvent::kPress, Bits({A::kPunch})},
        {"f9, quick load", events::Key(true, SDLK_F9), InputEvent::kPress, Bits({A::kQuickLoad})},
        {"an unbound key", events::Key(true, SDLK_F12), InputEvent::kPress, 0},
        {"pad A", events::PadButton(true, PadButtons::kA), InputEvent::kPress,
         Bits({A::kActivate, A::kConfirm})},
        {"pad B", events::PadButton(false, PadButtons::kB), InputEvent::kRelease, Bits({A::kBack})},
        {"pad X", events::PadButton(true, PadButtons::kX), InputEvent::kPress, Bits({A::kPunch})},
        {"pad Start", events::PadButton(true, PadButtons::kStart), InputEvent::kPress,
         Bits({A::kPause})},
        {"pad Back", events::PadButton(true, PadButtons::kBack), InputEvent::kPress,
         Bits({A::kMap})},
        {"a button no pad has", events::PadButton(true, 40), InputEvent::kPress, 0},
        {"pointer move", events::Motion(3, 4), InputEvent::kPointerMove, 0},
        {"pointer down", events::Button(true, 3, 4), InputEvent::kPointerDown, 0},
        {"a quit", events::Quit(), InputEvent::kNothing, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const InputEvent in = InputEvent::Of(c.event);
        EXPECT_EQ(in.kind, c.kind);
        EXPECT_EQ(in.actions, c.actions);
    }
}

TEST_F(InputTest, APadButtonFollowsItsBinding) {
    // Activate moves from A to Y and the second attack takes A. A then gives Kick plus its fixed
    // Confirm, and Y gives Activate alone, since Confirm does not move along with the binding.
    gKeyBindings.entries[KeyBindings::kActivate].pad = PadButtons::kY;
    gKeyBindings.entries[KeyBindings::kAttack2].pad = PadButtons::kA;
    // A stays Confirm whatever it is bound to, as Return does.
    EXPECT_EQ(InputEvent::Of(events::PadButton(true, PadButtons::kA)).actions,
              Bits({A::kKick, A::kConfirm}));
    EXPECT_EQ(InputEvent::Of(events::PadButton(true, PadButtons::kY)).actions,
              Bits({A::kActivate}));
}

// Axis 0 runs left to right and axis 1 up to down, with positive values meaning right and down. A
// value of 11000 starts no push, 20000 does, and by 7000 the push is over. When a stick jumps
// across the centre, the old direction is let go before the new one is pushed, so opposite
// directions are not held together. A hat diagonal is two directions, each with its own event.
TEST_F(InputTest, SticksHatsAndDpadBecomeDirections) {
    struct Case {
        const char* what;
        std::vector<SDL_Event> events;
        std::string expanded;
    } cases[] = {
        {"inside the dead zone", {events::PadAxis(0, 11000), events::PadAxis(1, -11000)}, ""},
        {"past it and back",
         {events::PadAxis(0, 20000), events::PadAxis(0, 9000), events::PadAxis(0, 7000)},
         "Right+ Right-"},
        {"across the centre",
         {events::PadAxis(1, -30000), events::PadAxis(1, 30000)},
         "Up+ Up- Down+"},
        {"the right stick and triggers walk nowhere",
         {events::PadAxis(2, 30000), events::PadAxis(5, 30000)},
         ""},
        {"a diagonal of the hat",
         {events::PadHat(SDL_HAT_RIGHTUP), events::PadHat(SDL_HAT_CENTERED)},
         "Up+ Right+ Up- Right-"},
        {"the d-pad's buttons",
         {events::PadButton(true, PadButtons::kDpadLeft),
          events::PadButton(false, PadButtons::kDpadLeft)},
         "Left+ Left-"},
        // Held two ways, let go of one: still held.
        {"stick and hat together",
         {events::PadHat(SDL_HAT_DOWN), events::PadAxis(1, 30000), events::PadHat(SDL_HAT_CENTERED),
          events::PadAxis(1, 0)},
         "Down+ Down-"},
        {"other events pass",
         {events::Key(true, SDLK_z), events::PadButton(true, PadButtons::kA)},
         "pass pass"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Some rows end with a direction still held, such as Down after crossing the centre;
        // without a reset it would leak into the next row.
        gInput.Reset();
        EXPECT_EQ(Expand(c.events), c.expanded);
    }
}

TEST_F(InputTest, AHeldPadDirectionRepeatsForMenusOnly) {
    EXPECT_EQ(Expand({events::PadHat(SDL_HAT_DOWN)}), "Down+");
    // The wait for the first repeat counts from the push just above, so all times below are
    // offsets from this moment.
    const uint32_t start = Clock::Now();
    auto repeatsAt = [&](uint32_t ms) {
        Clock::SetManual(start + ms);
        std::vector<SDL_Event> out;
        gInput.Repeats(Clock::Now(), out);
        return Describe(out);
    };
    // The edges are exact: nothing one millisecond before the delay, a repeat on it, nothing one
    // millisecond later, and the next a full interval after the first.
    EXPECT_EQ(repeatsAt(Input::kRepeatDelayMs - 1), "");
    EXPECT_EQ(repeatsAt(Input::kRepeatDelayMs), "Down*");
    EXPECT_EQ(repeatsAt(Input::kRepeatDelayMs + 1), "");
    EXPECT_EQ(repeatsAt(Input::kRepeatDelayMs + Input::kRepeatIntervalMs), "Down*");
    // A long frame brings one repeat, not a burst.
    EXPECT_EQ(repeatsAt(5000), "Down*");

    std::vector<SDL_Event> out;
    // The later time is passed in directly, so another repeat falls due without moving the clock.
    gInput.Repeats(Clock::Now() + Input::kRepeatIntervalMs, out);
    ASSERT_EQ(out.size(), 1u);
    const InputEvent repeat = InputEvent::Of(out[0]);
    EXPECT_TRUE(repeat.Pressed(A::kMenuDown));
    EXPECT_FALSE(repeat.Has(A::kDown)) << "walking follows what is held, not the repeats";

    Expand({events::PadHat(SDL_HAT_CENTERED)});
    // Far more time has passed than a repeat needs, so the empty result shows that letting go
    // ended them.
    EXPECT_EQ(repeatsAt(10000), "");
}

TEST_F(InputTest, HeldActionsComeFromTheKeyboardOrAPad) {
    EXPECT_FALSE(gInput.Held(A::kRight));
    // The d key is the second key of walking right, so this also shows that Held looks at the
    // alternative and not only at the main key.
    Keyboard::SetDown(SDLK_d, true);
    EXPECT_TRUE(gInput.Held(A::kRight));
    Keyboard::SetDown(SDLK_d, false);
    Expand({events::PadAxis(0, 32767)});
    EXPECT_TRUE(gInput.Held(A::kRight));
    EXPECT_FALSE(gInput.Held(A::kLeft));
    // A pad button passes through Expand unchanged, but it is noted as held on the way.
    Expand({events::PadButton(true, PadButtons::kX)});
    EXPECT_TRUE(gInput.Held(A::kPunch));
    Expand({events::PadButton(false, PadButtons::kX), events::PadAxis(0, 0)});
    EXPECT_FALSE(gInput.Held(A::kPunch));
    EXPECT_FALSE(gInput.Held(A::kRight));
    // A pad pulled out while held: the pads opened again hold nothing.
    Expand({events::PadHat(SDL_HAT_LEFT), events::PadButton(true, PadButtons::kY)});
    // An unplugged pad sends no release events, so directions and buttons must be dropped by hand
    // or the player would walk on forever.
    gInput.LetGoOfPads();
    EXPECT_FALSE(gInput.Held(A::kLeft));
    EXPECT_FALSE(gInput.Held(A::kKick));
    std::vector<SDL_Event> none;
    // Ten seconds is well past the repeat delay; a hat direction still remembered would show up
    // here.
    gInput.Repeats(Clock::Now() + 10000, none);
    EXPECT_TRUE(none.empty());
}

TEST_F(InputTest, HintsNameTheControlOfTheDeviceUsedLast) {
    EXPECT_EQ(gInput.ControlName(A::kPunch), "z");
    // Start has nothing to do with punching: any pad button is enough to switch all hints over to
    // the pad.
    Expand({events::PadButton(true, PadButtons::kStart)});
    EXPECT_EQ(gInput.LastDevice(), InputDevice::kPad);
    EXPECT_EQ(gInput.ControlName(A::kPunch), "X");
    EXPECT_EQ(gInput.ControlName(A::kActivate), "A");
    EXPECT_EQ(gInput.ControlName(A::kBack), "B");
    // A stick resting inside its dead zone is no sign of the pad.
    Expand({events::Key(true, SDLK_z), events::PadAxis(0, 3000)});
    EXPECT_EQ(gInput.LastDevice(), InputDevice::kKeyboard);
    EXPECT_EQ(gInput.ControlName(A::kActivate), "return");
}

}  // namespace
