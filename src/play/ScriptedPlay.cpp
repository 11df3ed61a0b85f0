#include "play/ScriptedPlay.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/Application.h"
#include "app/GameLoop.h"
#include "app/Splash.h"
#include "core/DeveloperSettings.h"
#include "core/DisplaySettings.h"
#include "core/GameFolders.h"
#include "core/LoadingScreen.h"
#include "core/ResourcePaths.h"
#include "core/SettingsFile.h"
#include "core/VolumeSettings.h"
#include "engine/AudioPlayer.h"
#include "engine/Clock.h"
#include "engine/ImageCache.h"
#include "engine/Input.h"
#include "engine/KeyBindings.h"
#include "engine/Keyboard.h"
#include "engine/MousePosition.h"
#include "engine/RecordingDevice.h"
#include "engine/StillFrameFilter.h"
#include "engine/TextCache.h"
#include "engine/Translation.h"
#include "game/Game.h"
#include "menus/MainMenu.h"
#include "play/FrameProfile.h"
#include "play/MenuObserver.h"
#include "play/PlayWorkspace.h"
#include "play/ScriptReader.h"
#include "play/ScriptRunner.h"
#include "play/TimedState.h"
#include "screens/HelpSlides.h"
#include "screens/OptionsScreen.h"
#include "screens/SaveBrowser.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kTool = "tollbrook-play: ";
// Where the manual clock starts; any value works, this one is not zero so
// nothing mistakes the first frame for "never".
constexpr uint32_t kClockStart = 1000;

// SDL with no window and no sound card: the dummy drivers still give fonts,
// pictures and a mixer that plays into nothing.
bool StartHeadless(std::string& error) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_TIMER | SDL_INIT_NOPARACHUTE) == -1 ||
        TTF_Init() == -1) {
        error = std::string("couldn't start SDL: ") + SDL_GetError();
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    // Without a mixer the game still runs; music and effects are skipped.
    Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 1024);
    return true;
}

void StopHeadless() {
    Mix_CloseAudio();
    Mix_Quit();
    TTF_Quit();
    SDL_Quit();
}

// Everything a run loads goes back through the device it was loaded with,
// and what the game changes as it runs starts over: a second run in the same
// process must not find the first run's pointer or pages.
void FreeServices() {
    gImageCache.FreeAll();
    gImageCache = ImageCache{};
    gTextCache.FreeAll();
    gAudioPlayer.FreeAll();
    gLoadingScreen.FreeAll();
    gMousePosition = MousePosition{};
    gOptionsScreen = OptionsScreen{};
    gSaveBrowser = SaveBrowser{};
    gHelpSlides = HelpSlides{};
}

bool ReadFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

// Builds the real states and remembers what runs, for the conditions.
class StateWatch {
public:
    explicit StateWatch(FrameProfile& profile) : profile_(profile) {}

    std::unique_ptr<GameState> Make(StateId id, const StateHandoff& handoff) {
        menu_.reset();
        observed_ = nullptr;
        const auto start = std::chrono::steady_clock::now();
        std::unique_ptr<GameState> state = Application::MakeState(id, handoff);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        if (state == nullptr) return nullptr;
        id_ = id;
        if (auto* menu = dynamic_cast<MainMenu*>(state.get())) {
            kind_ = "menu";
            menu_ = std::make_unique<MenuObserver>(*menu);
            observed_ = menu_.get();
        } else if (dynamic_cast<Splash*>(state.get()) != nullptr) {
            kind_ = "splash";
        } else {
            kind_ = "game";
            observed_ = dynamic_cast<const Observable*>(state.get());
        }
        profile_.AddStateChange(kind_, ms);
        return std::make_unique<TimedState>(std::move(state), profile_);
    }

    PlayView View(bool running, const RecordingDevice& recorder) const {
        PlayView view;
        view.recorder = &recorder;
        view.saveDir = gResourcePaths.saveDir;
        view.saveExt = gResourcePaths.saveExt;
        if (running) {
            view.state = kind_;
            view.id = id_;
            view.observed = observed_;
            // The game's difficulty, or the one the menu would start a game
            // at; the last one seen once the loop has ended.
            if (observed_ != nullptr && observed_->Difficulty()) {
                difficulty_ = *observed_->Difficulty();
            }
        }
        view.difficulty = difficulty_;
        return view;
    }

private:
    FrameProfile& profile_;
    std::string kind_ = "ended";
    StateId id_ = kStateQuit;
    std::unique_ptr<MenuObserver> menu_;
    const Observable* observed_ = nullptr;
    mutable int32_t difficulty_ = 1;
};

// After a freeze step: the window keeps the frame it shows, nothing is played
// or drawn any more, until it is closed (or the process told to end).
void HoldLastFrame(uint32_t frameBudgetMs) {
    for (;;) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) return;
        }
        SDL_Delay(frameBudgetMs);
    }
}

