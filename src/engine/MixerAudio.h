#pragma once

#include <SDL_mixer.h>

#include <unordered_map>

#include "engine/AudioDevice.h"

// The device of the game: SDL_mixer, once the audio device is open. A file
// it cannot read is reported with one line naming it and the reason.
class MixerAudio : public AudioDevice {
public:
    ~MixerAudio() override;

    Handle LoadEffect(const std::string& path) override;
    void FreeEffect(Handle effect) override;
    void PlayEffect(Handle effect, int loops) override;
    Handle LoadMusic(const std::string& path) override;
    void FreeMusic(Handle music) override;
    void PlayMusic(Handle music, int loops) override;
    void FadeInMusic(Handle music, int loops, int milliseconds) override;
    void HaltMusic() override;
    bool MusicPlaying() const override;

private:
    Handle next_ = 1;
    std::unordered_map<Handle, Mix_Chunk*> effects_;
    std::unordered_map<Handle, Mix_Music*> music_;
};
