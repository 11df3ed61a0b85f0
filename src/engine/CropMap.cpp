/*
 * Reads the list of pieces stored beside a picture and turns one draw of the whole picture into a
 * quad for each piece it overlaps. The loader checks a piece against both the whole picture and
 * the file before keeping it, and one bad piece discards the entire map. Drawing relies on those
 * checks and only intersects and shifts rectangles.
 */
#include "engine/CropMap.h"

#include <algorithm>
#include <cstdint>

#include "engine/Complaint.h"
#include "engine/FileProblem.h"
#include "engine/GraphicsDevice.h"
#include "engine/PlayerContent.h"
#include "engine/XmlReaders.h"

std::string CropMap::PathFor(const std::string& picturePath) {
    const size_t dot = picturePath.rfind('.');
    const size_t slash = picturePath.find_last_of('/');
    // A dot counts only after the last slash: "a.b/c" has its dot in the folder's name, so it
    // gives "a.b/c.crop.xml".
    const bool extension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (extension ? picturePath.substr(0, dot) : picturePath) + ".crop.xml";
}

std::shared_ptr<const CropMap> CropMap::For(const std::string& picturePath, int fileW, int fileH) {
    const std::string path = PathFor(picturePath);
    // Most pictures are stored whole and have no map.
    if (!FileProblem(ContentFile(path)).empty()) return nullptr;
    XmlFile file(path);
    const XmlNode* root = file.Root("crop");
    if (root == nullptr) return nullptr;
    auto map = std::make_shared<CropMap>();
    map->fileW_ = fileW;
    map->fileH_ = fileH;
    if (!LoadNum(map->w_, "w", root) || !LoadNum(map->h_, "h", root)) return nullptr;
    // 0x7fff is the largest int16_t, so any column or row of an accepted picture can be a signed
    // 16-bit corner.
    if (map->w_ <= 0 || map->h_ <= 0 || map->w_ > 0x7fff || map->h_ > 0x7fff) {
        Complaint(root, "crop-size") << path << ": a picture of " << map->w_ << " by " << map->h_
                                     << " cannot be drawn; " << picturePath << " draws whole";
        return nullptr;
    }
    for (const XmlNode* node = root->first_node("piece"); node != nullptr;
         node = node->next_sibling("piece")) {
        Piece piece;
        if (!LoadNum(piece.x, "x", node) || !LoadNum(piece.y, "y", node) ||
            !LoadNum(piece.w, "w", node) || !LoadNum(piece.h, "h", node) ||
            !LoadNum(piece.atX, "at_x", node) || !LoadNum(piece.atY, "at_y", node)) {
            return nullptr;
        }
        // Sums in 64 bits: a map may give any number.
        const auto fits = [](int at, int size, int limit) {
            // A piece may end exactly on the limit: at 90 with size 10 fits in 100, size 11 does
            // not.
            return at >= 0 && size > 0 && int64_t{at} + size <= limit;
        };
        const bool inPicture = fits(piece.x, piece.w, map->w_) && fits(piece.y, piece.h, map->h_);
        const bool inFile = fits(piece.atX, piece.w, fileW) && fits(piece.atY, piece.h, fileH);
        if (!inPicture || !inFile) {
            // When a piece lies outside both, the picture is the one named.
            Complaint(node, "crop-piece")
                << path << ": piece " << piece.x << "," << piece.y << " " << piece.w << "x"
                << piece.h << " at " << piece.atX << "," << piece.atY << " lies outside "
                << (inPicture ? "the file (" : "the picture (") << (inPicture ? fileW : map->w_)
                << "x" << (inPicture ? fileH : map->h_) << "); " << picturePath << " draws whole";
            return nullptr;
        }
        map->pieces_.push_back(piece);
    }
    return map;
}

void CropMap::Draw(GraphicsDevice& device, uint32_t id, float x, float y, const Rect* clip) const {
    const int cx = clip != nullptr ? clip->x : 0, cy = clip != nullptr ? clip->y : 0;
    const int cw = clip != nullptr ? clip->w : w_, ch = clip != nullptr ? clip->h : h_;
    for (const Piece& piece : pieces_) {
        // Overlap in whole-picture coordinates. With a clip at x 120, 60 wide, and a piece at x
        // 100, 50 wide, held at 10 in the file, left is 120 and right is 150: the quad shows 30
        // texels from file column 30.
        const int left = std::max(cx, piece.x), top = std::max(cy, piece.y);
        const int right = std::min(cx + cw, piece.x + piece.w);
        const int bottom = std::min(cy + ch, piece.y + piece.h);
        // Must come before the casts below: a negative width would wrap to a large uint16_t.
        if (left >= right || top >= bottom) continue;
        const Rect part{static_cast<int16_t>(piece.atX + left - piece.x),
                        static_cast<int16_t>(piece.atY + top - piece.y),
                        static_cast<uint16_t>(right - left), static_cast<uint16_t>(bottom - top)};
        // The offset keeps the gap before a piece: a clip from 80 meeting a piece at 100 draws 20
        // to the right of x. The size passed is the file's, because the part is counted in the
        // file's texels.
        device.DrawQuad(id, &part, x + static_cast<float>(left - cx),
                        y + static_cast<float>(top - cy), static_cast<float>(fileW_),
                        static_cast<float>(fileH_));
    }
}
