/*
 * Plays the floating texts and looping animations of story events. In both players Advance handles
 * the time and Draw the picture, so both have to be called every frame. A stopped timer marks the
 * start of a new period: the next Advance starts it again.
 */
#include "story/StoryPlayers.h"

#include "engine/ImageCache.h"
#include "engine/TextCache.h"

bool PopupPlayer::Advance() {
    if (!timer.IsStarted()) timer.Start();
    // The delay has to be exceeded, not just reached: with 500, a reading of 500 still waits and
    // 501 ends it.
    if (timer.GetTicks() <= style.delay) return false;
    timer.Stop();
    return true;
}

namespace {

// The ink of the palette's outlines, round a floating text so it reads over
// a bright awning as well as over the night sky.
constexpr Color kOutline{16, 20, 31, 0};
constexpr int kOutlineWidth = 2;

}  // namespace

void PopupPlayer::Draw(const std::string& text) {
    // Stepping by the outline width gives the offsets -2, 0 and 2, so the text is drawn eight
    // times around its place, with the centre left for the coloured copy on top.
    for (int dy = -kOutlineWidth; dy <= kOutlineWidth; dy += kOutlineWidth) {
        for (int dx = -kOutlineWidth; dx <= kOutlineWidth; dx += kOutlineWidth) {
            if (dx == 0 && dy == 0) continue;
            gTextCache.DrawText(static_cast<int16_t>(style.x + dx),
                                static_cast<int16_t>(style.y + dy), kOutline, style.font, 0, text);
        }
    }
    gTextCache.DrawText(style.x, style.y, style.color, style.font, 0, text);
    // The movement is per call, not per unit of time, and it changes the style itself. The style
    // must therefore be set again before another text can start from its original place.
    style.y = static_cast<int16_t>(style.y + style.speed);
}

void AnimationPlayer::Take(const EventAnimation& animation) {
    x = animation.x;
    y = animation.y;
    frames = animation.frames;
    delay = animation.delay;
    // Frame and timer are both reset, so the new animation begins with its first picture and gives
    // it the full delay.
    frame = 0;
    timer.Stop();
}

void AnimationPlayer::Advance() {
    if (frames.empty()) return;
    if (!timer.IsStarted()) timer.Start();
    if (timer.GetTicks() <= delay) return;
    // At most one frame is advanced per call, however late it comes. With three frames the index
    // runs 0, 1, 2 and back to 0.
    frame = static_cast<uint8_t>(frame + 1);
    if (frame >= frames.size()) frame = 0;
    timer.Stop();
}

void AnimationPlayer::Draw() const {
    if (frames.empty()) return;
    gImageCache.GetImage(frames[frame % frames.size()]).Draw(x, y);
}
