#include "app/Application.h"

#include <GL/glew.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "app/GameLoop.h"
#include "app/Splash.h"
#include "core/DisplaySettings.h"
#include "core/GameFolders.h"
#include "core/LanguageSetting.h"
#include "core/LoadingScreen.h"
#include "core/ResourcePaths.h"
#include "core/SettingsFile.h"
#include "core/StoreClient.h"
#include "core/VolumeSettings.h"
#include "engine/AudioPlayer.h"
#include "engine/Complaint.h"
#include "engine/Gamepads.h"
#include "engine/ImageCache.h"
#include "engine/KeyBindings.h"
#include "engine/PicturePrefetch.h"
#include "engine/PlayerContent.h"
#include "engine/TextCache.h"
#include "engine/Translation.h"
#include "game/Game.h"
#include "game/SavedGame.h"
#include "menus/MainMenu.h"
#include "screens/OptionsScreen.h"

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

// Sound libraries (ALSA above all) write screenfuls of their own complaints
// on stderr when there is no sound card; while the device is opened they are
// sent to /dev/null, and the game says in one line what happened.
class QuietStderr {
public:
    QuietStderr() : saved_(::dup(STDERR_FILENO)) {
        const int null = ::open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_;
};

// The file of the main menu's background, looked up quietly: a list that
// does not load is reported when the menu reads it.
std::string MenuBackgroundPath() {
    QuietStderr quiet;
    return ImageCache::PathInList(gResourcePaths.mainMenuImages, gResourcePaths.bgMain);
}

// GCC says it builds with AddressSanitizer through a macro, clang through
// __has_feature.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TOLLBROOK_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(TOLLBROOK_ASAN)
// The GL driver is unloaded when the window closes, before the leak check at
// exit: what it leaked would show as "<unknown module>", which no
// suppression of third-party code can name. Sanitized builds keep the
// driver's libraries loaded to the end so their leaks carry their names.
int PinDriver(dl_phdr_info* info, size_t, void*) {
    const std::string name = info->dlpi_name != nullptr ? info->dlpi_name : "";
    if (name.find("/dri/") != std::string::npos || name.find("libgallium") != std::string::npos) {
        dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
    return 0;
}
void PinGlDriver() { dl_iterate_phdr(PinDriver, nullptr); }
#else
void PinGlDriver() {}
#endif

}  // namespace

bool EnterDataRoot() {
    const std::vector<std::string> candidates = DataRootCandidates({InstalledDataDir()});
    const std::string root = FindDataRoot(candidates);
    std::error_code error;
    if (root.empty()) {
        Complaint looked(std::string(), "no-resources");
        looked << "No res/ folder in " << std::filesystem::current_path(error).string()
               << ": start Tollbrook from the folder that holds res/ (./run.sh in the source "
                  "tree does); also looked in";
        for (size_t i = 1; i < candidates.size(); ++i) looked << " " << candidates[i];
        return false;
    }
    // Every content path is relative to the game's folder.
    std::filesystem::current_path(root, error);
    if (error) {
        Complaint(root, "no-resources") << "Couldn't enter " << root << ": " << error.message();
        return false;
    }
    gGameFolders = ChooseFolders(".", InstalledDataDir(), std::getenv);
    gGameFolders.root = std::filesystem::current_path(error).string();
    // The player's own packs name their files as if they were in mods/ here.
    if (gGameFolders.separate) SetPlayerContentRoot(gGameFolders.data);
    return true;
}

bool Application::Init() {
    const std::filesystem::file_time_type started = std::filesystem::file_time_type::clock::now();
    if (!EnterDataRoot()) return false;
    // Pictures are decoded into buffers of several MB that are freed as soon
    // as the GPU has them. Left to itself, glibc raises its mapping threshold
    // after the first such free and serves the rest from the heap, which
    // keeps the freed pages: every level change would leave tens of MB
    // resident that nothing uses. A fixed threshold gives them mappings of
    // their own, returned when freed.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    // Sound is opened on its own further down: a machine without a sound
    // card still plays the game.
    // On a loaded machine the X server now and then refuses a connection
    // ("x11 not available") for a moment: a few tries over a second ride
    // that out; a machine without a display still fails within the second.
    Gamepads::PreferStandardLayout();
    int tries = 0;
    while (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) == -1 && ++tries < 5) SDL_Delay(250);
    if (tries == 5 || TTF_Init() == -1) {
        Complaint(std::string(), "sdl-init") << "Couldn't initialize SDL :(\n" << SDL_GetError();
        return false;
    }

