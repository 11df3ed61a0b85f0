// Every layout kind, the same input read as each: the main menu with the
// screens it shares with the pause menu, the heads-up display, the dialog
// box with its speaker and replies, the conversation screen, the journal and
// the inventory. Each is drawn and pressed once it has loaded.
#include "core/GameState.h"
#include "core/ResourcePaths.h"
#include "engine/TextCache.h"
#include "menus/MainMenu.h"
#include "screens/Hud.h"
#include "screens/Inventory.h"
#include "story/EventManager.h"
#include "story/Journal.h"
#include "story/Person.h"
#include "support/Drive.h"
#include "support/FuzzCase.h"

namespace {

void MainMenuScreens(const std::string& path) {
    gResourcePaths.mainMenuLayout = path;
    MainMenu menu;
    bool change = false;
    StateId next = kStateNone;
    menu.Update(change, next);
    menu.Draw();
    // Down to each button in turn, into its screen, a look, and back out.
    for (int button = 0; button < 8; ++button) {
        for (const SDL_Event& e : drive::Presses({SDLK_DOWN, SDLK_RETURN})) {
            menu.HandleEvent(e, change, next);
        }
        menu.Update(change, next);
        menu.Draw();
        for (const SDL_Event& e : drive::Presses({SDLK_ESCAPE})) menu.HandleEvent(e, change, next);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzCase input(data, size, "layout.xml");
    gTextCache.LoadFonts("res/fonts/fonts.xml");
    gResourcePaths.saveDir = FuzzCase::Folder() + "saves/";
    MainMenuScreens(input.Path());

    Hud hud;
    hud.Load(input.Path());
    hud.Draw(true, 50, true);
    for (const SDL_Event& e : drive::Presses({SDLK_ESCAPE})) hud.HandleEvent(e, true);

    Journal journal;
    journal.Load(input.Path());
    journal.AddEntry("The toll bridge", "Paid Aldous two coppers to cross.");
    journal.AddEntry("", "");
    journal.Draw();
    for (const SDL_Event& e : drive::Presses({SDLK_DOWN, SDLK_RIGHT})) journal.HandleEvent(e);
    journal.Draw();

    Inventory inventory;
    inventory.Load(input.Path());
    Person player;
    inventory.Open();
    inventory.Draw(player);
    for (const SDL_Event& e : drive::Presses({SDLK_DOWN, SDLK_RETURN})) {
        inventory.HandleEvent(e, player);
    }
    inventory.Draw(player);

    EventManager story;
    story.Load("", input.Path(), "", input.Path(), "res/events/sentences.xml");
    // The keeper's greeting and reply, and his talk once the toll is paid.
    for (const char* file : {"keeper", "talk_keeper"}) {
        std::vector<Event> events;
        LoadEventFile(std::string("res/events/") + file + ".xml", events);
        story.AddEvents(file, std::move(events));
    }
    story.Variables().Set("toll_paid");
    std::vector<GameCommand> commands;
    for (int round = 0; round < 4; ++round) {
        UpdateContext context{"Aldous", "bridge", &journal, &inventory, commands, -1, nullptr};
        story.Update(context);
        story.Draw();
        for (const SDL_Event& e : drive::Presses({SDLK_DOWN, SDLK_RETURN})) {
            story.HandleEvent(e, &journal, commands);
        }
        story.Draw();
    }
    return 0;
}
