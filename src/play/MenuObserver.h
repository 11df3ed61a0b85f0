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
    std::optional<int32_t> Difficulty() const override { return menu_.Difficulty(); }

private:
    const MainMenu& menu_;
};
