// The map layout, then the map opened, looked at and a place chosen.
#include "engine/TextCache.h"
#include "screens/MapScreen.h"
#include "support/Drive.h"
#include "support/FuzzCase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzCase input(data, size, "map.xml");
    gTextCache.LoadFonts("res/fonts/fonts.xml");
    MapScreen map;
    map.Load(input.Path());
    map.Open();
    map.Draw();
    for (SDLKey key : {SDLK_RIGHT, SDLK_DOWN, SDLK_LEFT, SDLK_RETURN}) {
        for (const SDL_Event& e : drive::Presses({key})) map.HandleEvent(e);
        map.Draw();
        map.TakeChoice();
    }
    return 0;
}
