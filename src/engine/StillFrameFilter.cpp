#include "engine/StillFrameFilter.h"

uint32_t StillFrameFilter::Upload(SDL_Surface* surface) {
    Commit();
    return target_.Upload(surface);
}

uint32_t StillFrameFilter::UploadSize(int w, int h) {
    Commit();
    return target_.UploadSize(w, h);
}

void StillFrameFilter::Delete(uint32_t id) {
    Commit();
    target_.Delete(id);
}

// Does not commit: naming a texture does not force the frame out.
void StillFrameFilter::Label(uint32_t id, TextureKind kind, const std::string& name) {
    target_.Label(id, kind, name);
}

bool StillFrameFilter::OnScreen(const Quad& quad) const {
    if (quad.backdrop || screenW_ <= 0 || screenH_ <= 0) return true;
    const float w = quad.clipped ? quad.clipW : quad.w;
    const float h = quad.clipped ? quad.clipH : quad.h;
    return quad.x < screenW_ && quad.y < screenH_ && quad.x + w > 0 && quad.y + h > 0;
}

void StillFrameFilter::DrawQuad(uint32_t id, const Rect* clip, float x, float y, float w, float h) {
    Quad& quad = drawing_.emplace_back();
    quad.id = id;
    if (clip != nullptr) {
        quad.clipped = true;
        quad.clipX = clip->x;
        quad.clipY = clip->y;
        quad.clipW = clip->w;
        quad.clipH = clip->h;
    }
    quad.x = x;
    quad.y = y;
    quad.w = w;
    quad.h = h;
    if (!OnScreen(quad)) {
        // Taken back out, so an unseen quad reaches neither the comparison nor the target.
        drawing_.pop_back();
    } else if (committed_) {
        Send(quad);
    }
}

void StillFrameFilter::EndBackdrop() {
    Quad& mark = drawing_.emplace_back();
    mark.backdrop = true;
    if (committed_) Send(mark);
}

void StillFrameFilter::Send(const Quad& quad) {
    if (quad.backdrop) {
        target_.EndBackdrop();
    } else if (quad.clipped) {
        const Rect clip{quad.clipX, quad.clipY, quad.clipW, quad.clipH};
        target_.DrawQuad(quad.id, &clip, quad.x, quad.y, quad.w, quad.h);
    } else {
        target_.DrawQuad(quad.id, nullptr, quad.x, quad.y, quad.w, quad.h);
    }
}

void StillFrameFilter::Commit() {
    if (committed_) return;
    committed_ = true;
    for (const Quad& quad : drawing_) Send(quad);
}

void StillFrameFilter::Invalidate() {
    stale_ = true;
    target_.Invalidate();
}

void StillFrameFilter::Present() {
    // A committed frame must go out even if the lists match, because the target already has its
    // quads.
    if (!committed_ && !stale_ && drawing_ == onScreen_) {
        // The target's frame was never started, so it still starts on black.
        drawing_.clear();
        ++skipped_;
        return;
    }
    Commit();
    target_.Present();
    // Swapping keeps both lists' memory, so a frame costs no allocation.
    onScreen_.swap(drawing_);
    drawing_.clear();
    committed_ = false;
    stale_ = false;
    ++shown_;
}
