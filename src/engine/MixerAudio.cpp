/*
 * Plays effects and music through SDL_mixer. Loading opens a stream, lets the mixer decode it and
 * files the result under a new handle, or returns 0 after reporting the failure. The other calls
 * look the handle up and do nothing if it is unknown. Effects and music have separate maps but
 * draw on one counter.
 */
#include "engine/MixerAudio.h"

#include "engine/FileProblem.h"
#include "engine/PlayerContent.h"

namespace {

// Opens the file ourselves so that a failure is explained by us; the mixer's
// own text for a file it could not open is only "Couldn't open".
SDL_RWops* OpenForMixer(const std::string& path) {
    // The resolved name is what gets opened; reports carry the path the caller gave.
    const std::string file = ContentFile(path);
    if (const std::string problem = FileProblem(file); !problem.empty()) {
        ReportUnreadable(path, problem);
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
    if (stream == nullptr) ReportUnreadable(path, SDL_GetError());
    return stream;
}

}  // namespace

// Frees what is still loaded. Entries freed earlier have left the maps, so nothing is freed twice.
MixerAudio::~MixerAudio() {
    for (auto& [handle, chunk] : effects_) Mix_FreeChunk(chunk);
    for (auto& [handle, music] : music_) Mix_FreeMusic(music);
}

AudioDevice::Handle MixerAudio::LoadEffect(const std::string& path) {
    SDL_RWops* stream = OpenForMixer(path);
    if (stream == nullptr) return 0;
    // The 1 makes the mixer close the stream, so it is not closed here.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(stream, 1);
    if (chunk == nullptr) {
        ReportUnreadable(path, Mix_GetError());
        return 0;
    }
    effects_[next_] = chunk;
    return next_++;
}

void MixerAudio::FreeEffect(Handle effect) {
    auto found = effects_.find(effect);
    if (found == effects_.end()) return;
    Mix_FreeChunk(found->second);
    effects_.erase(found);
}

void MixerAudio::PlayEffect(Handle effect, int loops) {
    auto found = effects_.find(effect);
    // The first -1 takes any free channel and the last sets no time limit. With loops at 0 the
    // effect plays once, at -1 without end.
    if (found != effects_.end()) Mix_PlayChannelTimed(-1, found->second, loops, -1);
}

// MUS_NONE leaves the mixer to work out the format from the data.
AudioDevice::Handle MixerAudio::LoadMusic(const std::string& path) {
    SDL_RWops* stream = OpenForMixer(path);
    if (stream == nullptr) return 0;
    // The stream stays open while the tune plays and is closed with it.
    Mix_Music* music = Mix_LoadMUSType_RW(stream, MUS_NONE, 1);
    if (music == nullptr) {
        ReportUnreadable(path, Mix_GetError());
        return 0;
    }
    music_[next_] = music;
    return next_++;
}

void MixerAudio::FreeMusic(Handle music) {
    auto found = music_.find(music);
    if (found == music_.end()) return;
    // The mixer stops this tune first if it is playing.
    Mix_FreeMusic(found->second);
    music_.erase(found);
}

void MixerAudio::PlayMusic(Handle music, int loops) {
    auto found = music_.find(music);
    if (found != music_.end()) Mix_PlayMusic(found->second, loops);
}

void MixerAudio::FadeInMusic(Handle music, int loops, int milliseconds) {
    auto found = music_.find(music);
    if (found != music_.end()) Mix_FadeInMusic(found->second, loops, milliseconds);
}

void MixerAudio::HaltMusic() { Mix_HaltMusic(); }

// Paused music counts as playing too.
bool MixerAudio::MusicPlaying() const { return Mix_PlayingMusic() != 0; }
