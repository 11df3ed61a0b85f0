/*
 * Turns the "set" elements of a movement file into a table of routes indexed by id, with each
 * "walk" child becoming one step. The table is emptied before the file is opened, so a failed read
 * leaves no routes behind.
 */
#include "world/MovementPath.h"

#include "engine/Complaint.h"
#include "engine/XmlReaders.h"

namespace {

int32_t StepDirection(const std::string& text) {
    return Direction::FromName(text, Direction::kLeft);
}

}  // namespace

bool ReadMovementFile(const std::string& path, std::vector<MovementPath>& sets) {
    sets.clear();
    XmlFile file(path);
    const XmlNode* root = file.Root("movement");
    if (root == nullptr) {
        // Reported only for a document that loaded but has a different root.
        if (file.Loaded()) Complaint(path, "no-root") << path << ": no movement element";
        return false;
    }
    for (const XmlNode* node = root->first_node("set"); node != nullptr;
         node = node->next_sibling("set")) {
        const auto id = Read<uint16_t>(node, "id", static_cast<uint16_t>(sets.size()), false);
        // Ids may skip numbers: id 5 after two sets grows the table to six, leaving 2 to 4 as
        // paths without steps. A set without an id goes at the end.
        if (id >= sets.size()) sets.resize(static_cast<size_t>(id) + 1);
        MovementPath& set = sets[id];
        // A repeated id replaces the earlier route instead of adding to its steps.
        set = MovementPath{};
        set.repeat = Read<bool>(node, "repeat", false);
        set.leave = Read<bool>(node, "leave", false, false);
        for (const XmlNode* walk = node->first_node("walk"); walk != nullptr;
             walk = walk->next_sibling("walk")) {
            PathStep step;
            const std::string dir = Read<std::string>(walk, "dir", "");
            step.direction = StepDirection(dir);
            // Any other word walks left, which is surely not what was meant.
            if (FindAttr("dir", walk, false) != nullptr && dir != "left" &&
                StepDirection(dir) == Direction::kLeft) {
                Complaint(walk, "walk-direction")
                    << path << ": walk dir \"" << dir
                    << "\" is not up, down, left or right; walking left";
            }
            step.count = Read<uint16_t>(walk, "steps", 0);
            set.steps.push_back(step);
        }
    }
    return true;
}
