#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/GraphicsDevice.h"

// One quad as it was drawn.
struct DrawRecord {
    uint32_t texture = 0;
    std::optional<Rect> clip;
    float x = 0, y = 0, w = 0, h = 0;
};

// A graphics device that knows what was drawn by name: each live texture's
// size and label, the quads of the frame being drawn and those of the last
// presented frame. It either stands in for the GPU, handing out its own
// texture names, or passes everything on to another device (a real window
// being watched) while it listens. Only two frames are kept, so it can run
// for hours.
class RecordingDevice : public GraphicsDevice {
public:
    struct TextureInfo {
        int w = 0;
        int h = 0;
        TextureKind kind = TextureKind::kImage;
        // Empty until someone labels the texture.
        std::string name;
    };
    enum class Frame { kDrawing, kLast };

    explicit RecordingDevice(GraphicsDevice* forward = nullptr) : forward_(forward) {}

    // Standing in for the GPU, the recorder can take pictures by their size
    // alone, which spares decoding them: most of the time of a headless run.
    void SetSizesOnly(bool on) { sizesOnly_ = on; }

    uint32_t Upload(SDL_Surface* surface) override;
    bool NeedsPixels() const override { return forward_ != nullptr || !sizesOnly_; }
    uint32_t UploadSize(int w, int h) override;
    void Delete(uint32_t id) override;
    void DrawQuad(uint32_t id, const Rect* clip, float x, float y, float w, float h) override;
    void DrawCropped(uint32_t id, const CropMap& crop, const Rect* clip, float x, float y) override;
    void Present() override;
    void Invalidate() override;
    void EndBackdrop() override;
    void Label(uint32_t id, TextureKind kind, const std::string& name) override;

    const std::vector<DrawRecord>& Draws(Frame frame) const {
        return frame == Frame::kDrawing ? drawing_ : last_;
    }
    // What texture `id` shows; null for a texture unknown or deleted.
    const TextureInfo* Info(uint32_t id) const;
    // The draws of one picture or text in a frame, in drawing order.
    std::vector<DrawRecord> DrawsOf(TextureKind kind, const std::string& name,
                                    Frame frame = Frame::kDrawing) const;
    // Whether `name` was drawn in the frame; with `at`, whether its top-left
    // corner was at that point (to the nearest unit).
    bool Drew(TextureKind kind, const std::string& name, Frame frame = Frame::kDrawing) const;
    bool DrewAt(TextureKind kind, const std::string& name, float x, float y,
                Frame frame = Frame::kDrawing) const;
    uint64_t FramesPresented() const { return framesPresented_; }

private:
    GraphicsDevice* forward_;
    bool sizesOnly_ = false;
    uint32_t nextId_ = 1;
    std::unordered_map<uint32_t, TextureInfo> textures_;
    std::vector<DrawRecord> drawing_;
    std::vector<DrawRecord> last_;
    uint64_t framesPresented_ = 0;
};
