#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/ResourcePaths.h"
#include "engine/AudioPlayer.h"
#include "support/TestFiles.h"

namespace {

// A tenth of a second of 16-bit stereo silence at 44100 Hz: a RIFF header
// and zeros, which the mixer reads both as a chunk and as music.
std::string SilentWav() {
    const uint32_t dataSize = 4410 * 4;
    std::string out;
    auto put = [&out](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    out += "RIFF";
    put(36 + dataSize, 4);
    out += "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // PCM
    put(2, 2);  // channels
    put(44100, 4);
    put(44100 * 4, 4);  // bytes per second
    put(4, 2);          // bytes per frame
    put(16, 2);         // bits per sample
    out += "data";
    put(dataSize, 4);
    out.append(dataSize, '\0');
    return out;
}

class AudioPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        if (Mix_QuerySpec(&frequency, &format, &channels) == 0) GTEST_SKIP() << "no mixer";
        const std::string wav = dir.Write("silence.wav", SilentWav());
        auto track = [&wav](const std::string& name) {
            return "<track name=\"" + name + "\" path=\"" + wav + "\"/>";
        };
        gResourcePaths.soundMusic = dir.Write(
            "music.xml", "<music>" + track("main_menu") + track("peace") + track("fight_a") +
                             track("fight_b") + "<track name=\"no_path\"/></music>");
        audio.LoadEffects(dir.Write("effects.xml", "<effects>" + track("click") +
                                                       "<track name=\"no_path\"/>" +
                                                       "<track path=\"" + wav + "\"/></effects>"));
    }
    void TearDown() override {
        Mix_HaltChannel(-1);
        audio.FreeAll();
        gResourcePaths = ResourcePaths{};
    }

    TempDir dir;
    AudioPlayer audio;
};

TEST_F(AudioPlayerTest, MenuTrackFillsBothSlotsAndIsNotReloaded) {
    EXPECT_TRUE(audio.LoadMusic("main_menu", "main_menu"));
    EXPECT_EQ(audio.slots[0].name, "main_menu");
    EXPECT_EQ(audio.slots[1].name, "main_menu");
    ASSERT_NE(audio.slots[0].music, nullptr);
    ASSERT_NE(audio.slots[1].music, nullptr);
    EXPECT_NE(audio.slots[0].music, audio.slots[1].music);  // loaded once for each slot

    const Mix_Music* first = audio.slots[0].music;
    const Mix_Music* second = audio.slots[1].music;
    EXPECT_FALSE(audio.LoadMusic("main_menu", "main_menu"));
    EXPECT_EQ(audio.slots[0].music, first);
    EXPECT_EQ(audio.slots[1].music, second);
}

TEST_F(AudioPlayerTest, MissingTrackKeepsWhatWasFound) {
    ASSERT_TRUE(audio.LoadMusic("main_menu", "main_menu"));
    EXPECT_FALSE(audio.LoadMusic("peace", "no_such_track"));
    EXPECT_EQ(audio.slots[0].name, "peace");
    EXPECT_NE(audio.slots[0].music, nullptr);
    EXPECT_EQ(audio.slots[1].name, "");
    EXPECT_EQ(audio.slots[1].music, nullptr);

    EXPECT_FALSE(audio.LoadMusic("no_path", "fight_a"));
    EXPECT_EQ(audio.slots[0].music, nullptr);
    EXPECT_EQ(audio.slots[1].name, "fight_a");

    CaptureStderr err;
    gResourcePaths.soundMusic = dir.Path("gone.xml");
    EXPECT_FALSE(audio.LoadMusic("peace", "fight_a"));
    EXPECT_EQ(audio.slots[0].music, nullptr);
    EXPECT_EQ(audio.slots[1].music, nullptr);
}

TEST_F(AudioPlayerTest, SamePeaceTuneSwapsOnlyTheFightTune) {
    ASSERT_TRUE(audio.LoadMusic("peace", "fight_a"));
    const Mix_Music* peace = audio.slots[0].music;

    // Next level, same town tune, other fight tune, while fighting: the
    // peace track stays, the new fight track takes over the playing music.
    audio.FadeInMusic(1);
    ASSERT_NE(Mix_PlayingMusic(), 0);
    EXPECT_FALSE(audio.LoadMusic("peace", "fight_b"));
    EXPECT_EQ(audio.slots[0].music, peace);
    EXPECT_EQ(audio.slots[1].name, "fight_b");
    EXPECT_NE(audio.slots[1].music, nullptr);
    EXPECT_NE(Mix_PlayingMusic(), 0);

    // At peace the swap leaves the peace tune playing.
    audio.FadeInMusic(0);
    EXPECT_FALSE(audio.LoadMusic("peace", "fight_a"));
    EXPECT_EQ(audio.slots[1].name, "fight_a");
    EXPECT_EQ(audio.playingSlot, 0);
    Mix_HaltMusic();
}

TEST_F(AudioPlayerTest, EffectsPlayByName) {
    EXPECT_EQ(audio.effects.size(), 1u);  // both incomplete tracks skipped
    audio.PlayEffect(0, "nothing_called_this");
    EXPECT_EQ(audio.lastEffect, "nothing_called_this");
    EXPECT_EQ(Mix_Playing(-1), 0);
    audio.PlayEffect(0, "click");
    EXPECT_EQ(audio.lastEffect, "click");
    EXPECT_EQ(Mix_Playing(-1), 1);
}

}  // namespace
