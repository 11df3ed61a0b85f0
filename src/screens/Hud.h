#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

#include "engine/Color.h"
#include "engine/XmlFile.h"
#include "screens/GameOverScreen.h"
#include "screens/PauseMenu.h"
#include "ui/Button.h"
#include "ui/ImageElement.h"

// Who the player is fighting, for the bar over the fight.
struct HudFoe {
    std::string name;
    int32_t health = 0;
    int32_t full = 0;
};

// The heads-up display over a level: the tray of map, journal, options and
// inventory buttons, the threat indicator, the player's health and the
// markers of a new item or objective. It also holds the two menus that take
// the screen over during a game, pause and game over, since one layout file
// describes them all.
class Hud {
public:
    // What the player asked for.
    static constexpr int32_t kNothing = 0, kJournal = 1, kMap = 2, kPause = 3, kInventory = 4;

    // Reads the layout file; missing parts are reported and stay hidden and inert.
    void Load(const std::string& path);
    // `foe`, when given, shows the opponent's name and health.
    void Draw(bool threat, int32_t health, bool mapAllowed, const HudFoe* foe = nullptr) const;
    // The player's health alone, for a menu over the level that leaves its
    // corner free: a player deciding whether to save or go on sees it.
    void DrawHealth(int32_t health) const;
    // Keyboard shortcuts act on the release of a key whose press came here
    // too, so a key let go after closing another screen opens nothing.
    int32_t HandleEvent(const SDL_Event& event, bool mapAllowed);

    Button mapButton;
    Button journalButton;
    Button optionsButton;
    Button inventoryButton;
    // The threat indicator: one picture while nobody threatens the player,
    // another under a threat.
    std::string talkImage;
    std::string fightImage;
    int16_t modeX = 0;
    int16_t modeY = 0;
    int16_t healthX = 0;
    int16_t healthY = 0;
    uint16_t healthFont = 0;
    Color healthColor;
    ImageElement healthBackground;
    // Only a layout that places the health number shows it.
    bool healthShown = false;
    // The opponent bar: `foeFill` cut to the share of health left in a
    // foeW by foeH box at (foeX, foeY), over `foeBack` centred on the box,
    // with the name centred above at foeTextY. Only a layout with "foe".
    bool foeShown = false;
    int16_t foeX = 0, foeY = 0, foeTextY = 0;
    uint16_t foeW = 0, foeH = 0, foeFont = 0;
    std::string foeBack, foeFill;
    Color foeColor{255, 255, 255, 0};
    ImageElement itemMarker;
    ImageElement objectiveMarker;
    bool keyPressed = false;
    PauseMenu pauseMenu;
    GameOverScreen gameOver;
    // Leaves the load screen opened from the game-over screen.
    Button gameOverBackButton;

private:
    void LoadTray(const XmlNode* tray);
    void DrawPadHints(bool mapAllowed) const;
    void DrawFoe(const HudFoe& foe) const;
};
