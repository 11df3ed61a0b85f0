/*
 * Turns a move file into a list of Move records. Each move element is read into one Move, and its
 * frame list into frames that hold one pose facing left and one facing right. A broken frame or a
 * missing frame list is reported and reading goes on, so the call fails only when the file does
 * not load or has no root element. The caller's list is emptied first, so a failure leaves it
 * empty.
 */
#include "world/MoveFile.h"

#include "engine/Complaint.h"
#include "engine/XmlFile.h"
#include "engine/XmlReaders.h"

namespace {

// A rectangle child given in full, else false.
bool ReadBox(const XmlNode* pose, const char* name, Rect& box) {
    const XmlNode* node = pose->first_node(name);
    return node != nullptr && LoadRect(box, node);
}

// All three rectangles are required, while the step defaults to 0. On false the pose may be partly
// filled, so the caller has to drop it.
bool ReadPose(const XmlNode* node, FramePose& pose) {
    if (!ReadBox(node, "clip", pose.clip) || !ReadBox(node, "box_v", pose.boxV) ||
        !ReadBox(node, "box_d", pose.boxD)) {
        return false;
    }
    pose.dx = Read<int32_t>(node, "dx", 0, false);
    pose.dy = Read<int32_t>(node, "dy", 0, false);
    return true;
}

// The index counts every child node, skipped ones included, so a report gives the position in the
// file. The stored frames close up: when frame 1 of three is left out, the file's frame 2 ends up
// at position 1.
void ReadFrames(const XmlNode* list, Move& move, const std::string& where) {
    int index = 0;
    for (const XmlNode* node = list->first_node(); node != nullptr;
         node = node->next_sibling(), ++index) {
        if (node->type() != rapidxml::node_element) {
            Complaint(list, "frame-not-element")
                << where << ": frame " << index << " is not an element";
            continue;
        }
        const XmlNode* left = node->first_node("left");
        const XmlNode* right = node->first_node("right");
        MoveFrame frame;
        // Both sides are checked before either is read, because ReadPose follows the pointer it
        // gets. One bad side drops the whole frame.
        if (!NodeValid(left) || !NodeValid(right) || !ReadPose(left, frame.left) ||
            !ReadPose(right, frame.right)) {
            Complaint(node, "frame-incomplete")
                << where << ": frame " << index << " is incomplete and is left out";
            continue;
        }
        move.frames.push_back(frame);
    }
}

Move ReadMove(const XmlNode* node, const std::string& path) {
    Move move;
    move.type = Read<std::string>(node, "type", "");
    move.damage = Read<int32_t>(node, "damage", 0);
    move.effect = Read<std::string>(node, "effect", "", false);
    move.sound = Read<std::string>(node, "sound", "", false);
    move.stun = Read<uint16_t>(node, "stun", Move::kDefaultStun, false);
    move.delay = Read<uint16_t>(node, "delay", 0, false);
    move.attack = Read<bool>(node, "attack", false, false);
    move.windup = Read<uint16_t>(node, "windup", 0, false);
    move.recover = Read<uint16_t>(node, "recover", 0, false);
    move.guard = Read<bool>(node, "guard", false, false);

    if (const XmlNode* img = node->first_node("img")) {
        // The picture counts only with both its path and its offset; with either missing the flag
        // stays false, even if the path was read.
        move.hasEffectImage =
            LoadStr(move.effectImage, "img", img) && LoadXY(move.effectX, move.effectY, img);
    }
    if (const XmlNode* range = node->first_node("range")) {
        const XmlNode* left = range->first_node("left");
        const XmlNode* right = range->first_node("right");
        if (NodeValid(left)) LoadRect(move.rangeLeft, left);
        if (NodeValid(right)) LoadRect(move.rangeRight, right);
        // Set by the range element itself, so a move with only one side given still has a range.
        move.hasRange = true;
    }
    // Without this element both states stay 0. A req of 65535 equals kAnyState and so matches
    // every state.
    if (const XmlNode* state = node->first_node("state")) {
        move.req = Read<uint16_t>(state, "req", 0, false);
        move.res = Read<uint16_t>(state, "res", 0, false);
    }

    const std::string where = path + ": move " + move.type;
    if (const XmlNode* list = node->first_node("framelist")) {
        ReadFrames(list, move, where);
    } else {
        // The move is still added to the list, with no frames.
        Complaint(node, "no-framelist") << where << ": no framelist, the move shows nothing";
    }
    return move;
}

}  // namespace

bool ReadMoveFile(const std::string& path, std::vector<Move>& moves) {
    moves.clear();
    XmlFile file(path);
    if (!file.Loaded()) return false;
    // The root may have any name; the loop only steps over nodes that are not elements, such as a
    // leading comment.
    const XmlNode* root = file.Document().first_node();
    while (root != nullptr && root->type() != rapidxml::node_element) root = root->next_sibling();
    if (root == nullptr) {
        Complaint(path, "no-root") << path << ": no root element";
        return false;
    }
    for (const XmlNode* node = root->first_node("move"); node != nullptr;
         node = node->next_sibling("move")) {
        moves.push_back(ReadMove(node, path));
    }
    // True also for a root without a single move, which leaves the list empty.
    return true;
}
