// A library preloaded into the game (or the bare window) by bench/startup.sh:
// it wraps SDL_GL_SwapBuffers and, for every frame presented, appends one
// line to the file named by TOLLBROOK_FRAME_LOG:
//
//   <wall-clock microseconds after the swap> <frame number>
//   <processor microseconds the process has used> <r,g,b> ...
//
// with the colours of a 16 by 9 grid of points of the back buffer read just
// before the swap (cell centres, left to right, top to bottom). The benchmark
// compares those samples with the pictures it expects, so it learns when the
// main menu was first presented without grabbing the screen from outside,
// which would compete with the game for the same two cores.
//
// With TOLLBROOK_FRAME_SAMPLES=0 the lines carry no samples: only the time
// and number of each frame, to count the frames a still screen still shows
// without the cost of reading pixels back.
#include <GL/gl.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

constexpr int kColumns = 16;
constexpr int kRows = 9;

bool Sampling() {
    static const bool on = [] {
        const char* value = std::getenv("TOLLBROOK_FRAME_SAMPLES");
        return value == nullptr || std::string(value) != "0";
    }();
    return on;
}

int LogFile() {
    static const int fd = [] {
        const char* path = std::getenv("TOLLBROOK_FRAME_LOG");
        return path != nullptr ? open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
    }();
    return fd;
}

std::string SampleBackBuffer() {
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    const int width = viewport[2];
    const int height = viewport[3];
    std::string samples;
    if (width <= 0 || height <= 0) return samples;
    std::vector<unsigned char> row(static_cast<size_t>(width) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    char text[16];
    for (int r = 0; r < kRows; ++r) {
        const int y = (2 * r + 1) * height / (2 * kRows);
        // OpenGL counts rows from the bottom.
        glReadPixels(0, height - 1 - y, width, 1, GL_RGBA, GL_UNSIGNED_BYTE, row.data());
        for (int c = 0; c < kColumns; ++c) {
            const int x = (2 * c + 1) * width / (2 * kColumns);
            const unsigned char* p = &row[static_cast<size_t>(x) * 4];
            std::snprintf(text, sizeof text, " %d,%d,%d", p[0], p[1], p[2]);
            samples += text;
        }
    }
    return samples;
}

}  // namespace

extern "C" void SDL_GL_SwapBuffers(void) {
    using Swap = void (*)();
    static const Swap realSwap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapBuffers"));
    static long frame = 0;
    const int fd = LogFile();
    const std::string samples = fd >= 0 && Sampling() ? SampleBackBuffer() : std::string();
    realSwap();
    if (fd < 0) return;
    const auto now = std::chrono::duration_cast<std::chrono::microseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    // Processor time tells start-up costs apart from waiting for a busy
    // machine.
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    const long long cpuMicros = static_cast<long long>(cpu.tv_sec) * 1000000 + cpu.tv_nsec / 1000;
    char head[80];
    std::snprintf(head, sizeof head, "%lld %ld %lld", static_cast<long long>(now), ++frame,
                  cpuMicros);
    const std::string line = head + samples + "\n";
    if (write(fd, line.data(), line.size()) < 0) return;
}
