#pragma once

#include <string>

#include "world/TalkTest.h"

class EventManager;
class InventoryAccess;

// Lets the level ask the story whether addressing someone would start an
// event: one waiting for that person whose other triggers hold as the world
// stands now. Holds references, so it always sees the current level, the
// trigger area and the inventory.
class StoryTalkTest : public TalkTest {
public:
    StoryTalkTest(EventManager& story, const InventoryAccess* inventory,
                  const std::string& location, const int& area)
        : story_(story), inventory_(inventory), location_(location), area_(area) {}
    bool WouldAnswer(const std::string& name) override;

private:
    EventManager& story_;
    const InventoryAccess* inventory_;
    const std::string& location_;
    const int& area_;
};
