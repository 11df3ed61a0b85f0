/*
 * Sets a character up from its level element, walks it along a fixed route and picks the sheet
 * frame to draw. Load comes first, since animation and collision boxes depend on the frame and
 * sheet sizes it stores. FollowPath sets the velocity and moves the figure, WalkAnimate turns that
 * velocity into a facing and a sheet row, and Draw shows the resulting clip. Velocity, facing and
 * clip are the state these steps share.
 */
#include "world/Sprite.h"

#include <cstdlib>

#include "engine/Complaint.h"
#include "engine/ImageCache.h"
#include "engine/XmlReaders.h"

namespace {

// How a report names the sprite: "<file>: sprite <name>".
std::string Where(const std::string& file, const std::string& name) {
    return (file.empty() ? std::string() : file + ": ") + "sprite " + name;
}

}  // namespace

void Sprite::Load(const XmlNode* node, const std::vector<MoveSet>& moveSets,
                  const std::vector<MovementPath>& movementSets, const std::string& file,
                  RandomSource* random) {
    name = Read<std::string>(node, "name", name);
    x = Read<int16_t>(node, "x", x);
    y = Read<int16_t>(node, "y", y);
    frameWidth = Read<uint16_t>(node, "w", frameWidth);
    frameHeight = Read<uint16_t>(node, "h", frameHeight);
    image = Read<std::string>(node, "img", image);
    // Until a box is read below, the whole first frame is both the picture and the vulnerable
    // area.
    clip = Rect{0, 0, frameWidth, frameHeight};
    boxV = clip;
    const Texture& sheet = gImageCache.GetImage(image);
    imageWidth = static_cast<int16_t>(sheet.w);
    imageHeight = static_cast<int16_t>(sheet.h);

    // Without move sets loaded the sprite simply has no moves; a set named
    // outright that does not exist is a content error.
    const auto moveSet = Read<uint16_t>(node, "moveset", 0, false);
    // A sprite that names no set gets set 0 when one is loaded. The copy gives it its own position
    // in a move.
    if (moveSet < moveSets.size()) {
        moves = moveSets[moveSet];
    } else if (FindAttr("moveset", node, false) != nullptr) {
        Complaint(node, "moveset-out-of-range")
            << Where(file, name) << ": moveset " << moveSet << " out of range (" << moveSets.size()
            << " loaded)";
    }
    // These are indices into this sprite's own moves, so they must be rebuilt whenever its move
    // set is replaced.
    attacks.clear();
    for (size_t i = 0; i < moves.moves.size(); ++i) {
        if (moves.moves[i].attack) attacks.push_back(static_cast<uint16_t>(i));
    }

    SystemRandom standard;
    // The remainder gives 0 to 3; a draw of 7 gives 3.
    personality = static_cast<int32_t>((random != nullptr ? random : &standard)->Next() % 4);
    if (FindAttr("dir", node, false) != nullptr) {
        facing =
            Read<std::string>(node, "dir", "") == "right" ? Direction::kRight : Direction::kLeft;
    }

    const XmlNode* box = node != nullptr ? node->first_node("box_v") : nullptr;
    if (box != nullptr) {
        LoadRect(baseBox, box);
        // Derived from the walking box, so that has to be read first.
        boxV = StandingBody();
    } else {
        baseBox = clip;
    }

    // A standing damage box: how a thorn hedge or a brazier hurts whoever
    // walks into it without ever playing a move.
    // Its "damage", "effect" and "sound" are those of a move's hit.
    if (const XmlNode* damage = node != nullptr ? node->first_node("box_d") : nullptr) {
        hasHazard = LoadRect(boxD, damage);
        hazard.damage = Read<int32_t>(damage, "damage", 0, false);
        hazard.effect = Read<std::string>(damage, "effect", "hit", false);
        hazard.sound = Read<std::string>(damage, "sound", "", false);
    }

    talkMargin = Read<int16_t>(node, "talk_margin", talkMargin, false);
    talks = Read<std::string>(node, "talks", "true", false) != "false";

    // The starting place counts as settled, so a blocked first step returns the figure here and
    // not to 0, 0.
    settledX = x;
    settledY = y;
    conditions = ReadSpriteConditions(node != nullptr ? node->first_node("visible") : nullptr);

    // Unlike the move set, a route is taken only when named; set 0 is no default.
    if (FindAttr("movement", node, false) != nullptr) {
        const auto set = Read<uint16_t>(node, "movement", 0);
        if (set < movementSets.size()) {
            SetPath(movementSets[set]);
        } else {
            Complaint(node, "movement-out-of-range")
                << Where(file, name) << ": movement " << set << " out of range ("
                << movementSets.size() << " loaded)";
        }
    }
}

