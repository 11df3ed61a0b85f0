#include "engine/GlGraphicsDevice.h"

#include <GL/glew.h>
#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

bool GlGraphicsDevice::CanCull() {
    if (depthBits_ < 0) {
        // A developer's switch: the frame painted back to front as it comes,
        // to hold the quicker drawing's pictures against.
        const char* plain = std::getenv("TOLLBROOK_PLAIN_DRAWING");
        culling_ = plain == nullptr || std::string(plain) != "1";
        GLint bits = 0;
        glGetIntegerv(GL_DEPTH_BITS, &bits);
        depthBits_ = bits;
        glDepthFunc(GL_LESS);
        glAlphaFunc(GL_GREATER, 0.0f);
    }
    if (!culling_) return false;
    // Sixteen bits tell a batch's depths apart; fewer could not.
    return depthBits_ >= 16;
}

uint32_t GlGraphicsDevice::Upload(SDL_Surface* surface) {
    // A held quad may name the texture name about to be given out again.
    Flush();
    const int bytes = surface->format->BytesPerPixel;
    const bool redFirst = surface->format->Rmask == 0xFF;
    GLenum format = GL_RGBA;
    if (bytes == 4) {
        format = redFirst ? GL_RGBA : GL_BGRA;
    } else if (bytes == 3) {
        format = redFirst ? GL_RGB : GL_BGR;
    }
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Rows of odd-width 3-byte surfaces are not 4-byte aligned; tell GL the
    // real pitch so such pictures do not shear.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, bytes > 0 ? surface->pitch / bytes : 0);
    glTexImage2D(GL_TEXTURE_2D, 0, bytes == 3 ? GL_RGB : GL_RGBA, surface->w, surface->h, 0, format,
                 GL_UNSIGNED_BYTE, surface->pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    backdrop_.Forget(id);
    scene_.Forget(id);
    const int w = surface->w, h = surface->h;
    if (w >= 2 * TileCoverage::kTile && h >= 2 * TileCoverage::kTile) {
        if (bytes == 3) {
            coverage_[id] = TileCoverage::Opaque(w, h);
        } else if (bytes == 4 && surface->format->Amask != 0) {
            coverage_[id] = TileCoverage(static_cast<const uint8_t*>(surface->pixels), w, h,
                                         surface->pitch, surface->format->Ashift / 8);
        }
    }
    return id;
}

void GlGraphicsDevice::Delete(uint32_t id) {
    if (id == 0) return;
    Flush();
    backdrop_.Forget();
    scene_.Forget();
    coverage_.erase(id);
    glDeleteTextures(1, &id);
}

void GlGraphicsDevice::DrawQuad(uint32_t id, const Rect* clip, float x, float y, float w, float h) {
    const bool held = CanCull();
    if (held) {
        backdrop_.Record(id, clip, x, y, w, h);
        scene_.Record(id, clip, x, y, w, h);
    }
    if (const auto found = coverage_.find(id); found != coverage_.end()) {
        const TileCoverage& coverage = found->second;
        const Rect whole{0, 0, static_cast<uint16_t>(w), static_cast<uint16_t>(h)};
        const Rect& part = clip != nullptr ? *clip : whole;
        if (static_cast<float>(coverage.Width()) == w &&
            static_cast<float>(coverage.Height()) == h &&
            coverage.Split(part.x, part.y, part.w, part.h, pieces_)) {
            AddPieces(id, x - part.x, y - part.y, w, h);
            if (!held) Flush();
            return;
        }
    }
    float s0 = 0, t0 = 0, ds = 1, dt = 1;
    float qw = w, qh = h;
    if (clip != nullptr && w > 0 && h > 0) {
        s0 = clip->x / w;
        t0 = clip->y / h;
        ds = clip->w / w;
        dt = clip->h / h;
        qw = clip->w;
        qh = clip->h;
    }
    if (batch_.Full()) Flush();
    batch_.Add(id, false, x, y, x + qw, y + qh, s0, t0, s0 + ds, t0 + dt);
    batch_.EndQuad();
    if (!held) Flush();
}

void GlGraphicsDevice::AddPieces(uint32_t id, float x, float y, float w, float h) {
    if (pieces_.empty()) return;
    if (batch_.Full()) Flush();
    for (const TileCoverage::Piece& piece : pieces_) {
        const float left = static_cast<float>(piece.x), top = static_cast<float>(piece.y);
        const float right = left + static_cast<float>(piece.w);
        const float bottom = top + static_cast<float>(piece.h);
        batch_.Add(id, piece.opaque, x + left, y + top, x + right, y + bottom, left / w, top / h,
                   right / w, bottom / h);
    }
    batch_.EndQuad();
}

void GlGraphicsDevice::Flush() {
    if (batch_.Empty()) return;
    if (!patching_) flushedEarly_ = true;
    const bool depth = CanCull();
    if (depth) {
        // Every held quad lies nearer than anything drawn before, so the
        // depth of an earlier batch only needs clearing, not keeping.
        if (depthDirty_) glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        depthDirty_ = true;
    }
    batch_.Flush([this, depth](uint32_t id, bool opaque, const float* vertices, const float* coords,
                               int count) {
        glBindTexture(GL_TEXTURE_2D, id);
        if (opaque) {
            glDisable(GL_BLEND);
        } else if (depth) {
            // Tested against the opaque quads, hidden by none of each other.
            // A clear texel would leave the pixel as it is: the alpha test
            // drops it before the renderer blends, which llvmpipe does at a
            // good deal less cost.
            glDepthMask(GL_FALSE);
            glEnable(GL_ALPHA_TEST);
        }
        glVertexPointer(3, GL_FLOAT, 0, vertices);
        glTexCoordPointer(2, GL_FLOAT, 0, coords);
        if (fill_.On()) fill_.Begin(opaque, DrawBatch::Area(vertices, count));
        glDrawArrays(GL_QUADS, 0, count);
        if (fill_.On()) fill_.End();
        if (opaque) {
            glEnable(GL_BLEND);
        } else if (depth) {
            glDisable(GL_ALPHA_TEST);
        }
        if (depth) glDepthMask(GL_TRUE);
    });
    if (depth) glDisable(GL_DEPTH_TEST);
}

void GlGraphicsDevice::EndBackdrop() {
    if (!CanCull() || !backdrop_.Open()) return;
    float area[4];
    if (backdrop_.Matches()) {
        // The backdrop's own pieces give way to its kept picture, which
        // covers the logical screen the projection maps onto the viewport.
        float w = 0, h = 0;
        LogicalSize(w, h);
        batch_.Clear();
        batch_.Add(backdrop_.Texture(), true, 0, 0, w, h, 0, 1, 1, 0);
        batch_.EndQuad();
        backdropShown_ = true;
    } else if (backdrop_.Differs(area)) {
        Patch(backdrop_, area, 0);
        backdropShown_ = true;
    } else if (backdrop_.WorthKeeping()) {
        Flush();
        backdrop_.Keep();
    }
}

void GlGraphicsDevice::SetViewport(const Viewport& shown, int windowH) {
    shown_ = shown;
    windowH_ = windowH;
    UseViewport();
}

void GlGraphicsDevice::UseViewport() const {
    // GL counts rows from the bottom of the window.
    glViewport(shown_.x, windowH_ - shown_.y - shown_.h, shown_.w, shown_.h);
}

void GlGraphicsDevice::Patch(BackdropCache& cache, const float area[4], uint32_t under) {
    float w = 0, h = 0;
    LogicalSize(w, h);
    const std::array<int, 4>& view = cache.Viewport();
    // The window's pixels the area touches, rounded outwards (GL counts rows
    // from the bottom).
    const auto column = [&](float x, bool up) {
        const float at = static_cast<float>(view[0]) + x * static_cast<float>(view[2]) / w;
        return std::clamp(static_cast<int>(up ? std::ceil(at) : std::floor(at)), view[0],
                          view[0] + view[2]);
    };
    const auto row = [&](float y, bool up) {
        const float at =
            static_cast<float>(view[1] + view[3]) - y * static_cast<float>(view[3]) / h;
        return std::clamp(static_cast<int>(up ? std::ceil(at) : std::floor(at)), view[1],
                          view[1] + view[3]);
    };
    const int x0 = column(area[0], false), x1 = column(area[2], true);
    const int y0 = row(area[3], false), y1 = row(area[1], true);

    // The kept picture everywhere, unblended ...
    const GLfloat vertices[] = {0, 0, 0, w, 0, 0, w, h, 0, 0, h, 0};
    const GLfloat coords[] = {0, 1, 1, 1, 1, 0, 0, 0};
    const auto copy = [&](uint32_t texture) {
        glDisable(GL_BLEND);
        glBindTexture(GL_TEXTURE_2D, texture);
        glVertexPointer(3, GL_FLOAT, 0, vertices);
        glTexCoordPointer(2, GL_FLOAT, 0, coords);
        glDrawArrays(GL_QUADS, 0, 4);
        glEnable(GL_BLEND);
    };
    copy(cache.Texture());
    // ... then inside the area, on black, every held quad as painting them
    // would leave it: outside it none of them changed.
    GLint box[4];
    glGetIntegerv(GL_SCISSOR_BOX, box);
    const bool scissored = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    glEnable(GL_SCISSOR_TEST);
    glScissor(x0, y0, x1 - x0, y1 - y0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    depthDirty_ = false;
    if (under != 0) copy(under);
    patching_ = true;
    Flush();
    patching_ = false;
    glScissor(box[0], box[1], box[2], box[3]);
    if (!scissored) glDisable(GL_SCISSOR_TEST);
    cache.KeepArea(x0, y0, x1 - x0, y1 - y0);
}

void GlGraphicsDevice::FinishScene() {
    float w = 0, h = 0;
    LogicalSize(w, h);
    float area[4];
    // Quads already drawn (a full batch, a texture made) are not held any
    // more, so the kept scene cannot be drawn over them.
    const bool same = scene_.Matches() && !flushedEarly_;
    if (same) {
        batch_.Clear();
        batch_.Add(scene_.Texture(), true, 0, 0, w, h, 0, 1, 1, 0);
        batch_.EndQuad();
        sceneMisses_ = 0;
        return;
    }
    // Patching pays while what changed is a small part of the screen: a few
    // walkers under a waiting dialog box, a flag in the wind.
    const bool comparable = !flushedEarly_ && scene_.Moved(area);
    if (comparable && (area[2] - area[0]) * (area[3] - area[1]) <= w * h / 2) {
        Patch(scene_, area, backdrop_.Texture());
        sceneMisses_ = 0;
        return;
    }
    Flush();
    // A frame that changes a lot, frame after frame, is not copied each
    // time for nothing; one that could not be held against the kept one
    // (other quads, a texture made) is the one to hold the next against.
    if (!comparable || sceneMisses_ < 2 || scene_.WorthKeeping()) scene_.Keep();
    ++sceneMisses_;
}

void GlGraphicsDevice::LogicalSize(float& w, float& h) {
    GLfloat projection[16];
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    w = 2.0f / projection[0];
    h = -2.0f / projection[5];
}

void GlGraphicsDevice::Present() {
    if (backdropShown_) FinishScene();
    backdropShown_ = false;
    Flush();
    SDL_GL_SwapBuffers();
    if (fill_.On()) fill_.EndFrame();
    glClear(depthDirty_ ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT
                        : GL_COLOR_BUFFER_BIT);
    depthDirty_ = false;
    backdrop_.EndFrame();
    scene_.EndFrame();
    flushedEarly_ = false;
}
