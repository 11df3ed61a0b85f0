#include "app/GameWindow.h"

#include <GL/glew.h>

#include <string>

#include "core/DisplaySettings.h"
#include "core/GameFolders.h"
#include "engine/Complaint.h"
#include "engine/GlGraphicsDevice.h"
#include "engine/GraphicsDevice.h"
#include "engine/MousePosition.h"
#include "engine/StillFrameFilter.h"
#include "engine/Viewport.h"

namespace {

constexpr uint32_t kFullscreen = SDL_FULLSCREEN;

const char* ModeName(bool fullscreen) { return fullscreen ? "full-screen mode" : "window"; }

}  // namespace

void GameWindow::ModeSize(bool fullscreen, int& w, int& h) {
    const DisplaySettings& d = gDisplaySettings;
    w = d.resolutionWidth;
    h = d.resolutionHeight;
    if (fullscreen && d.desktopWidth != 0 && d.desktopHeight != 0) {
        w = d.desktopWidth;
        h = d.desktopHeight;
    }
}

bool GameWindow::SetMode(bool fullscreen) {
    int w = 0, h = 0;
    ModeSize(fullscreen, w, h);
    const uint32_t flags = fullscreen ? flags_ | kFullscreen : flags_ & ~kFullscreen;
    SDL_Surface* surface = SDL_SetVideoMode(w, h, gDisplaySettings.bitsPerPixel, flags);
    if (surface == nullptr) {
        Complaint(std::string(), "video-mode") << "Couldn't set a " << w << "x" << h << " "
                                               << ModeName(fullscreen) << ": " << SDL_GetError();
        return false;
    }
    surface_ = surface;
    flags_ = flags;
    gDisplaySettings.fullscreen = fullscreen;
    return true;
}

bool GameWindow::Open(uint32_t videoFlags) {
    DisplaySettings& d = gDisplaySettings;
    if (const SDL_VideoInfo* info = SDL_GetVideoInfo(); info != nullptr) {
        d.desktopWidth = static_cast<uint16_t>(info->current_w);
        d.desktopHeight = static_cast<uint16_t>(info->current_h);
    }
    flags_ = videoFlags & ~kFullscreen;
    const bool fullscreen = (videoFlags & kFullscreen) != 0;
    const bool fits =
        fullscreen || d.desktopWidth == 0 || d.desktopHeight == 0 ||
        (d.resolutionWidth <= d.desktopWidth && d.resolutionHeight <= d.desktopHeight);
    if (fits) {
        if (SetMode(fullscreen)) return true;
    } else {
        Complaint(std::string(), "video-too-large")
            << "A " << d.resolutionWidth << "x" << d.resolutionHeight << " window does not fit the "
            << d.desktopWidth << "x" << d.desktopHeight << " screen";
    }

    const DisplaySettings defaults;
    if (!fullscreen && d.resolutionWidth == defaults.resolutionWidth &&
        d.resolutionHeight == defaults.resolutionHeight &&
        d.bitsPerPixel == defaults.bitsPerPixel) {
        return false;  // that was the fallback already
    }
    Complaint(std::string(), "video-fallback")
        << "Trying a " << defaults.resolutionWidth << " by " << defaults.resolutionHeight
        << " window instead (" << gGameFolders.SettingsFile() << " is left as it is)";
    d.resolutionWidth = defaults.resolutionWidth;
    d.resolutionHeight = defaults.resolutionHeight;
    d.bitsPerPixel = defaults.bitsPerPixel;
    d.fullscreen = false;
    if (SetMode(false)) return true;
    Complaint(std::string(), "video-mode")
        << "Couldn't set a " << d.resolutionWidth << "x" << d.resolutionHeight << " window either";
    return false;
}

void GameWindow::SetUpPicture() {
    const DisplaySettings& d = gDisplaySettings;
    glEnable(GL_TEXTURE_2D);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
    glStencilOp(GL_KEEP, GL_REPLACE, GL_REPLACE);
    glClearColor(0, 0, 0, 0);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, d.screenWidth, d.screenHeight, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);

    // The mode in force may differ from the one asked for (a window manager
    // that did not give the size): the surface says what the window has.
    const int windowW = surface_ != nullptr ? surface_->w : d.resolutionWidth;
    const int windowH = surface_ != nullptr ? surface_->h : d.resolutionHeight;
    const Viewport shown =
        Viewport::Fit(d.screenWidth, d.screenHeight, windowW, windowH, d.keepShape);
    WindowDevice().SetViewport(shown, windowH);
    SetMouseViewport(d.screenWidth, d.screenHeight, shown);
    WindowFilter().SetScreen(d.screenWidth, d.screenHeight);
    // The bars and the new mode's first frame start on black, and that frame
    // goes out even if the game draws what it drew before.
    Graphics().Invalidate();
}

void GameWindow::HidePointer() {
    // Nothing set in either the picture or the mask: every pixel transparent.
    static Uint8 none[8] = {};
    if (blank_ == nullptr) blank_ = SDL_CreateCursor(none, none, 8, 8, 0, 0);
    if (blank_ != nullptr) {
        SDL_SetCursor(blank_);
        SDL_ShowCursor(SDL_ENABLE);
    } else {
        SDL_ShowCursor(SDL_DISABLE);
    }
}

void GameWindow::FreePointer() {
    if (blank_ == nullptr) return;
    SDL_FreeCursor(blank_);
    blank_ = nullptr;
}

bool GameWindow::SetFullscreen(bool fullscreen) {
    if (fullscreen == gDisplaySettings.fullscreen && surface_ != nullptr) return true;
    const bool was = gDisplaySettings.fullscreen;
    if (!SetMode(fullscreen)) {
        // A mode refused may leave no window at all: take the old one again.
        if (SDL_GetVideoSurface() == nullptr) SetMode(was);
        SetUpPicture();
        return false;
    }
    // The GL context and its textures outlive the mode change under
    // sdl12-compat; its state is set again all the same, as a new window's.
    SetUpPicture();
    return true;
}
