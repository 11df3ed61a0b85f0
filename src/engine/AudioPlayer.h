#pragma once

#include <SDL_mixer.h>

#include <string>
#include <unordered_map>

struct MusicSlot {
    std::string name;
    Mix_Music* music = nullptr;
};

// Sound effects by name and the two music slots of the current place:
// 0 peace, 1 fight (the menu puts the same track in both).
class AudioPlayer {
public:
    void LoadEffects(const std::string& path);
    void PlayEffect(int loops, const std::string& name);
    // Loads the named tracks into slots 0 and 1 from the music list; false
    // when they were already loaded (the music goes on) or not both found.
    bool LoadMusic(const std::string& first, const std::string& second);
    void FadeInMusic(int slot);
    void FreeAll();

    std::unordered_map<std::string, Mix_Chunk*> effects;
    MusicSlot slots[2];
    // The last effect asked for by name, played or not; lets tests and the
    // debugger see which cue a control triggered.
    std::string lastEffect;
    // The slot last faded in, or -1: tells whether the fight tune is the one
    // playing when a level swaps it.
    int playingSlot = -1;

private:
    // Fills the slots whose wanted name is given from the music list; true
    // when every wanted name was found.
    bool LoadSlots(const std::string* first, const std::string* second);
};

extern AudioPlayer gAudioPlayer;
