#pragma once

#include <string>

// What the story writes into the player's journal: an entry added to the
// quest of the given title, the quest being created when it is new.
class JournalAccess {
public:
    virtual ~JournalAccess() = default;

    virtual void AddEntry(const std::string& quest, const std::string& text) = 0;
};
