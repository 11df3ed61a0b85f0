/*
 * Answers a script's questions about a running game by asking the game afresh on each call and
 * keeping no copy. An empty optional means that the question has no answer now, which is different
 * from an answer of false or zero.
 */
#include "play/GameInspection.h"

std::optional<std::string> GameInspection::SubScreen() const {
    switch (game_.Screen()) {
        case Game::kPlay:
            return "play";
        case Game::kMap:
            return "map";
        case Game::kPause:
            return "pause";
        case Game::kJournal:
            return "journal";
        case Game::kInventory:
            return "inventory";
        case Game::kGameOver:
            return "game_over";
        case Game::kLoadBrowser:
            return "load";
        default:
            // A screen without a word here is still told apart, by its number as text.
            return std::to_string(game_.Screen());
    }
}

std::optional<std::string> GameInspection::Level() const {
    // Ready is asked first, so the level name is not read before the game is ready.
    if (!game_.Ready() || game_.CurrentLevel().empty()) return std::nullopt;
    return game_.CurrentLevel();
}

std::optional<InspectedPoint> GameInspection::PlayerPosition() const {
    int16_t x = 0, y = 0;
    if (!game_.Ready() || !game_.PlayerPosition(x, y)) return std::nullopt;
    return InspectedPoint{x, y};
}

std::optional<int32_t> GameInspection::Mode() const { return game_.Mode(); }

std::optional<bool> GameInspection::Variable(const std::string& name) const {
    return game_.Variables().IsSet(name);
}

std::optional<int32_t> GameInspection::Person(const std::string& name, PersonField field) const {
    // The const lookup never adds the person it looks for.
    const People& people = game_.GetPeople();
    // The leading :: is needed because inside this class Person names the method, which hides the
    // type.
    const ::Person* person = people.Find(name);
    if (person == nullptr) return std::nullopt;
    switch (field) {
        case PersonField::kOpinion:
            return person->opinion.number;
        case PersonField::kType:
            return person->type;
        case PersonField::kState:
            return person->state;
        case PersonField::kHealth:
            return person->StatNumber(kHealth, kCurrent);
    }
    // Reached only when the field is none of the enumerators above.
    return std::nullopt;
}
