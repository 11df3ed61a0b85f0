// Reading a level file and the per-game lists of a Level; the frame itself
// is in Level.cpp.

#include "engine/AudioPlayer.h"
#include "engine/Complaint.h"
#include "engine/XmlReaders.h"
#include "world/Direction.h"
#include "world/Level.h"
#include "world/MoveFile.h"
#include "world/Overlap.h"

namespace {

int32_t ExitDirection(const std::string& text) {
    return Direction::FromName(text, Direction::kNone);
}

}  // namespace

// Replaces the whole list. A set's position in moveSets_ is its id, not its order in the file.
// Only a file without a readable movelist root gives false: a set whose own move file fails is
// reported, keeps its slot with no moves, and the call still returns true.
bool Level::LoadMoveSets(const std::string& path) {
    moveSets_.clear();
    XmlFile file(path);
    const XmlNode* root = file.Root("movelist");
    if (root == nullptr) {
        if (file.Loaded()) Complaint(path, "no-root") << path << ": no movelist element";
        return false;
    }
    for (const XmlNode* node = root->first_node("set"); node != nullptr;
         node = node->next_sibling("set")) {
        // A set without an id takes the slot after the highest one so far: after ids 0 and 4 the
        // list holds five entries, so the next set becomes 5.
        const auto id = Read<uint16_t>(node, "id", static_cast<uint16_t>(moveSets_.size()), false);
        // Ids may skip or come in any order, so the list grows to reach the id and leaves empty
        // sets in the gaps. A first id of 3 gives four entries, 0 to 2 empty.
        if (id >= moveSets_.size()) moveSets_.resize(static_cast<size_t>(id) + 1);
        // Starting from a fresh set means a repeated id replaces the earlier one whole, without a
        // mix of the two.
        moveSets_[id] = MoveSet{};
        moveSets_[id].path = Read<std::string>(node, "path", "");
        if (!ReadMoveFile(moveSets_[id].path, moveSets_[id].moves)) {
            Complaint(node, "moves-unreadable")
                << path << ": set " << id << ": its moves could not be read";
        }
    }
    return true;
}

bool Level::LoadMovementSets(const std::string& path) {
    return ReadMovementFile(path, movementSets_);
}

// The move and movement sets must be loaded before this, because the sprites are built from them.
// The reset comes before the file is opened, so a failed load leaves an emptied level, not the
// previous one. Once the root is found the result is true, whatever else is missing.
bool Level::Load(const std::string& layout, int32_t mode, const VisibilityTest& variables,
                 int16_t entryX, int16_t entryY) {
    Reset();
    file_ = layout;
    XmlFile file(layout);
    const XmlNode* root = file.Root("level");
    if (root == nullptr) {
        if (file.Loaded()) Complaint(layout, "no-root") << layout << ": no level element";
        return false;
    }
    // Anything missing is reported and keeps the screen-sized defaults.
    width_ = Read<uint16_t>(root, "w", width_);
    height_ = Read<uint16_t>(root, "h", height_);
    // Only the exact text "false" turns the map off; a missing attribute or any other text leaves
    // it on.
    mapFlag_ = Read<std::string>(root, "map", "", false) != "false";
    mapAllowed_ = mapFlag_;
    // Without a margin the player must touch a person to talk, as levels
    // written before it expect.
    talkMargin_ = Read<uint16_t>(root, "talk_margin", 0, false);
    const XmlNode* walk = Child(root, "walk_area");
    Rect walkArea;
    // Read into a local first, so an incomplete rectangle cannot overwrite part of the default
    // walk area.
    if (walk != nullptr && LoadRect(walkArea, walk)) walkArea_ = walkArea;

    if (const XmlNode* layers = Child(root, "layers")) ReadLayers(layers);
    if (const XmlNode* sprites = Child(root, "sprites")) ReadSprites(sprites, entryX, entryY);
    RefreshVisibility(variables);
    if (const XmlNode* areas = Child(root, "nowalk_areas")) {
        ReadAreas(areas, "area", blockedAreas_);
    }
    if (const XmlNode* areas = Child(root, "trig_area")) ReadAreas(areas, "trigger", triggerAreas_);
    if (const XmlNode* exits = Child(root, "exits")) ReadExits(exits);
    if (const XmlNode* music = Child(root, "music")) ReadMusic(music, mode);
    // Looked up directly and not through Child, because a level may leave this element out without
    // a complaint.
    if (const XmlNode* rules = root->first_node("mode")) {
        allowSwitch_ = Read<std::string>(rules, "allow_switch", "true", false) != "false";
    }
    // Has to come last: it tests the player's place against the walk area, the blocked areas and
    // the exits, all of which are read above.
    CheckPlayerStart(root);
    return true;
}

// For elements a level is expected to have: a missing one is reported against its parent and comes
// back as null, so callers skip that section and go on loading.
const XmlNode* Level::Child(const XmlNode* parent, const char* name) const {
    const XmlNode* node = parent->first_node(name);
    if (node == nullptr) {
        Complaint(parent, "element-missing") << file_ << " " << name << ": node not found ";
    }
    return node;
}

