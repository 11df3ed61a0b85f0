#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Rect.h"

struct SDL_Surface;
struct DecodedPicture;
class CropMap;

// A picture on the GPU. A plain value: copies share the texture name, and
// only the store that loaded it deletes it.
struct Texture {
    float w = 0;
    float h = 0;
    uint32_t id = 0;
    // Set when the file holds the picture cropped (see CropMap): `w` and `h`
    // are then the whole picture's, and draws go by its pieces.
    std::shared_ptr<const CropMap> crop;

    // Uploads the surface; false (record unchanged) when there is none.
    bool FromSurface(SDL_Surface* surface);
    // Loads an image file; a missing or unreadable file leaves id 0 and is
    // reported as "Couldn't open <path>: <reason>".
    bool Load(const std::string& path);
    // Makes the texture of a picture decoded elsewhere, reporting a failure
    // as Load does. A crop map beside the file is applied.
    bool FromPicture(DecodedPicture picture, const std::string& path);
    // Draws at (x, y) at its own size, or only `clip` at the clip's size.
    void Draw(float x, float y, const Rect* clip = nullptr) const;
    // Deletes the GPU texture and empties the record.
    void Free();
};

// The single drawing primitive every picture and text goes through.
void DrawQuad(uint32_t id, const Rect* clip, float x, float y, float w, float h);
