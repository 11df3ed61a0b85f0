#include "app/Application.h"

#include <GL/glew.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>

#include "app/DisplaySettings.h"
#include "app/GameLoop.h"
#include "app/LoadingScreen.h"
#include "app/ResourcePaths.h"
#include "app/SettingsFile.h"
#include "app/Splash.h"
#include "app/StoreClient.h"
#include "app/VolumeSettings.h"
#include "engine/AudioPlayer.h"
#include "engine/ImageCache.h"
#include "engine/KeyBindings.h"
#include "engine/TextCache.h"
#include "game/Game.h"
#include "menus/MainMenu.h"

std::string gSelectedSavePath;
int gDifficulty = 1;

namespace {

// A missing or broken icon must not stop the game from starting: it only
// means the window manager shows its own.
void SetWindowIcon(const std::string& path) {
    SDL_RWops* stream = SDL_RWFromFile(path.c_str(), "rb");
    if (stream == nullptr) return;
    SDL_Surface* icon = SDL_LoadBMP_RW(stream, 1);
    if (icon == nullptr) return;
    SDL_SetColorKey(icon, SDL_SRCCOLORKEY, SDL_MapRGB(icon->format, 255, 0, 255));
    SDL_WM_SetIcon(icon, nullptr);
    SDL_FreeSurface(icon);
}

void SetUpGl() {
    glEnable(GL_TEXTURE_2D);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
    glStencilOp(GL_KEEP, GL_REPLACE, GL_REPLACE);
    glClearColor(0, 0, 0, 0);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // No viewport is set: the logical screen is stretched over the window.
    glOrtho(0, gDisplaySettings.screenWidth, gDisplaySettings.screenHeight, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
}

}  // namespace

bool Application::Init() {
    if (SDL_Init(SDL_INIT_EVERYTHING) == -1 || TTF_Init() == -1) {
        std::cerr << "Couldn't initialize SDL :(";
        return false;
    }

    VolumeSettings volume;
    uint32_t videoFlags = SDL_HWSURFACE | SDL_OPENGL;
    ReadSettingsFile(kSettingsPath, videoFlags, volume);

    SDL_WM_SetCaption("Tollbrook", "Tollbrook");
    SDL_putenv(const_cast<char*>("SDL_VIDEO_WINDOW_POS=center"));
    SteamAPI_Init();
    SetWindowIcon(gResourcePaths.icon);

    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 4);
    SDL_EnableKeyRepeat(0, 15);

    if (const SDL_VideoInfo* info = SDL_GetVideoInfo(); info != nullptr) {
        gDisplaySettings.desktopWidth = static_cast<uint16_t>(info->current_w);
        gDisplaySettings.desktopHeight = static_cast<uint16_t>(info->current_h);
    }
    surface = SDL_SetVideoMode(gDisplaySettings.resolutionWidth, gDisplaySettings.resolutionHeight,
                               gDisplaySettings.bitsPerPixel, videoFlags);
    if (surface == nullptr) {
        std::cerr << "Couldn't set video mode: " << SDL_GetError() << "\n";
        return false;
    }

    const GLenum glewError = glewInit();
    if (glewError != GLEW_OK) {
        std::fprintf(stderr, "Failed to initialize GLEW %d: %s\n", static_cast<int>(glewError),
                     reinterpret_cast<const char*>(glewGetErrorString(glewError)));
        return false;
    }
    SetUpGl();

    SDL_ShowCursor(SDL_DISABLE);
    SDL_EnableUNICODE(1);

    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
        std::cerr << "Mix_Init: Failed to init!\n" << SDL_GetError();
    }
    if (Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 1024) == -1) {
        std::fprintf(stderr, "Mix_OpenAudio: %s\n", SDL_GetError());
        return false;
    }
    Mix_Volume(-1, volume.effects);
    Mix_VolumeMusic(volume.music);

    std::srand(static_cast<unsigned>(std::time(nullptr)));
    gKeyBindings.LoadBindings(gResourcePaths.controls);
    return true;
}

std::unique_ptr<GameState> Application::MakeState(StateId id) {
    switch (id) {
        case kStateSplash:
            return std::make_unique<Splash>();
        case kStateMainMenu:
            return std::make_unique<MainMenu>();
        case kStateNewGame:
            return std::make_unique<Game>();
        default:
            // No playable game is built into this engine yet: asking for one
            // returns to the main menu instead of ending the program.
            std::cerr << "No game to start for state " << id << "\n";
            return std::make_unique<MainMenu>();
    }
}

void Application::MainLoop() {
    GameLoop loop(&Application::MakeState,
                  [](SDL_Event& event) { return SDL_PollEvent(&event) != 0; });
    loop.Run();
}

void Application::Shutdown() {
    SteamAPI_Shutdown();
    gImageCache.FreeAll();
    gAudioPlayer.FreeAll();
    gTextCache.FreeAll();
    gLoadingScreen.FreeAll();
    TTF_Quit();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
}
