#pragma once

#include <optional>
#include <string>

#include "game/Game.h"
#include "game/Inspectable.h"

// Reads a running game for scripted play through its read-only views: the
// sub-screen, the level, the player, the mode, story variables and people.
// The journal and the inventory answer once the game has them.
class GameInspection : public Inspectable {
public:
    explicit GameInspection(Game& game) : game_(game) {}

    std::optional<std::string> SubScreen() const override;
    std::optional<std::string> Level() const override;
    std::optional<InspectedPoint> PlayerPosition() const override;
    std::optional<int32_t> Mode() const override;
    std::optional<bool> Variable(const std::string& name) const override;
    std::optional<int32_t> Person(const std::string& name, PersonField field) const override;

private:
    // Only ever read: the game hands out its story through non-const views.
    Game& game_;
};
