/*
 * Runs the content check as a command-line tool without a window or sound. It reads the arguments,
 * starts SDL on dummy drivers, reads the settings, and puts a recording graphics device and a
 * mixer of its own in place while the check runs. The problems go to `out` and the tally to `err`.
 * The exit status is 0 for a pass, 1 for a failed start or check, and 2 for a bad argument.
 */
#include "check/CheckTool.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "check/ContentCheck.h"
#include "core/DisplaySettings.h"
#include "core/GameVersion.h"
#include "core/ResourcePaths.h"
#include "core/SettingsFile.h"
#include "core/VolumeSettings.h"
#include "engine/AudioPlayer.h"
#include "engine/Diagnostics.h"
#include "engine/ImageCache.h"
#include "engine/MixerAudio.h"
#include "engine/RecordingDevice.h"
#include "engine/TextCache.h"

namespace {

// The dummy drivers still decode pictures, fonts and sounds, which is all a
// check needs.
bool StartHeadless(std::ostream& err) {
    // SDL reads these when it starts its subsystems, so they must be set before SDL_Init; the
    // final 1 overrides values already in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_NOPARACHUTE) == -1 ||
        TTF_Init() == -1) {
        err << "tollbrook-check: couldn't start SDL: " << SDL_GetError() << "\n";
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 1024) == -1) {
        err << "tollbrook-check: couldn't open the mixer: " << Mix_GetError() << "\n";
        return false;
    }
    return true;
}

}  // namespace

int RunCheckTool(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    std::string index;
    bool strict = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            out << kCheckUsage;
            return 0;
        }
        if (arg == "--strict") {
            strict = true;
            continue;
        }
        if (arg == "--version") {
            out << "tollbrook-check " << GameVersion() << "\n";
            return 0;
        }
        // A second index is refused like an unknown option, while a lone "-" counts as an index.
        if (!index.empty() || (arg.size() > 1 && arg[0] == '-')) {
            err << "tollbrook-check: unexpected argument " << arg << "\n" << kCheckUsage;
            return 2;
        }
        index = arg;
    }
    if (!StartHeadless(err)) return 1;

    {
        // The settings' complaints are the player's business, not the pack's.
        uint32_t flags = 0;
        // Only here because the reader wants somewhere to put the volumes; they are dropped with
        // the block.
        VolumeSettings volume;
        Diagnostics::Quiet quiet;
        ReadSettingsFile(kSettingsPath, flags, volume);
    }
    if (index.empty()) index = gResourcePaths.modCurrent;

    GraphicsDevice* previousGraphics = &Graphics();
    RecordingDevice recorder;
    recorder.SetSizesOnly(true);
    SetGraphics(&recorder);
    int status = 1;
    {
        MixerAudio mixer;
        SetAudio(&mixer);
        ContentCheck check(gResourcePaths);
        const bool passed = check.Run(index);
        check.Problems().Print(out);
        const int errors = check.Problems().Errors();
        // With 5 problems of which 2 are errors, this gives 3 warnings. Warnings alone change the
        // status only under --strict.
        const auto warnings = static_cast<int>(check.Problems().All().size()) - errors;
        err << index << ": " << errors << (errors == 1 ? " error, " : " errors, ") << warnings
            << (warnings == 1 ? " warning\n" : " warnings\n");
        // For a pack's own CI: what the game copes with is still a fault.
        status = passed && !(strict && warnings > 0) ? 0 : 1;
        // The caches are emptied while the recorder and the mixer are still in force, because the
        // mixer is destroyed at the end of this block.
        gImageCache.FreeAll();
        gTextCache.FreeAll();
        gAudioPlayer.FreeAll();
        SetAudio(nullptr);
    }
    // The recorder is a local, so the global device must stop pointing at it before the function
    // returns.
    SetGraphics(previousGraphics);
    Mix_CloseAudio();
    Mix_Quit();
    TTF_Quit();
    SDL_Quit();
    return status;
}
