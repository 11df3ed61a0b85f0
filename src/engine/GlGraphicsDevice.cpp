#include "engine/GlGraphicsDevice.h"

#include <GL/glew.h>
#include <SDL.h>

uint32_t GlGraphicsDevice::Upload(SDL_Surface* surface) {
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
    coverage_.erase(id);
    glDeleteTextures(1, &id);
}

void GlGraphicsDevice::DrawQuad(uint32_t id, const Rect* clip, float x, float y, float w, float h) {
    if (const auto found = coverage_.find(id); found != coverage_.end()) {
        const TileCoverage& coverage = found->second;
        const Rect whole{0, 0, static_cast<uint16_t>(w), static_cast<uint16_t>(h)};
        const Rect& part = clip != nullptr ? *clip : whole;
        if (static_cast<float>(coverage.Width()) == w &&
            static_cast<float>(coverage.Height()) == h &&
            coverage.Split(part.x, part.y, part.w, part.h, pieces_)) {
            DrawPieces(id, x - part.x, y - part.y, w, h);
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
    const GLfloat vertices[] = {x, y, x + qw, y, x + qw, y + qh, x, y + qh};
    const GLfloat coords[] = {s0, t0, s0 + ds, t0, s0 + ds, t0 + dt, s0, t0 + dt};
    glBindTexture(GL_TEXTURE_2D, id);
    glVertexPointer(2, GL_FLOAT, 0, vertices);
    glTexCoordPointer(2, GL_FLOAT, 0, coords);
    glDrawArrays(GL_QUADS, 0, 4);
}

void GlGraphicsDevice::DrawPieces(uint32_t id, float x, float y, float w, float h) {
    if (pieces_.empty()) return;
    glBindTexture(GL_TEXTURE_2D, id);
    for (const bool opaque : {true, false}) {
        vertices_.clear();
        coords_.clear();
        for (const TileCoverage::Piece& piece : pieces_) {
            if (piece.opaque != opaque) continue;
            const float left = static_cast<float>(piece.x), top = static_cast<float>(piece.y);
            const float right = left + static_cast<float>(piece.w);
            const float bottom = top + static_cast<float>(piece.h);
            vertices_.insert(vertices_.end(), {x + left, y + top, x + right, y + top, x + right,
                                               y + bottom, x + left, y + bottom});
            coords_.insert(coords_.end(), {left / w, top / h, right / w, top / h, right / w,
                                           bottom / h, left / w, bottom / h});
        }
        if (vertices_.empty()) continue;
        if (opaque) glDisable(GL_BLEND);
        glVertexPointer(2, GL_FLOAT, 0, vertices_.data());
        glTexCoordPointer(2, GL_FLOAT, 0, coords_.data());
        glDrawArrays(GL_QUADS, 0, static_cast<GLsizei>(vertices_.size() / 2));
        if (opaque) glEnable(GL_BLEND);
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

void GlGraphicsDevice::Present() {
    SDL_GL_SwapBuffers();
    glClear(GL_COLOR_BUFFER_BIT);
}
