#pragma once

#include <cstdint>
#include <string>

// A request of the narrative to the game it runs in, carried out right after
// the narrative's update or event handling that produced it.
struct GameCommand {
    enum Type : int32_t {
        kChangeLevel = 1,  // name: level id or "Map"; x, y: entry position
        kMoveSprite = 2,   // name: sprite; x: movement set
        kHealth = 3,       // name: person; x: 0 restore a part, 1 fill, -1 kill
        kGiveItem = 4,     // name: item id
        kSave = 5,         // an autosave
        kVariables = 6,    // story variables changed: refresh sprite visibility
        kMode = 7,         // name "fight" or anything else for talk
        kQuit = 8,         // back to the main menu
    };

    int32_t type = 0;
    std::string name;
    int16_t x = -1;
    int16_t y = -1;
};
