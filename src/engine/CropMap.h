#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Rect.h"

class GraphicsDevice;

// Where the pieces of a picture stored cropped lie in its file. The tools
// cut a sprite sheet's frames to what they show and pack them, so its file
// holds a fraction of the texels; level and move files still count in the
// whole picture's coordinates, and every draw is turned into draws of the
// pieces it touches. What no piece covers is transparent. Read from
// NAME.crop.xml beside NAME.png; a picture without one is stored whole.
class CropMap {
public:
    struct Piece {
        int x = 0, y = 0, w = 0, h = 0;  // in the whole picture
        int atX = 0, atY = 0;            // where the file holds it
    };

    // The map beside `picturePath` for a file of fileW by fileH texels;
    // null when there is none, or when it is broken, which is reported in
    // one line naming the map and the element (the file then draws whole).
    static std::shared_ptr<const CropMap> For(const std::string& picturePath, int fileW, int fileH);
    // The map's file name for a picture: "a/b.png" gives "a/b.crop.xml".
    static std::string PathFor(const std::string& picturePath);

    // The whole picture's size, which it is drawn and measured by.
    int Width() const { return w_; }
    int Height() const { return h_; }
    const std::vector<Piece>& Pieces() const { return pieces_; }

    // Draws the part `clip` of the whole picture (all of it when null) with
    // its top-left at (x, y), as quads of texture `id` holding the file.
    void Draw(GraphicsDevice& device, uint32_t id, float x, float y, const Rect* clip) const;

private:
    int w_ = 0, h_ = 0;
    int fileW_ = 0, fileH_ = 0;
    std::vector<Piece> pieces_;
};