// The run itself, once the platform is up and the workspace entered.
int Play(const PlayOptions& options, const std::string& scriptText, std::ostream& out,
         std::ostream& err) {
    if (options.developer) gDeveloperSettings.reload = true;
    if (!options.window) {
        uint32_t flags = 0;
        VolumeSettings volume;
        ReadSettingsFile(kSettingsPath, flags, volume);
        Mix_Volume(-1, volume.effects);
        Mix_VolumeMusic(volume.music);
        gKeyBindings.LoadBindingsOrDefaults(gResourcePaths.controls);
    }
    if (!options.catalogueRoots.empty()) {
        gTranslation.SetCatalogueRoots(options.catalogueRoots);
    } else if (const std::string programs = ExecutableDir(); !programs.empty()) {
        gTranslation.SetCatalogueRoots({programs + "/locale"});
    }
    const std::string language = options.language.empty() ? Translation::kSource : options.language;
    if (!gTranslation.SetLanguage(language)) {
        err << kTool << "no translation into \"" << language << "\" is built\n";
        return 1;
    }
    // A content index the settings name is the game's to judge (it reports a
    // broken one and stays in the main menu); one asked for by name must be there.
    if (!options.content.empty()) {
        gResourcePaths.modCurrent = options.content;
        if (!fs::is_regular_file(gResourcePaths.modCurrent)) {
            err << kTool << "content file " << gResourcePaths.modCurrent << " not found\n";
            return 1;
        }
    }

    Script script;
    std::string error;
    if (!ReadScript(scriptText, options.script, gKeyBindings, script, error)) {
        err << error << "\n";
        return 1;
    }

    FreeServices();
    std::srand(options.seed);
    Keyboard::UseScripted();
    gInput.Reset();
    GraphicsDevice* previous = &Graphics();
    RecordingDevice recorder(options.window ? previous : nullptr);
    // With no window to show them, pictures are read for their size only.
    recorder.SetSizesOnly(true);
    SetGraphics(&recorder);
    if (options.frameClockMs > 0) {
        // Moved by the loop below alone; a window still sleeps out its frames.
        Clock::SetManual(kClockStart);
        Clock::Hold(options.window);
    } else if (!options.window) {
        Clock::SetManual(kClockStart);
    }

    ScriptRunner::Screen screen;
    screen.frameBudgetMs = GameLoop::FrameBudget(gDisplaySettings.framesPerSecond);
    screen.logicalW = gDisplaySettings.screenWidth;
    screen.logicalH = gDisplaySettings.screenHeight;
    // A real window has its rectangle already; without one the game is
    // played as if in a window of the settings' size.
    if (!options.window) {
        const DisplaySettings& d = gDisplaySettings;
        SetMouseViewport(d.screenWidth, d.screenHeight,
                         Viewport::Fit(d.screenWidth, d.screenHeight, d.resolutionWidth,
                                       d.resolutionHeight, d.keepShape));
    }
    screen.shown = gMousePosition.shown;
    ScriptRunner runner(script, gKeyBindings, screen, options.trace ? &out : nullptr);

    FrameProfile profile;
    StateWatch watch(profile);
    const uint64_t shownBefore = WindowFilter().FramesShown();
    const uint64_t skippedBefore = WindowFilter().FramesSkipped();
    ScriptRunner::Status status = ScriptRunner::Status::kRunning;
    const auto wallStart = std::chrono::steady_clock::now();
    {
        GameLoop loop(
            [&watch](StateId id, const StateHandoff& handoff) { return watch.Make(id, handoff); },
            [&runner, &options](SDL_Event& event) {
                if (runner.Poll(event)) return true;
                // A watcher may close the window; their keys and
                // mouse do not play.
                while (options.window && SDL_PollEvent(&event)) {
                    if (event.type == SDL_QUIT) return true;
                }
                return false;
            });
        uint64_t frame = 0;
        int line = -1;
        while (status == ScriptRunner::Status::kRunning) {
            const bool running = loop.Step();
            if (running) {
                ++frame;
                profile.EndFrame();
            }
            status = runner.AfterFrame(frame, watch.View(running, recorder));
            if (options.frameClockMs > 0) Clock::Advance(options.frameClockMs);
            if (runner.Frozen()) {
                if (options.window) HoldLastFrame(screen.frameBudgetMs);
                break;
            }
            if (options.onStep && runner.Line() != line) options.onStep(line = runner.Line());
            if (!running) break;
        }
        // The state goes before the services it drew with.
    }
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    FreeServices();
    SetGraphics(previous);
    Keyboard::UseReal();
    Clock::UseReal();

    if (options.profile) profile.Print(out, screen.frameBudgetMs, wall);
    if (options.profile && options.window) {
        // How still the screens were: frames that had nothing new to show
        // never reached the window.
        const uint64_t shown = WindowFilter().FramesShown() - shownBefore;
        const uint64_t skipped = WindowFilter().FramesSkipped() - skippedBefore;
        out << "  window: " << shown << " of " << shown + skipped << " frames shown\n";
    }
    if (status == ScriptRunner::Status::kPassed) return 0;
    err << (runner.Failure().empty() ? options.script + ": the game stopped before the script ended"
                                     : runner.Failure())
        << "\n";
    return 1;
}

}  // namespace

int RunScriptedPlay(const PlayOptions& options, std::ostream& out, std::ostream& err) {
    std::string scriptText;
    if (!ReadFile(options.script, scriptText)) {
        err << kTool << "couldn't read the script " << options.script << "\n";
        return 1;
    }
    PlayOptions resolved = options;
    // Paths on the command line mean what they meant where it was typed.
    if (!resolved.content.empty()) resolved.content = fs::absolute(resolved.content).string();

    PlayWorkspace workspace;
    std::string error;
    if (!workspace.Enter(resolved.dataRoot, resolved.dir, error)) {
        err << kTool << error << "\n";
        return 1;
    }

    int result = 1;
    if (!resolved.ownPlatform) {
        result = Play(resolved, scriptText, out, err);
    } else if (resolved.window) {
        Application app;
        if (app.Init()) {
            result = Play(resolved, scriptText, out, err);
        } else {
            err << kTool << "couldn't open the game's window\n";
        }
        app.Shutdown();
    } else if (StartHeadless(error)) {
        result = Play(resolved, scriptText, out, err);
        StopHeadless();
    } else {
        err << kTool << error << "\n";
    }
    return result;
}
