/*
 * Pushes synthetic mouse and window events through a table of screen and control handlers and
 * checks that no keyboard-driven state moves. StrayEvents builds the events with junk in the
 * fields their type does not define. The test first puts several objects into the state where they
 * wait for a key, then runs the whole event list through each handler in turn. The objects live
 * for the whole test, so what one event changes is still there for the next. The closing
 * expectations cover a few of the handlers; for the others the sanitizer is the check.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "menus/CustomisationScreen.h"
#include "menus/ModsMenu.h"
#include "screens/GameOverScreen.h"
#include "screens/HelpSlides.h"
#include "screens/Hud.h"
#include "screens/Inventory.h"
#include "screens/KeyBindingMenu.h"
#include "screens/MapScreen.h"
#include "screens/OptionsScreen.h"
#include "screens/PauseMenu.h"
#include "screens/ResolutionMenu.h"
#include "screens/SaveBrowser.h"
#include "screens/SlotGroup.h"
#include "story/ConversationScreen.h"
#include "story/DialogBox.h"
#include "story/EventManager.h"
#include "story/Journal.h"
#include "story/People.h"
#include "story/ReplyMenu.h"
#include "ui/SlideShow.h"
#include "ui/Slider.h"
#include "ui/TextInput.h"
#include "ui/UiTest.h"
#include "world/AttackInput.h"
#include "world/Level.h"

namespace {

// Mouse and window events as SDL hands them over: only the fields of the
// event's own type are set, and the rest of the union holds what lay there
// before. Here that is a byte pattern no key code has, where a key event
// keeps its key; a mouse move's relative motion lands in the same place.
std::vector<SDL_Event> StrayEvents() {
    // The type is set after the fill because it lies inside the bytes that memset overwrites.
    auto scribbled = [](Uint8 type) {
        SDL_Event e;
        std::memset(&e, 0xDE, sizeof e);
        e.type = type;
        return e;
    };
    std::vector<SDL_Event> list;
    SDL_Event move = scribbled(SDL_MOUSEMOTION);
    // No button is held, so this is a plain move and not a drag.
    move.motion.state = 0;
    move.motion.x = 300;
    move.motion.y = 200;
    // On a little-endian machine these two 16-bit values read as one 32-bit key are 0x008FFEDE, or
    // 9436894, far above the last SDL key code.
    move.motion.xrel = -290;
    move.motion.yrel = 143;
    list.push_back(move);
    // Three buttons, each pressed and then released, give six of the ten events; SDL 1.2 reports
    // the wheel as a button.
    for (Uint8 button : {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_WHEELUP}) {
        for (Uint8 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event press = scribbled(type);
            press.button.button = button;
            // The state agrees with the type, so a handler may look at either one.
            press.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            press.button.x = 300;
            press.button.y = 200;
            list.push_back(press);
        }
    }
    // This is what SDL sends when a minimised window is restored.
    SDL_Event active = scribbled(SDL_ACTIVEEVENT);
    active.active.gain = 1;
    active.active.state = SDL_APPACTIVE;
    list.push_back(active);
    SDL_Event resize = scribbled(SDL_VIDEORESIZE);
    resize.resize.w = 640;
    resize.resize.h = 360;
    list.push_back(resize);
    // An expose event has no fields but its type, so the rest stays filled with the pattern.
    list.push_back(scribbled(SDL_VIDEOEXPOSE));
    return list;
}

class StrayEventFieldsTest : public UiTest {};

// Every screen and control that takes events, in the state where it reads
// keys, is fed mouse and window events: none may read a key from them. The
// sanitized build stops on the read itself ("not a valid value for type
// 'SDLKey'"); the expectations below catch what such a read would change.
TEST_F(StrayEventFieldsTest, NoScreenReadsAKeyFromAnEventThatIsNoKeyEvent) {
    // The lambdas below capture these objects by reference, so they must be declared before the
    // table and outlive it.
    Button back;
    PauseMenu saveName;
    // In this state keys edit the name of a save; the default PauseMenu below covers the ordinary
    // menu.
    saveName.screen = PauseMenu::kSaveName;
    PauseMenu pauseMenu;
    TextInput input;
    ButtonMenu buttons;
    buttons.keyboard = true;
    Slider slider;
    SlideShow slides;
    DialogBox dialog;
    ReplyMenu replies;
    ConversationScreen talk;
    ConversationScreen talkHelp;
    talkHelp.helpShown = true;
    Journal journal;
    People people;
    Level level;
    // Starts at a known value so that the check at the end notices a change made through the
    // level's handler.
    int32_t mode = 1;
    AttackInput attacks;
    Hud hud;
    SlotGroup slots;
    GameOverScreen gameOver;
    ResolutionMenu resolutions;
    KeyBindingMenu waiting;
    // The menu is now waiting for a key to bind, the state in which a misread key would be stored
    // as a binding.
    waiting.state = KeyBindingMenu::kPrimary;
    waiting.row = 0;
    Inventory inventory;
    Person player;
    MapScreen map;
    CustomisationScreen looks;
    ModsMenu mods;
    EventManager story;
    std::vector<GameCommand> commands;

    // The handlers differ in their parameters, so each is wrapped to take just the event. A new
    // screen needs an object in its key-reading state and a row here.
    const std::vector<std::pair<const char*, std::function<void(const SDL_Event&)>>> screens = {
        {"save name", [&](const SDL_Event& e) { saveName.HandleEvent(e); }},
        {"pause menu", [&](const SDL_Event& e) { pauseMenu.HandleEvent(e); }},
        {"text input", [&](const SDL_Event& e) { input.HandleEvent(e); }},
        {"button menu", [&](const SDL_Event& e) { buttons.HandleEvent(e); }},
        {"slider", [&](const SDL_Event& e) { slider.HandleEvent(e); }},
        {"slide show", [&](const SDL_Event& e) { slides.HandleEvent(e, back); }},
        {"dialog box", [&](const SDL_Event& e) { dialog.HandleEvent(e); }},
        {"replies", [&](const SDL_Event& e) { replies.HandleEvent(e); }},
        {"conversation", [&](const SDL_Event& e) { talk.HandleEvent(e); }},
        {"conversation help", [&](const SDL_Event& e) { talkHelp.HandleEvent(e); }},
        {"journal", [&](const SDL_Event& e) { journal.HandleEvent(e); }},
        {"level", [&](const SDL_Event& e) { level.HandleEvent(people, mode, e); }},
        {"attacks", [&](const SDL_Event& e) { attacks.Record(e); }},
        {"hud", [&](const SDL_Event& e) { hud.HandleEvent(e, true); }},
        {"slots", [&](const SDL_Event& e) { slots.HandleEvent(e); }},
        {"game over", [&](const SDL_Event& e) { gameOver.HandleEvent(e); }},
        {"resolutions", [&](const SDL_Event& e) { resolutions.HandleEvent(e); }},
        {"help", [&](const SDL_Event& e) { gHelpSlides.HandleEvent(e, back); }},
        {"options", [&](const SDL_Event& e) { gOptionsScreen.HandleEvent(e, back); }},
        {"key binding", [&](const SDL_Event& e) { waiting.HandleEvent(e); }},
        {"inventory", [&](const SDL_Event& e) { inventory.HandleEvent(e, player); }},
        {"map", [&](const SDL_Event& e) { map.HandleEvent(e); }},
        {"save browser", [&](const SDL_Event& e) { gSaveBrowser.HandleEvent(e); }},
        {"looks", [&](const SDL_Event& e) { looks.HandleEvent(e); }},
        {"mods", [&](const SDL_Event& e) { mods.HandleEvent(e); }},
        {"story", [&](const SDL_Event& e) { story.HandleEvent(e, nullptr, commands); }},
    };
    // Taken as a copy, since a reference would compare the binding with itself afterwards.
    const KeyBinding upBefore = gKeyBindings.entries[KeyBindings::kUp];
    for (const auto& [name, handle] : screens) {
        SCOPED_TRACE(name);
        for (const SDL_Event& event : StrayEvents()) {
            // The cast makes the trace print a number; a Uint8 would be printed as a character.
            SCOPED_TRACE(static_cast<int>(event.type));
            handle(event);
        }
    }
    // A key taken for Escape or Return could leave the name entry, and any other could add a
    // character to the text.
    EXPECT_EQ(saveName.screen, PauseMenu::kSaveName);
    EXPECT_EQ(saveName.SaveNameText(), "");
    EXPECT_EQ(input.GetText(), "");
    EXPECT_EQ(waiting.state, KeyBindingMenu::kPrimary);
    EXPECT_EQ(gKeyBindings.entries[KeyBindings::kUp].key, upBefore.key);
    EXPECT_EQ(mode, 1);
}

}  // namespace
