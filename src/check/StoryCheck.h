#pragma once

#include <map>
#include <string>
#include <vector>

#include "check/CheckedPack.h"

// Checks the loaded story against the rest of the pack: that each event's
// "next" ids, replies and branches line up, that the items, levels and
// movement paths its effects name exist, that the people its triggers and
// effects name are in a people file (a warning: the game makes up anyone it
// does not know), and that every story variable tested is set somewhere (a
// warning too).
class StoryCheck {
public:
    explicit StoryCheck(CheckedPack& pack) : pack_(pack) {}
    void Run();

private:
    // Where each event of each sequence stands, as the event list feeds them.
    void PlaceEvents();
    void CheckEvent(const std::string& sequence, size_t place, const Event& event);
    // Silent and pop-up events without triggers that lead to each other.
    void CheckCycle(const std::string& name, const EventSequence& sequence,
                    const std::vector<XmlPlace>& places);
    void CheckShape(const std::string& sequence, size_t place, const Event& event,
                    const XmlPlace& where);
    void CheckEffect(const Effect& effect, const XmlPlace& where);
    void CheckTrigger(const Trigger& trigger, const XmlPlace& where);
    void CheckPerson(const std::string& name, const XmlPlace& where);
    void CheckItems();
    void CheckVariables();

    CheckedPack& pack_;
    std::map<std::string, std::vector<XmlPlace>> eventPlaces_;
};