void Level::ReadLayers(const XmlNode* node) {
    spriteLayer_ = Read<uint16_t>(node, "obj", 0);
    for (const XmlNode* child = node->first_node("layer"); child != nullptr;
         child = child->next_sibling("layer")) {
        layers_.emplace_back();
        layers_.back().Load(child);
    }
}

void Level::ReadSprites(const XmlNode* node, int16_t entryX, int16_t entryY) {
    for (const XmlNode* child = node->first_node(); child != nullptr;
         child = child->next_sibling()) {
        // Comments and stray text between the elements are nodes too and must not become sprites.
        if (child->type() != rapidxml::node_element) continue;
        // Taken before the sprite is added, so it is the new sprite's own index.
        const auto index = static_cast<uint16_t>(sprites_.size());
        sprites_.emplace_back();
        sprites_.back().Load(child, moveSets_, movementSets_, file_, &Random());
        // The draw order starts out as the order in the file.
        drawOrder_.push_back(index);
        // rapidxml names need not end in a zero, hence the explicit length. With several "player"
        // elements the last one wins.
        if (std::string(child->name(), child->name_size()) == "player") playerIndex_ = index;
    }
    if (playerIndex_ < 0) {
        // Without a "player" the first character is walked by the keys, as
        // older levels expect; without any character there is no player.
        const XmlNode* first = node->first_node();
        while (first != nullptr && first->type() != rapidxml::node_element) {
            first = first->next_sibling();
        }
        Complaint complaint(first != nullptr ? first : node, "no-player");
        complaint << file_ << ": no player element";
        if (!sprites_.empty()) {
            playerIndex_ = 0;
            complaint << ", " << sprites_[0].name << " is the player";
        }
    }
    Sprite* player = Player();
    // An entry point counts only when both values are given: 120 and -1 leaves the player where
    // the file put it, on both axes.
    if (player != nullptr && entryX != -1 && entryY != -1) {
        player->x = entryX;
        player->y = entryY;
    }
}

void Level::ReadAreas(const XmlNode* node, const char* child, std::vector<Rect>& areas) {
    for (const XmlNode* area = node->first_node(child); area != nullptr;
         area = area->next_sibling(child)) {
        Rect rect;
        if (LoadRect(rect, area)) {
            areas.push_back(rect);
        } else {
            // Kept so the indices of later areas stay those of the file.
            Complaint(area, "area-incomplete")
                << file_ << ": " << child << " " << areas.size() << " is incomplete";
            areas.push_back(rect);
        }
    }
}

// An exit needs a rectangle to be kept, since the player could not step into it otherwise. One
// without an entry point is reported but kept, with -1 for both values, so the destination's own
// player position applies.
void Level::ReadExits(const XmlNode* node) {
    for (const XmlNode* child = node->first_node("exit"); child != nullptr;
         child = child->next_sibling("exit")) {
        LevelExit exit;
        exit.destination = Read<std::string>(child, "level", "");
        if (!LoadRect(exit.area, child)) {
            Complaint(child, "exit-no-rectangle")
                << file_ << ": exit to " << exit.destination << " has no rectangle";
            continue;
        }
        exit.direction = ExitDirection(Read<std::string>(child, "dir", "", false));
        const XmlNode* entry = child->first_node("entry");
        if (entry == nullptr) {
            // The checker says more about this itself, with the level it leads to.
            Complaint(child, "exit-no-entry")
                << file_ << " exit to " << exit.destination << ": node not found ";
        } else {
            exit.entryX = Read<int16_t>(entry, "x", -1);
            exit.entryY = Read<int16_t>(entry, "y", -1);
        }
        exits_.push_back(exit);
    }
}

// The present tracks serve as defaults, so an element that names only one of the two changes only
// that one.
void Level::ReadMusic(const XmlNode* node, int32_t mode) {
    peaceMusic_ = Read<std::string>(node, "peace", peaceMusic_);
    fightMusic_ = Read<std::string>(node, "fight", fightMusic_);
    // Levels that share a pair keep it playing across the change.
    if (gAudioPlayer.LoadMusic(peaceMusic_, fightMusic_)) gAudioPlayer.FadeInMusic(mode);
}

// Only reports a bad start and never moves the player. It also runs after an entry point was
// applied, so a bad entry from another level's exit shows up here as well.
void Level::CheckPlayerStart(const XmlNode* root) {
    const Sprite* player = Player();
    if (player == nullptr) return;
    const Rect box = player->WalkingBox();
    // The walking box has to lie inside the walk area, and touching one blocked area is enough to
    // count as stuck.
    bool stuck = !Inside(box, walkArea_);
    for (const Rect& area : blockedAreas_) stuck = stuck || Overlaps(box, area);
    if (stuck) {
        const XmlNode* sprites = root->first_node("sprites");
        // Picks the closest element to pin the report on: the player, else the first node under
        // sprites, else the level itself.
        const XmlNode* element = sprites != nullptr ? sprites->first_node("player") : nullptr;
        if (element == nullptr && sprites != nullptr) element = sprites->first_node();
        Complaint(element != nullptr ? element : root, "player-stuck")
            << file_ << ": the player starts where it cannot walk";
    }
    // Arriving inside an exit must not send the player straight on: the exit
    // works once the player has stepped out of it.
    if (ExitAt() != nullptr) {
        exitHold_ = true;
        mapExitHold_ = true;
    }
}
