#pragma once

#include <optional>
#include <string>

#include "game/Observable.h"
#include "menus/MainMenu.h"

// Reads the main menu for scripted play: which of its screens is on show.
class MenuObserver : public Observable {
public:
    explicit MenuObserver(const MainMenu& menu) : menu_(menu) {}

    std::optional<std::string> SubScreen() const override;

private:
    const MainMenu& menu_;
};
