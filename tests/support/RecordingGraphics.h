#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/GraphicsDevice.h"

// Stands in for the GPU: hands out texture names, remembers each uploaded
// picture's size, and records every quad drawn. Installed for the lifetime of
// the object.
class RecordingGraphics : public GraphicsDevice {
public:
    struct Draw {
        uint32_t texture;
        std::optional<Rect> clip;
        float x, y, w, h;
    };

    RecordingGraphics() { SetGraphics(this); }
    ~RecordingGraphics() override { SetGraphics(nullptr); }

    uint32_t Upload(SDL_Surface* surface) override {
        const uint32_t id = nextId++;
        sizes[id] = {surface->w, surface->h};
        return id;
    }
    void Delete(uint32_t id) override {
        if (id != 0) deleted.push_back(id);
    }
    void DrawQuad(uint32_t id, const Rect* clip, float x, float y, float w, float h) override {
        draws.push_back(
            {id, clip != nullptr ? std::optional<Rect>(*clip) : std::nullopt, x, y, w, h});
    }
    void Present() override { ++presents; }

    // Draws of one texture, in order.
    std::vector<Draw> DrawsOf(uint32_t id) const {
        std::vector<Draw> out;
        for (const Draw& d : draws) {
            if (d.texture == id) out.push_back(d);
        }
        return out;
    }

    uint32_t nextId = 1;
    std::map<uint32_t, std::pair<int, int>> sizes;
    std::vector<uint32_t> deleted;
    std::vector<Draw> draws;
    int presents = 0;
};
