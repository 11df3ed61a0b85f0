#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/AudioDevice.h"

// Stands in for the sound card: every "file" loads (nothing is read), and
// what is played is recorded by path. Installed for the lifetime of the
// object. Paths listed in `unreadable` fail to load, as a broken file would.
class RecordingAudio : public AudioDevice {
public:
    struct MusicEvent {
        std::string what;  // "play", "fade" or "halt"
        std::string path;  // empty for "halt"
        int loops = 0;
        int milliseconds = 0;
    };

    RecordingAudio() { SetAudio(this); }
    ~RecordingAudio() override { SetAudio(nullptr); }

    Handle LoadEffect(const std::string& path) override { return Open(path, false); }
    void FreeEffect(Handle effect) override { Close(effect); }
    void PlayEffect(Handle effect, int) override {
        if (effect != 0) effectsPlayed.push_back(PathOf(effect));
    }
    Handle LoadMusic(const std::string& path) override { return Open(path, true); }
    void FreeMusic(Handle music) override {
        if (music != 0 && music == playing_) playing_ = 0;
        Close(music);
    }
    void PlayMusic(Handle music, int loops) override {
        if (music == 0) return;
        musicEvents.push_back({"play", PathOf(music), loops, 0});
        playing_ = music;
    }
    void FadeInMusic(Handle music, int loops, int milliseconds) override {
        if (music == 0) return;
        musicEvents.push_back({"fade", PathOf(music), loops, milliseconds});
        playing_ = music;
    }
    void HaltMusic() override {
        musicEvents.push_back({"halt", "", 0, 0});
        playing_ = 0;
    }
    bool MusicPlaying() const override { return playing_ != 0; }

    // The path of the tune playing now, or "".
    std::string Playing() const { return playing_ != 0 ? PathOf(playing_) : ""; }
    // How often a path was opened as music.
    int MusicOpens(const std::string& path) const {
        auto found = musicOpens.find(path);
        return found == musicOpens.end() ? 0 : found->second;
    }
    // Handles loaded and not freed yet.
    size_t OpenCount() const { return open_.size(); }

    std::vector<std::string> unreadable;
    std::vector<std::string> effectsPlayed;
    std::vector<MusicEvent> musicEvents;
    std::map<std::string, int> musicOpens;

private:
    Handle Open(const std::string& path, bool music) {
        for (const std::string& bad : unreadable) {
            if (bad == path) return 0;
        }
        if (music) ++musicOpens[path];
        open_[next_] = path;
        return next_++;
    }
    void Close(Handle handle) { open_.erase(handle); }
    std::string PathOf(Handle handle) const {
        auto found = open_.find(handle);
        return found == open_.end() ? "<freed>" : found->second;
    }

    Handle next_ = 1;
    Handle playing_ = 0;
    std::map<Handle, std::string> open_;
};
