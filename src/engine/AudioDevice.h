#pragma once

#include <cstdint>
#include <string>

// Everything the game plays goes through the current device: SDL_mixer in
// the game, nothing at all when no sound device could be opened, a recorder
// in tests. Loaded sounds are known by handle; 0 is "nothing loaded", which
// every operation accepts and ignores.
class AudioDevice {
public:
    using Handle = uint32_t;

    virtual ~AudioDevice() = default;

    // A short sound decoded into memory; 0 when it cannot be read.
    virtual Handle LoadEffect(const std::string& path) = 0;
    virtual void FreeEffect(Handle effect) = 0;
    // Plays on the first free channel, `loops` more times after the first.
    virtual void PlayEffect(Handle effect, int loops) = 0;

    // A streamed tune; 0 when it cannot be read.
    virtual Handle LoadMusic(const std::string& path) = 0;
    // Frees the tune, stopping it first when it is playing.
    virtual void FreeMusic(Handle music) = 0;
    // Starts the tune in place of whatever plays; loops -1 is for ever.
    virtual void PlayMusic(Handle music, int loops) = 0;
    virtual void FadeInMusic(Handle music, int loops, int milliseconds) = 0;
    virtual void HaltMusic() = 0;
    virtual bool MusicPlaying() const = 0;
};

// A device that plays nothing: the game without a sound card.
class SilentAudio : public AudioDevice {
public:
    Handle LoadEffect(const std::string&) override { return 0; }
    void FreeEffect(Handle) override {}
    void PlayEffect(Handle, int) override {}
    Handle LoadMusic(const std::string&) override { return 0; }
    void FreeMusic(Handle) override {}
    void PlayMusic(Handle, int) override {}
    void FadeInMusic(Handle, int, int) override {}
    void HaltMusic() override {}
    bool MusicPlaying() const override { return false; }
};

// The silent device until start-up installs another one.
AudioDevice& Audio();
// Installs `device` (not owned); null restores the silent device.
void SetAudio(AudioDevice* device);
