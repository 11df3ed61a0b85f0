#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Rect.h"
#include "engine/XmlFile.h"
#include "screens/HerePlacement.h"
#include "ui/ButtonMenu.h"
#include "ui/LabelList.h"

// A place on the map: the level it leads to and the picture shown while
// the pointer is on its button.
struct MapLocation {
    int16_t x = 0;
    int16_t y = 0;
    std::string id;
    std::string img;
};

// "You are here": a picture (the player's own face, so it shows the look
// the player chose) fitted into w by h at (x, y) from the pin's corner,
// and a line of text centred at (text_x, text_y) from the same corner.
// With `within` (the map sheet) the two go together beside the pin instead,
// on a side where they stay on the sheet and cover no pin, no place's name
// and none of the `keepClear` pictures painted on the sheet.
struct MapHere {
    std::string img;
    int16_t x = 0, y = 0;
    uint16_t w = 0, h = 0;
    std::string text;
    int16_t textX = 0, textY = 0;
    uint16_t font = 0;
    Color color{255, 255, 255, 0};
    std::optional<Rect> within;
    std::vector<Rect> keepClear;
};

// The town map, a button per place. Choosing a place shows a loading notice
// for one frame, so the player sees it while the level loads, and then the
// game travels there.
class MapScreen {
public:
    // Reads the layout: root "map". A place without its "info" is left out,
    // so every button keeps its own place.
    void Load(const std::string& path);
    // True when the player closes the map: the release of Map or Back after
    // their press, so the press that opened the map does not close it.
    bool HandleEvent(const SDL_Event& event);
    void Draw();
    // The chosen level once its notice has been drawn; at most once.
    std::optional<std::string> TakeChoice();
    // Where the mark of the pin at `index` goes: its face and its label.
    HerePlacement PlaceHere(size_t index) const;
    // The map opens with nothing chosen and the place under the pointer lit,
    // marking `here` (a level id) as where the player is.
    void Open(const std::string& here = "");

    ButtonMenu places;
    std::vector<MapLocation> locations;
    std::string background;
    // The words written over the background: its title and headings.
    LabelList headings;
    int16_t noticeX = 0;
    int16_t noticeY = 0;
    uint16_t noticeFont = 0;
    Color noticeColor{255, 255, 255, 0};
    std::string noticeText;

    std::optional<MapHere> here;
    std::string hereId;

    std::string chosenId;
    bool chosen = false;
    bool noticeShown = false;
    bool closeKeyDown = false;
};
