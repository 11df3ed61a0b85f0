#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Rect.h"

// The picture of what lies behind the figures, kept while it is drawn the
// same; the device keeps a second one of the whole frame in front of it. A level standing still
// draws the same sky, roofs and deck frame after frame; a software renderer fills them two and a
// half screens deep. Kept, a frame costs one unblended copy of the window's pixels instead.
//
// The draws before the mark are compared, quad for quad, with those the kept
// picture was made from; the window's pixels are only copied once the same
// draws came twice in a row, so a walking camera costs no copies. Any texture
// made or deleted forgets the picture, since the same draws may then show
// other pixels.
class BackdropCache {
public:
    struct Quad {
        uint32_t id = 0;
        bool clipped = false;
        Rect clip;
        float x = 0, y = 0, w = 0, h = 0;
        bool operator==(const Quad& o) const {
            return id == o.id && clipped == o.clipped && x == o.x && y == o.y && w == o.w &&
                   h == o.h &&
                   (!clipped || (clip.x == o.clip.x && clip.y == o.clip.y && clip.w == o.clip.w &&
                                 clip.h == o.clip.h));
        }
    };

    // A draw of the frame; only those before the mark are the backdrop's.
    void Record(uint32_t id, const Rect* clip, float x, float y, float w, float h);
    // The mark, with the window's viewport now: whether the kept picture shows
    // exactly the draws since the frame began.
    bool Matches();
    // Whether the draws since the frame began differ from the kept picture's
    // only in what some of them show in their place (an animated layer's next
    // frame); then `area` is where those lie, left, top, right and bottom in
    // logical units.
    bool Differs(float area[4]) const;
    // Whether the draws since the frame began are the kept picture's but for
    // some of them, whatever those show and wherever they lie (people
    // walking their rounds); then `area` covers those at their old places and
    // their new ones.
    bool Moved(float area[4]) const;
    // The window's viewport at the mark: x, y, w, h in pixels.
    const std::array<int, 4>& Viewport() const { return viewport_; }
    // Whether the draws so far are worth keeping: the same as last frame's.
    bool WorthKeeping() const;
    // Copies the viewport's pixels, all drawn, into the kept picture.
    void Keep();
    // Copies the window's pixels of x, y, w, h, drawn anew, into the kept
    // picture, which then shows the draws since the frame began.
    void KeepArea(int x, int y, int w, int h);
    // The kept picture, to be drawn over the whole viewport (its first row
    // is the window's bottom one).
    uint32_t Texture() const { return texture_; }
    // A texture was made (its name `made`) or deleted.
    void Forget(uint32_t made = 0);
    // The frame was shown; the next one's draws begin.
    void EndFrame();
    // Before the mark.
    bool Open() const { return open_; }

private:
    std::vector<Quad> drawing_;
    std::vector<Quad> last_;
    std::vector<Quad> kept_;
    std::array<int, 4> viewport_{};
    std::array<int, 4> keptViewport_{};
    bool open_ = true;
    bool marked_ = false;
    // A texture made or deleted during this frame's backdrop.
    bool changed_ = false;
    bool valid_ = false;
    uint32_t texture_ = 0;
    int textureW_ = 0, textureH_ = 0;
};
