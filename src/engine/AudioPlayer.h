#pragma once

#include <string>
#include <unordered_map>

#include "engine/AudioDevice.h"

struct MusicSlot {
    std::string name;
    AudioDevice::Handle music = 0;
};

// Sound effects by name and the two music slots of the current place:
// 0 peace, 1 fight (the menu puts the same track in both). Everything is
// played through the current audio device.
class AudioPlayer {
public:
    void LoadEffects(const std::string& path);
    void PlayEffect(int loops, const std::string& name);
    // Loads the named tracks into slots 0 and 1 from the music list; false
    // when they were already loaded (the music goes on) or not both found.
    bool LoadMusic(const std::string& first, const std::string& second);
    void FadeInMusic(int slot);
    void HaltMusic();
    void FreeAll();

    // The music list the slots are filled from.
    std::string musicList = "res/sounds/music.xml";
    std::unordered_map<std::string, AudioDevice::Handle> effects;
    MusicSlot slots[2];
    // The slot last faded in, or -1: tells whether the fight tune is the one
    // playing when a level swaps it.
    int playingSlot = -1;
    // The slot the game last asked for, or -1 after a halt: what would play
    // on a device that plays nothing (scripted play asks it).
    int askedSlot = -1;

private:
    // Fills the slots whose wanted name is given from the music list; true
    // when every wanted name was found.
    bool LoadSlots(const std::string* first, const std::string* second);
    // Empties a slot; its tune is freed unless the other slot plays it too.
    void ReleaseSlot(int slot);
};

extern AudioPlayer gAudioPlayer;
