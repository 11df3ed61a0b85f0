#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "story/Event.h"

// One named thread of the story: its events in the order read, and which of
// them may start next.
struct EventSequence {
    std::vector<Event> events;
    // An event of this sequence has started and not finished.
    bool active = false;
    // Places of the events that may start next, first preferred.
    std::vector<uint32_t> candidates{0};
    // The running, or last started, event.
    uint32_t current = 0;
    // The player walked away from this person's question or talk: the
    // sequence takes it up again only when they are spoken to.
    std::string waitsFor;
};
