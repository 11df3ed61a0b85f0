/*
 * Drives an AudioPlayer against a recording device and small XML track lists written to a
 * temporary directory. The player keeps two music slots, 0 for the peace tune and 1 for the fight
 * tune, and a set of named effects. The tests follow what LoadMusic does to the slots as names
 * repeat, change or cannot be found, then compare the device's count of open sounds and its log of
 * plays with that. In these tests LoadMusic returns true only when both slots were filled anew, so
 * false can mean a failure, an unchanged pair or a swap of one tune.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/AudioPlayer.h"
#include "support/RecordingAudio.h"
#include "support/TestFiles.h"

namespace {

class AudioPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto track = [](const std::string& name) {
            return "<track name=\"" + name + "\" path=\"" + name + ".ogg\"/>";
        };
        // Only the path is stored here; the list is read when LoadMusic runs, which lets a test
        // point it at another file later. LoadEffects below opens its sounds at once, so each test
        // starts with one open sound, click.
        audio.musicList = dir.Write("music.xml", "<music>" + track("main_menu") + track("peace") +
                                                     track("fight_a") + track("fight_b") +
                                                     "<track name=\"no_path\"/></music>");
        audio.LoadEffects(dir.Write("effects.xml", "<effects>" + track("click") +
                                                       "<track name=\"no_path\"/>" +
                                                       "<track path=\"x.wav\"/></effects>"));
    }
    void TearDown() override { audio.FreeAll(); }

    RecordingAudio device;
    TempDir dir;
    AudioPlayer audio;
};

TEST_F(AudioPlayerTest, MenuTrackFillsBothSlotsFromOneOpening) {
    EXPECT_TRUE(audio.LoadMusic("main_menu", "main_menu"));
    EXPECT_EQ(audio.slots[0].name, "main_menu");
    EXPECT_EQ(audio.slots[1].name, "main_menu");
    ASSERT_NE(audio.slots[0].music, 0u);
    EXPECT_EQ(audio.slots[0].music, audio.slots[1].music);
    EXPECT_EQ(device.MusicOpens("main_menu.ogg"), 1);

    // Asked again: nothing is reopened and nothing restarts.
    EXPECT_FALSE(audio.LoadMusic("main_menu", "main_menu"));
    EXPECT_EQ(device.MusicOpens("main_menu.ogg"), 1);

    // Leaving the menu frees the shared tune once.
    EXPECT_TRUE(audio.LoadMusic("peace", "fight_a"));
    EXPECT_EQ(device.OpenCount(), 3u);  // the effect and the two tunes
}

TEST_F(AudioPlayerTest, MissingTrackKeepsWhatWasFound) {
    ASSERT_TRUE(audio.LoadMusic("main_menu", "main_menu"));
    EXPECT_FALSE(audio.LoadMusic("peace", "no_such_track"));
    EXPECT_EQ(audio.slots[0].name, "peace");
    EXPECT_NE(audio.slots[0].music, 0u);
    EXPECT_EQ(audio.slots[1].name, "");
    EXPECT_EQ(audio.slots[1].music, 0u);

    // A track listed without a path counts as not found: slot 0 loses peace, yet slot 1 is still
    // filled with fight_a and the result is false.
    EXPECT_FALSE(audio.LoadMusic("no_path", "fight_a"));
    EXPECT_EQ(audio.slots[0].music, 0u);
    EXPECT_EQ(audio.slots[1].name, "fight_a");

    CaptureStderr err;
    audio.musicList = dir.Path("gone.xml");
    EXPECT_FALSE(audio.LoadMusic("peace", "fight_a"));
    EXPECT_EQ(audio.slots[0].music, 0u);
    EXPECT_EQ(audio.slots[1].music, 0u);
    EXPECT_EQ(device.OpenCount(), 1u);  // only the effect is left
}

TEST_F(AudioPlayerTest, SamePeaceTuneSwapsOnlyTheFightTune) {
    ASSERT_TRUE(audio.LoadMusic("peace", "fight_a"));
    const AudioDevice::Handle peace = audio.slots[0].music;

    // Next level, same town tune, other fight tune, while fighting: the
    // peace track stays, the new fight track takes over the playing music.
    audio.FadeInMusic(1);
    EXPECT_EQ(device.Playing(), "fight_a.ogg");
    // False although fight_b was loaded: the player has already faded the new tune in itself, as
    // the last music event shows.
    EXPECT_FALSE(audio.LoadMusic("peace", "fight_b"));
    EXPECT_EQ(audio.slots[0].music, peace);
    EXPECT_EQ(audio.slots[1].name, "fight_b");
    EXPECT_EQ(device.Playing(), "fight_b.ogg");
    EXPECT_EQ(device.musicEvents.back().milliseconds, 1000);
    EXPECT_EQ(device.musicEvents.back().loops, -1);

    // At peace the swap leaves the peace tune playing.
    audio.FadeInMusic(0);
    EXPECT_FALSE(audio.LoadMusic("peace", "fight_a"));
    EXPECT_EQ(audio.slots[1].name, "fight_a");
    EXPECT_EQ(audio.playingSlot, 0);
    EXPECT_EQ(device.Playing(), "peace.ogg");
}

TEST_F(AudioPlayerTest, EffectsPlayByName) {
    EXPECT_EQ(audio.effects.size(), 1u);  // both incomplete tracks skipped
    audio.PlayEffect(0, "nothing_called_this");
    EXPECT_TRUE(device.effectsPlayed.empty());
    audio.PlayEffect(0, "click");
    EXPECT_EQ(device.effectsPlayed, std::vector<std::string>{"click.ogg"});
}

TEST_F(AudioPlayerTest, WithoutASoundDeviceEverythingIsSilent) {
    // Sounds are freed while the device that opened them is still set, here and again before the
    // recording device returns, so no handle reaches the wrong device.
    audio.FreeAll();
    SetAudio(nullptr);  // the silent device, as when no sound card opened
    audio.LoadEffects(
        dir.Write("e.xml", R"(<effects><track name="click" path="c.wav"/></effects>)"));
    EXPECT_TRUE(audio.LoadMusic("peace", "fight_a"));
    audio.FadeInMusic(0);
    audio.PlayEffect(0, "click");
    audio.FreeAll();
    SetAudio(&device);
    EXPECT_TRUE(device.effectsPlayed.empty());
    EXPECT_TRUE(device.musicEvents.empty());
}

}  // namespace
