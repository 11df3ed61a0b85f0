#include "menus/MainMenu.h"

#include "app/ResourcePaths.h"
#include "engine/ImageCache.h"
#include "engine/MousePosition.h"

MainMenu::MainMenu() {}
MainMenu::~MainMenu() {}

void MainMenu::HandleEvent(const SDL_Event& event, bool& change, StateId& next) {
    TrackMouse(event);
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) {
        change = true;
        next = kStateQuit;
    }
}

void MainMenu::Update(bool&, StateId&) {}

void MainMenu::Draw() {
    gImageCache.GetImage(gResourcePaths.bgMain).Draw(0, 0);
    gImageCache.DrawMouse();
}
