/*
 * Adds up, per frame, the area handed to the renderer and the samples that passed, with opaque in
 * slot 0 and blended in slot 1. Begin and End must pair up around a run, and EndFrame needs an
 * open log, so callers ask On() first.
 */
#include "engine/FillCounter.h"

#include <GL/glew.h>

#include <cstdlib>

FillCounter::FillCounter() {
    const char* path = std::getenv("TOLLBROOK_FILL_LOG");
    if (path == nullptr || *path == '\0') return;
    file_ = std::fopen(path, "w");
    if (file_ == nullptr) {
        std::fprintf(stderr, "%s: cannot write the fill log\n", path);
        return;
    }
    std::fprintf(file_, "opaque blended opaque_rejected blended_rejected\n");
}

FillCounter::~FillCounter() {
    if (file_ != nullptr) std::fclose(file_);
}

void FillCounter::Begin(bool opaque, double area) {
    // Made on first use, so constructing a counter needs no GL context.
    if (query_ == 0) glGenQueries(1, &query_);
    opaque_ = opaque;
    area_[opaque ? 0 : 1] += area;
    glBeginQuery(GL_SAMPLES_PASSED, query_);
}

void FillCounter::End() {
    glEndQuery(GL_SAMPLES_PASSED);
    GLuint passed = 0;
    // Waits until the renderer has finished the run, so measuring slows the frame.
    glGetQueryObjectuiv(query_, GL_QUERY_RESULT, &passed);
    passed_[opaque_ ? 0 : 1] += passed;
}

void FillCounter::EndFrame() {
    std::fprintf(file_, "%.0f %.0f %.0f %.0f\n", area_[0], area_[1],
                 area_[0] - static_cast<double>(passed_[0]),
                 area_[1] - static_cast<double>(passed_[1]));
    area_[0] = area_[1] = 0;
    passed_[0] = passed_[1] = 0;
}
