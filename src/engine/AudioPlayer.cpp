#include "engine/AudioPlayer.h"

#include "app/ResourcePaths.h"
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
        if (LoadStr(name, "name", track, false) && LoadStr(trackPath, "path", track, false)) {
            if (visit(name, trackPath)) break;
        }
    }
    return true;
}

}  // namespace

void AudioPlayer::LoadEffects(const std::string& path) {
    ForEachTrack(path, "effects", [this](const std::string& name, const std::string& file) {
        Mix_Chunk*& chunk = effects[name];
        if (chunk != nullptr) Mix_FreeChunk(chunk);
        SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
        chunk = stream != nullptr ? Mix_LoadWAV_RW(stream, 1) : nullptr;
        return false;
    });
}

void AudioPlayer::PlayEffect(int loops, const std::string& name) {
    lastEffect = name;
    auto found = effects.find(name);
    if (found != effects.end() && found->second != nullptr) {
        Mix_PlayChannelTimed(-1, found->second, loops, -1);
    }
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
            const bool fightPlaying = playingSlot == 1 && Mix_PlayingMusic() != 0;
            if (LoadSlots(nullptr, &second) && fightPlaying) FadeInMusic(1);
        }
        return false;
    }
    for (MusicSlot& slot : slots) {
        if (slot.music != nullptr) Mix_FreeMusic(slot.music);
        slot = MusicSlot{};
    }
    playingSlot = -1;
    return LoadSlots(&first, &second);
}

bool AudioPlayer::LoadSlots(const std::string* first, const std::string* second) {
    const std::string* wanted[2] = {first, second};
    bool found[2] = {first == nullptr, second == nullptr};
    ForEachTrack(gResourcePaths.soundMusic, "music",
                 [&](const std::string& name, const std::string& file) {
                     // One track may fill both slots (the menu plays one tune).
                     for (int i = 0; i < 2; ++i) {
                         if (wanted[i] == nullptr || name != *wanted[i]) continue;
                         if (slots[i].music != nullptr) Mix_FreeMusic(slots[i].music);
                         slots[i].name = name;
                         slots[i].music = Mix_LoadMUS(file.c_str());
                         found[i] = true;
                     }
                     return found[0] && found[1];
                 });
    return found[0] && found[1];
}

void AudioPlayer::FadeInMusic(int slot) {
    if (slot < 0 || slot > 1 || slots[slot].music == nullptr) return;
    Mix_FadeInMusic(slots[slot].music, -1, 1000);
    playingSlot = slot;
}

void AudioPlayer::FreeAll() {
    for (MusicSlot& slot : slots) {
        if (slot.music != nullptr) Mix_FreeMusic(slot.music);
        slot = MusicSlot{};
    }
    playingSlot = -1;
    for (auto& [name, chunk] : effects) {
        if (chunk != nullptr) Mix_FreeChunk(chunk);
    }
    effects.clear();
}