void Sprite::Draw(int ox, int oy) const {
    const auto at = [&](const std::string& sheet) {
        gImageCache.GetImage(sheet).Draw(static_cast<float>(x + ox), static_cast<float>(y + oy),
                                         &clip);
    };
    at(image);
    // Later entries cover earlier ones.
    for (const std::string& sheet : worn) at(sheet);
}

void Sprite::DrawEffect(int ox, int oy) const {
    if (effectShown) {
        gImageCache.GetImage(effectImage)
            .Draw(static_cast<float>(x + effectX + ox), static_cast<float>(y + effectY + oy));
    }
}

// With 32-pixel frames on a 100-pixel sheet the columns start at 0, 32 and 64; from 64 the next
// frame would end at 128, so it wraps to 0.
void Sprite::ColumnStep() {
    // Only whole frames: a sheet whose width is not a multiple of the frame
    // wraps before its ragged end.
    if (clip.x + 2 * frameWidth <= imageWidth) {
        clip.x = static_cast<int16_t>(clip.x + frameWidth);
    } else {
        clip.x = 0;
    }
}

void Sprite::WalkAnimate(bool fightRows) {
    clip.w = frameWidth;
    clip.h = frameHeight;
    effectShown = false;
    // Purely vertical movement leaves the facing as it was.
    if (dx > 0) facing = Direction::kRight;
    if (dx < 0) facing = Direction::kLeft;

    int row = 0;
    if (dx != 0 || dy != 0) {
        switch (facing) {
            case Direction::kRight:
                row = 0;
                break;
            case Direction::kLeft:
                row = 1;
                break;
            case Direction::kUp:
                row = 2;
                break;
            default:
                row = 3;
                break;
        }
    } else {
        // Standing shares its rows with walking up and down, and its columns keep cycling too.
        row = facing == Direction::kRight ? 2 : 3;
    }
    ColumnStep();
    if (fightRows) row += 4;
    // Walking left in a fight gives row 1 + 4 = 5, which with 64-pixel frames starts at y 320.
    clip.y = static_cast<int16_t>(row * frameHeight);
}

// One axis is always zeroed, so routes never run diagonally. An unknown direction goes left.
void Sprite::Head(int32_t direction, int32_t speed) {
    const auto s = static_cast<int16_t>(speed);
    switch (direction) {
        case Direction::kDown:
            dx = 0, dy = s;
            break;
        case Direction::kUp:
            dx = 0, dy = static_cast<int16_t>(-s);
            break;
        case Direction::kRight:
            dx = s, dy = 0;
            break;
        default:
            dx = static_cast<int16_t>(-s), dy = 0;
            break;
    }
}

// A step of count 2 at speed 3 moves 6 pixels in two ticks, and the third tick turns to the next
// step. A step with count 0 moves nothing and uses only the turning tick.
void Sprite::FollowPath(int32_t speed) {
    if (!followingPath) return;
    const size_t count = path.steps.size();
    if (path.index < count && path.done < path.steps[path.index].count) {
        // Needed for the first step and after a repeat, where no turning tick has set the
        // velocity. The speed is fixed here for the whole step, so a change applies from the next
        // one.
        if (path.done == 0) Head(path.steps[path.index].direction, speed);
        x = static_cast<int16_t>(x + dx);
        y = static_cast<int16_t>(y + dy);
        ++path.done;
        return;
    }
    // The tick between two steps turns the character without moving it.
    ++path.index;
    path.done = 0;
    if (path.index < count) {
        Head(path.steps[path.index].direction, speed);
        return;
    }
    // A path without steps has nothing to repeat: it ends like any other.
    if (path.repeat && count > 0) {
        // The ticks spent are already 0, so the next call heads along the first step again.
        path.index = 0;
        return;
    }
    // With no velocity left, WalkAnimate picks a standing row.
    dx = 0;
    dy = 0;
    followingPath = false;
    // Walked off: whatever the story says of them now holds.
    if (path.leave) {
        left = true;
        visible = false;
    }
}

// The copy carries its own progress, so characters sharing a route advance independently. An empty
// route ends on the first FollowPath call.
void Sprite::SetPath(const MovementPath& set) {
    path = set;
    followingPath = true;
}

Rect Sprite::WalkingBox() const {
    return Rect{static_cast<int16_t>(x + baseBox.x), static_cast<int16_t>(y + baseBox.y), baseBox.w,
                baseBox.h};
}

// Kept in int, so a lane past 32767 does not wrap.
int Sprite::Bottom() const { return y + baseBox.y + baseBox.h; }
