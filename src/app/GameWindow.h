#pragma once

#include <SDL.h>

#include <cstdint>

// The game's window: opened as the settings ask, switched between window and
// full screen while the game runs, and the rectangle of it the logical screen
// shows in, which the picture and the mouse share. Full screen always takes
// the desktop's own size, the size the monitor shows best and the only one
// at which every driver shows the whole picture with a working mouse; the
// window keeps the size of the settings and gets it back when full screen
// ends.
class GameWindow {
public:
    // Opens the window the settings ask for; a mode that fails, or a window
    // larger than the desktop, gets one try at a 1280 by 720 window.
    bool Open(uint32_t videoFlags);
    // Sets the fixed drawing state and where the picture goes. Once after
    // the GL functions are loaded, and again after every change of mode.
    void SetUpPicture();
    // Changes between window and full screen at once; on a mode the machine
    // refuses, the old one is kept (or taken again) and false returned.
    bool SetFullscreen(bool fullscreen);

    // The game draws its own pointer. The system's is made invisible rather
    // than switched off: a switched-off pointer in full screen puts SDL into
    // relative mouse mode, where the pointer's position stops following the
    // mouse (a dead mouse in full screen, and after it).
    void HidePointer();
    // Before SDL is shut down.
    void FreePointer();

    SDL_Surface* Surface() const { return surface_; }
    // The pixel size of a mode: the desktop's for full screen, the
    // settings' resolution for a window.
    static void ModeSize(bool fullscreen, int& w, int& h);

private:
    bool SetMode(bool fullscreen);

    uint32_t flags_ = 0;
    SDL_Surface* surface_ = nullptr;
    SDL_Cursor* blank_ = nullptr;
};
