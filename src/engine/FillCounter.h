#pragma once

#include <cstdint>
#include <cstdio>

// A developer's measure of what the renderer fills each frame, switched on
// by TOLLBROOK_FILL_LOG=FILE: one line a shown frame of the logical pixels
// drawn opaque, drawn blended, and of each how many were turned away (by the
// depth test, or as clear texels by the alpha test), counted by the
// renderer's occlusion queries. A software renderer's cost is mostly these
// figures, so they say where a frame's time goes.
class FillCounter {
public:
    FillCounter();
    ~FillCounter();
    FillCounter(const FillCounter&) = delete;
    FillCounter& operator=(const FillCounter&) = delete;

    bool On() const { return file_ != nullptr; }
    // Around one run of quads of `area` logical pixels.
    void Begin(bool opaque, double area);
    void End();
    // Writes the frame's line and starts the next.
    void EndFrame();

private:
    std::FILE* file_ = nullptr;
    unsigned query_ = 0;
    bool opaque_ = false;
    double area_[2] = {0, 0};
    uint64_t passed_[2] = {0, 0};
};
