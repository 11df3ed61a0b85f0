#include "engine/BackdropCache.h"

#include <GL/glew.h>

#include <algorithm>

void BackdropCache::Record(uint32_t id, const Rect* clip, float x, float y, float w, float h) {
    if (!open_) return;
    Quad& quad = drawing_.emplace_back();
    quad.id = id;
    if (clip != nullptr) {
        quad.clipped = true;
        quad.clip = *clip;
    }
    quad.x = x;
    quad.y = y;
    quad.w = w;
    quad.h = h;
}

bool BackdropCache::Matches() {
    open_ = false;
    marked_ = true;
    glGetIntegerv(GL_VIEWPORT, viewport_.data());
    return valid_ && !changed_ && viewport_ == keptViewport_ && drawing_ == kept_;
}

bool BackdropCache::Differs(float area[4]) const {
    if (!valid_ || changed_ || viewport_ != keptViewport_ || drawing_.size() != kept_.size()) {
        return false;
    }
    bool any = false;
    for (size_t i = 0; i < drawing_.size(); ++i) {
        const Quad& now = drawing_[i];
        const Quad& then = kept_[i];
        if (now == then) continue;
        // Only the part of the picture shown may differ: the same texture at
        // the same place and size.
        if (now.id != then.id || !now.clipped || !then.clipped || now.x != then.x ||
            now.y != then.y || now.clip.w != then.clip.w || now.clip.h != then.clip.h) {
            return false;
        }
        const float left = now.x, top = now.y;
        const float right = left + now.clip.w, bottom = top + now.clip.h;
        if (!any) {
            area[0] = left, area[1] = top, area[2] = right, area[3] = bottom;
        } else {
            area[0] = std::min(area[0], left), area[1] = std::min(area[1], top);
            area[2] = std::max(area[2], right), area[3] = std::max(area[3], bottom);
        }
        any = true;
    }
    return any;
}

namespace {

// Widens `area` (left, top, right, bottom) to take in where the quad shows.
void Cover(const BackdropCache::Quad& quad, bool& any, float area[4]) {
    const float right = quad.x + (quad.clipped ? quad.clip.w : quad.w);
    const float bottom = quad.y + (quad.clipped ? quad.clip.h : quad.h);
    if (!any) {
        area[0] = quad.x, area[1] = quad.y, area[2] = right, area[3] = bottom;
    } else {
        area[0] = std::min(area[0], quad.x), area[1] = std::min(area[1], quad.y);
        area[2] = std::max(area[2], right), area[3] = std::max(area[3], bottom);
    }
    any = true;
}

}  // namespace

bool BackdropCache::Moved(float area[4]) const {
    if (!valid_ || changed_ || viewport_ != keptViewport_ || drawing_.size() != kept_.size()) {
        return false;
    }
    // Outside the area every pixel is painted by the same quads in the same
    // order as the kept one was, so it is the kept one's.
    bool any = false;
    for (size_t i = 0; i < drawing_.size(); ++i) {
        if (drawing_[i] == kept_[i]) continue;
        Cover(drawing_[i], any, area);
        Cover(kept_[i], any, area);
    }
    return any;
}

bool BackdropCache::WorthKeeping() const {
    return !changed_ && !drawing_.empty() && drawing_ == last_;
}

void BackdropCache::Keep() {
    const int w = viewport_[2], h = viewport_[3];
    if (w <= 0 || h <= 0) return;
    if (texture_ == 0) {
        GLuint id = 0;
        glGenTextures(1, &id);
        texture_ = id;
        textureW_ = textureH_ = 0;
    }
    glBindTexture(GL_TEXTURE_2D, texture_);
    if (textureW_ != w || textureH_ != h) {
        // Drawn one texel to a pixel: nearest keeps every pixel as it was.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, w, h, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
        textureW_ = w;
        textureH_ = h;
    }
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, viewport_[0], viewport_[1], w, h);
    kept_ = drawing_;
    keptViewport_ = viewport_;
    valid_ = true;
}

void BackdropCache::KeepArea(int x, int y, int w, int h) {
    if (texture_ == 0 || w <= 0 || h <= 0) return;
    glBindTexture(GL_TEXTURE_2D, texture_);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, x - viewport_[0], y - viewport_[1], x, y, w, h);
    kept_ = drawing_;
}

void BackdropCache::Forget(uint32_t made) {
    // GL hands out no name still in use: the window's context was made anew
    // and the kept picture went with it.
    if (made != 0 && made == texture_) texture_ = 0;
    valid_ = false;
    changed_ = true;
}

void BackdropCache::EndFrame() {
    if (marked_ && !changed_) {
        last_.swap(drawing_);
    } else {
        last_.clear();
    }
    drawing_.clear();
    open_ = true;
    marked_ = false;
    changed_ = false;
}
