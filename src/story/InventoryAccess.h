#pragma once

#include <string>

// What the story asks of the player's inventory: whether an item of a given
// name sits in one of the equipment slots or one of the storage slots.
class InventoryAccess {
public:
    virtual ~InventoryAccess() = default;

    virtual bool Equipped(const std::string& itemName) const = 0;
    virtual bool Stored(const std::string& itemName) const = 0;
};
