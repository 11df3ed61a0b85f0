#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/RecordingDevice.h"

// The recorder installed for the lifetime of the object, keeping the whole
// history a test may look at: every upload's size, every deletion and every
// quad since the start (or since the test cleared `draws`). Names of what was
// drawn come from the recorder itself: Drew(TextureKind::kImage, "mouse").
class RecordingGraphics : public RecordingDevice {
public:
    using Draw = DrawRecord;

    RecordingGraphics() : previous_(&Graphics()) { SetGraphics(this); }
    ~RecordingGraphics() override { SetGraphics(previous_); }

    uint32_t Upload(SDL_Surface* surface) override {
        const uint32_t id = RecordingDevice::Upload(surface);
        sizes[id] = {surface->w, surface->h};
        return id;
    }
    void Delete(uint32_t id) override {
        RecordingDevice::Delete(id);
        if (id != 0) deleted.push_back(id);
    }
    void DrawQuad(uint32_t id, const Rect* clip, float x, float y, float w, float h) override {
        RecordingDevice::DrawQuad(id, clip, x, y, w, h);
        draws.push_back(Draws(Frame::kDrawing).back());
    }
    void DrawCropped(uint32_t id, const CropMap& crop, const Rect* clip, float x,
                     float y) override {
        RecordingDevice::DrawCropped(id, crop, clip, x, y);
        draws.push_back(Draws(Frame::kDrawing).back());
    }
    void Present() override {
        RecordingDevice::Present();
        ++presents;
    }

    // Draws of one texture, in order.
    std::vector<Draw> DrawsOf(uint32_t id) const {
        std::vector<Draw> out;
        for (const Draw& d : draws) {
            if (d.texture == id) out.push_back(d);
        }
        return out;
    }
    using RecordingDevice::DrawsOf;

    std::map<uint32_t, std::pair<int, int>> sizes;
    std::vector<uint32_t> deleted;
    std::vector<Draw> draws;
    int presents = 0;

private:
    // Recorders nest: a test's own recorder inside a fixture's.
    GraphicsDevice* previous_;
};
