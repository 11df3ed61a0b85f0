#pragma once

#include "app/GameState.h"

class MainMenu : public GameState {
public:
    MainMenu();
    ~MainMenu() override;
    void HandleEvent(const SDL_Event& event, bool& change, StateId& next) override;
    void Update(bool& change, StateId& next) override;
    void Draw() override;
};