    VolumeSettings volume;
    uint32_t videoFlags = SDL_HWSURFACE | SDL_OPENGL;
    ReadGameSettings(gGameFolders, videoFlags, volume);
    gOptionsScreen.settingsPath = gGameFolders.SettingsFile();
    // The build compiles the translations beside the programs; an installed
    // game has them beside its content, which is searched too.
    if (const std::string programs = ExecutableDir(); !programs.empty()) {
        gTranslation.SetCatalogueRoots({programs + "/locale"});
    }
    ApplyLanguageSetting();
    // A save cut short by a crash or a kill leaves its temporary file; any
    // from before this start are no one's now.
    SavedGame::RemoveStaleTemporaries(started);
    // The first two pictures shown decode while the driver loads.
    std::vector<std::string> first{Splash::kCard};
    if (std::string background = MenuBackgroundPath(); !background.empty()) {
        first.push_back(background);
    }
    gPicturePrefetch.Start(std::move(first));

    SDL_WM_SetCaption("Tollbrook", "Tollbrook");
    SDL_putenv(const_cast<char*>("SDL_VIDEO_WINDOW_POS=center"));
    SteamAPI_Init();
    SetWindowIcon(gResourcePaths.icon);

    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 4);
    SDL_EnableKeyRepeat(0, 15);

    if (!window_.Open(videoFlags)) return false;
    surface = window_.Surface();
    const GLenum glewError = glewInit();
    if (glewError != GLEW_OK) {
        Complaint(std::string(), "glew-init")
            << "Failed to initialize GLEW " << glewError << ": "
            << reinterpret_cast<const char*>(glewGetErrorString(glewError));
        return false;
    }
    window_.SetUpPicture();
    PinGlDriver();
    // Alt+Enter and the options' switch change the mode while the game runs.
    SetFullscreenSwitch([this](bool fullscreen) {
        const bool done = window_.SetFullscreen(fullscreen);
        surface = window_.Surface();
        return done;
    });
    SetShapeChange([this] { window_.SetUpPicture(); });

    window_.HidePointer();
    SDL_EnableUNICODE(1);
    Gamepads::OpenAll();
    OpenAudio(volume.music, volume.effects);

    std::srand(static_cast<unsigned>(std::time(nullptr)));
    gKeyBindings.LoadBindingsOrDefaults(gResourcePaths.controls);
    return true;
}

void Application::OpenAudio(int32_t musicVolume, int32_t effectsVolume) {
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
        Complaint(std::string(), "mixer-init") << "Mix_Init: Failed to init!\n" << SDL_GetError();
    }
    bool opened = false;
    {
        QuietStderr quiet;
        opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                 Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 1024) == 0;
    }
    if (!opened) {
        Complaint(std::string(), "no-sound")
            << "No sound device (" << SDL_GetError() << "): playing without sound";
        return;
    }
    audioOpen_ = true;
    SetAudio(&mixer_);
    Mix_Volume(-1, effectsVolume);
    Mix_VolumeMusic(musicVolume);
}

std::unique_ptr<GameState> Application::MakeState(StateId id, const StateHandoff& handoff,
                                                  const std::string& splashNotice) {
    switch (id) {
        case kStateSplash:
            return std::make_unique<Splash>(splashNotice);
        case kStateMainMenu:
            return std::make_unique<MainMenu>(handoff.menuNotice, handoff.rollCredits);
        case kStateNewGame:
            return std::make_unique<Game>(Game::Outlets{}, handoff.difficulty);
        case kStateLoadGame:
            return std::make_unique<Game>(handoff.savePath, Game::Outlets{});
        default:
            // An unknown request returns to the main menu instead of ending
            // the program.
            Complaint(std::string(), "no-state") << "No game to start for state " << id;
            return std::make_unique<MainMenu>();
    }
}

void Application::MainLoop(const std::string& notice) {
    GameLoop loop([notice](StateId id,
                           const StateHandoff& handoff) { return MakeState(id, handoff, notice); },
                  [](SDL_Event& event) { return SDL_PollEvent(&event) != 0; });
    loop.Run();
}

void Application::Shutdown() {
    SetFullscreenSwitch(nullptr);
    SetShapeChange(nullptr);
    gPicturePrefetch.Stop();
    SteamAPI_Shutdown();
    gImageCache.FreeAll();
    gAudioPlayer.FreeAll();
    gTextCache.FreeAll();
    gLoadingScreen.FreeAll();
    SetAudio(nullptr);
    TTF_Quit();
    if (audioOpen_) Mix_CloseAudio();
    audioOpen_ = false;
    Mix_Quit();
    Gamepads::CloseAll();
    window_.FreePointer();
    SDL_Quit();
}
