#include "engine/RecordingDevice.h"

#include <SDL.h>

#include <cmath>

#include "engine/CropMap.h"

uint32_t RecordingDevice::Upload(SDL_Surface* surface) {
    const uint32_t id = forward_ != nullptr ? forward_->Upload(surface) : nextId_++;
    if (id != 0) {
        TextureInfo& info = textures_[id];
        // An id may be handed out again by the other device, so the entry is reset to drop any old
        // label.
        info = TextureInfo{};
        info.w = surface->w;
        info.h = surface->h;
    }
    return id;
}

uint32_t RecordingDevice::UploadSize(int w, int h) {
    // Only a recorder without another device and with sizes only switched on gets past this;
    // otherwise 0 is returned and nothing is registered.
    if (NeedsPixels()) return 0;
    const uint32_t id = nextId_++;
    TextureInfo& info = textures_[id];
    info = TextureInfo{};
    info.w = w;
    info.h = h;
    return id;
}

void RecordingDevice::Delete(uint32_t id) {
    if (forward_ != nullptr) forward_->Delete(id);
    textures_.erase(id);
}

void RecordingDevice::DrawQuad(uint32_t id, const Rect* clip, float x, float y, float w, float h) {
    if (forward_ != nullptr) forward_->DrawQuad(id, clip, x, y, w, h);
    DrawRecord& record = drawing_.emplace_back();
    record.texture = id;
    if (clip != nullptr) record.clip = *clip;
    record.x = x;
    record.y = y;
    record.w = w;
    record.h = h;
}

void RecordingDevice::DrawCropped(uint32_t id, const CropMap& crop, const Rect* clip, float x,
                                  float y) {
    if (forward_ != nullptr) forward_->DrawCropped(id, crop, clip, x, y);
    DrawRecord& record = drawing_.emplace_back();
    record.texture = id;
    if (clip != nullptr) record.clip = *clip;
    record.x = x;
    record.y = y;
    record.w = static_cast<float>(crop.Width());
    record.h = static_cast<float>(crop.Height());
}

void RecordingDevice::Present() {
    if (forward_ != nullptr) forward_->Present();
    // Swapping keeps both buffers' memory, so a frame costs no allocation.
    last_.swap(drawing_);
    // After the swap this holds the older frame, which must go before new quads are added.
    drawing_.clear();
    ++framesPresented_;
}

void RecordingDevice::EndBackdrop() {
    if (forward_ != nullptr) forward_->EndBackdrop();
}

void RecordingDevice::Invalidate() {
    if (forward_ != nullptr) forward_->Invalidate();
}

void RecordingDevice::Label(uint32_t id, TextureKind kind, const std::string& name) {
    if (forward_ != nullptr) forward_->Label(id, kind, name);
    auto found = textures_.find(id);
    if (found == textures_.end()) return;
    found->second.kind = kind;
    found->second.name = name;
}

const RecordingDevice::TextureInfo* RecordingDevice::Info(uint32_t id) const {
    auto found = textures_.find(id);
    return found != textures_.end() ? &found->second : nullptr;
}

std::vector<DrawRecord> RecordingDevice::DrawsOf(TextureKind kind, const std::string& name,
                                                 Frame frame) const {
    std::vector<DrawRecord> out;
    for (const DrawRecord& draw : Draws(frame)) {
        // Labels are looked up at query time: one set after the draw still counts, while draws of
        // a texture deleted since are not found.
        const TextureInfo* info = Info(draw.texture);
        if (info != nullptr && info->kind == kind && info->name == name) out.push_back(draw);
    }
    return out;
}

bool RecordingDevice::Drew(TextureKind kind, const std::string& name, Frame frame) const {
    return !DrawsOf(kind, name, frame).empty();
}

bool RecordingDevice::DrewAt(TextureKind kind, const std::string& name, float x, float y,
                             Frame frame) const {
    for (const DrawRecord& draw : DrawsOf(kind, name, frame)) {
        // Both sides are rounded, so 9.6 matches 10.4, but 10.4 does not match 10.6.
        if (std::lround(draw.x) == std::lround(x) && std::lround(draw.y) == std::lround(y)) {
            return true;
        }
    }
    return false;
}
