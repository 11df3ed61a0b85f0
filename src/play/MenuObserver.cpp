/*
 * Translates the menu's current screen into the word that scripts compare with, asking the menu on
 * each call. A screen without a word here is given as its number in text form.
 */
#include "play/MenuObserver.h"

std::optional<std::string> MenuObserver::SubScreen() const {
    switch (menu_.Screen()) {
        case MainMenu::kMain:
            return "main";
        case MainMenu::kOptions:
            return "options";
        case MainMenu::kCredits:
            return "credits";
        case MainMenu::kLoad:
            return "load";
        case MainMenu::kDifficulty:
            return "difficulty";
        case MainMenu::kCustomise:
            return "customise";
        case MainMenu::kMods:
            return "mods";
        case MainMenu::kHelp:
            return "help";
        default:
            return std::to_string(menu_.Screen());
    }
}
