#include "engine/AudioPlayer.h"

#include "engine/XmlReaders.h"

AudioPlayer gAudioPlayer;

namespace {

// Calls `visit(name, path)` for every complete "track" of a list file.
template <typename Visit>
bool ForEachTrack(const std::string& path, const char* rootName, Visit visit) {
    XmlFile file(path);
    const XmlNode* root = file.Root(rootName);
    if (root == nullptr) return false;
    for (const XmlNode* track = root->first_node("track"); track != nullptr;
         track = track->next_sibling("track")) {
        std::string name, trackPath;
        if (LoadStr(name, "name", track) && LoadStr(trackPath, "path", track)) {
            if (visit(name, trackPath)) break;
        }
    }
    return true;
}

}  // namespace

void AudioPlayer::LoadEffects(const std::string& path) {
    ForEachTrack(path, "effects", [this](const std::string& name, const std::string& file) {
        AudioDevice::Handle& effect = effects[name];
        Audio().FreeEffect(effect);
        effect = Audio().LoadEffect(file);
        return false;
    });
}

void AudioPlayer::PlayEffect(int loops, const std::string& name) {
    auto found = effects.find(name);
    if (found != effects.end()) Audio().PlayEffect(found->second, loops);
}

bool AudioPlayer::LoadMusic(const std::string& first, const std::string& second) {
    // The same calm tune as now: keep it playing rather than restarting it
    // (walking between two levels of one town). Only a different fight tune
    // is swapped in, so the next mode switch plays the right one.
    if (!slots[0].name.empty() && first == slots[0].name) {
        if (second != slots[1].name) {
            // Freeing the old fight tune stops it; when it was the one playing
            // (changing level in fight mode) the new one takes over, or the
            // level would fall silent.
            const bool fightPlaying = playingSlot == 1 && Audio().MusicPlaying();
            ReleaseSlot(1);
            if (LoadSlots(nullptr, &second) && fightPlaying) FadeInMusic(1);
        }
        return false;
    }
    ReleaseSlot(0);
    ReleaseSlot(1);
    playingSlot = -1;
    askedSlot = -1;
    return LoadSlots(&first, &second);
}

void AudioPlayer::ReleaseSlot(int slot) {
    if (slots[slot].music != slots[1 - slot].music) Audio().FreeMusic(slots[slot].music);
    slots[slot] = MusicSlot{};
}

bool AudioPlayer::LoadSlots(const std::string* first, const std::string* second) {
    const std::string* wanted[2] = {first, second};
    bool found[2] = {first == nullptr, second == nullptr};
    ForEachTrack(musicList, "music", [&](const std::string& name, const std::string& file) {
        // One track may fill both slots (the menu plays one tune); it is
        // opened once and shared.
        AudioDevice::Handle music = 0;
        bool opened = false;
        for (int i = 0; i < 2; ++i) {
            if (wanted[i] == nullptr || name != *wanted[i]) continue;
            if (!opened) {
                music = Audio().LoadMusic(file);
                opened = true;
            }
            ReleaseSlot(i);
            slots[i].name = name;
            slots[i].music = music;
            found[i] = true;
        }
        return found[0] && found[1];
    });
    return found[0] && found[1];
}

void AudioPlayer::FadeInMusic(int slot) {
    if (slot < 0 || slot > 1 || slots[slot].name.empty()) return;
    askedSlot = slot;
    if (slots[slot].music == 0) return;
    Audio().FadeInMusic(slots[slot].music, -1, 1000);
    playingSlot = slot;
}

void AudioPlayer::HaltMusic() {
    Audio().HaltMusic();
    playingSlot = -1;
    askedSlot = -1;
}

void AudioPlayer::FreeAll() {
    ReleaseSlot(0);
    ReleaseSlot(1);
    playingSlot = -1;
    askedSlot = -1;
    for (auto& [name, effect] : effects) Audio().FreeEffect(effect);
    effects.clear();
}
