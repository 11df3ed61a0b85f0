// The least a windowed SDL 1.2 OpenGL program can do: a 1280 by 720 window
// that clears and draws one full-screen textured quad per frame at 60 frames
// per second, paced the way the game paces itself. bench/startup.sh measures
// it next to the game, so the game's idle CPU and memory can be read against
// what the libraries and the driver cost on their own.
//
//   bare_window [PICTURE]   (the picture is stretched over the window; without
//                            one a generated 1280x720 gradient is used)
#include <GL/gl.h>
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr Uint32 kFrameBudget = 1000 / 60;

GLuint Upload(int width, int height, GLenum format, const void* pixels) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, 4, width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
    return id;
}

GLuint LoadPicture(const char* path) {
    if (path != nullptr) {
        if (SDL_Surface* loaded = IMG_Load(path); loaded != nullptr) {
            SDL_Surface* converted = SDL_DisplayFormatAlpha(loaded);
            SDL_FreeSurface(loaded);
            if (converted != nullptr) {
                const GLenum format = converted->format->Rmask == 0xFF ? GL_RGBA : GL_BGRA;
                const GLuint id = Upload(converted->w, converted->h, format, converted->pixels);
                SDL_FreeSurface(converted);
                return id;
            }
        }
        std::fprintf(stderr, "Couldn't open %s\n", path);
    }
    std::vector<uint8_t> pixels(static_cast<size_t>(kWidth) * kHeight * 4);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            uint8_t* p = &pixels[(static_cast<size_t>(y) * kWidth + x) * 4];
            p[0] = static_cast<uint8_t>(x * 255 / kWidth);
            p[1] = static_cast<uint8_t>(y * 255 / kHeight);
            p[2] = 96;
            p[3] = 255;
        }
    }
    return Upload(kWidth, kHeight, GL_RGBA, pixels.data());
}

void DrawQuad(GLuint id) {
    static const GLfloat vertices[] = {0, 0, kWidth, 0, kWidth, kHeight, 0, kHeight};
    static const GLfloat coords[] = {0, 0, 1, 0, 1, 1, 0, 1};
    glBindTexture(GL_TEXTURE_2D, id);
    glVertexPointer(2, GL_FLOAT, 0, vertices);
    glTexCoordPointer(2, GL_FLOAT, 0, coords);
    glDrawArrays(GL_QUADS, 0, 4);
}

bool Quits(const SDL_Event& event) {
    if (event.type == SDL_QUIT) return true;
    return event.type == SDL_KEYDOWN &&
           (event.key.keysym.sym == SDLK_ESCAPE ||
            (event.key.keysym.sym == SDLK_F4 && (event.key.keysym.mod & KMOD_ALT) != 0));
}

}  // namespace

int main(int argc, char** argv) {
    if (SDL_Init(SDL_INIT_VIDEO) == -1) {
        std::fprintf(stderr, "Couldn't initialize SDL: %s\n", SDL_GetError());
        return 1;
    }
    SDL_WM_SetCaption("Bare window", "Bare window");
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    if (SDL_SetVideoMode(kWidth, kHeight, 32, SDL_HWSURFACE | SDL_OPENGL) == nullptr) {
        std::fprintf(stderr, "No video mode: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    glEnable(GL_TEXTURE_2D);
    glClearColor(0, 0, 0, 0);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, kWidth, kHeight, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    const GLuint picture = LoadPicture(argc > 1 ? argv[1] : nullptr);

    for (bool running = true; running;) {
        const Uint32 frameStart = SDL_GetTicks();
        SDL_Event event;
        while (SDL_PollEvent(&event)) running = running && !Quits(event);
        DrawQuad(picture);
        SDL_GL_SwapBuffers();
        glClear(GL_COLOR_BUFFER_BIT);
        const Uint32 spent = SDL_GetTicks() - frameStart;
        if (spent < kFrameBudget) SDL_Delay(kFrameBudget - spent);
    }
    glDeleteTextures(1, &picture);
    SDL_Quit();
    return 0;
}
