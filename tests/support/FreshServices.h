#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/RecordingAudio.h"
#include "support/RecordingGraphics.h"

// Every program-wide service as the game starts it, for the lifetime of the
// object: display settings, resource and player paths, image and text caches,
// audio, loading screen, key bindings, keyboard and mouse, the options and
// help screens every menu shares, the language (English), difficulty, the opinion scale, the
// selected save, the store backend, the random sequence and the working directory (the source
// root). The clock is manual, standing at kStartTime, and recorders take the GPU's and the sound
// card's places. Whatever a test loads or changes is released and reset again when it ends, so no
// test leaks into the next.
class FreshServices {
public:
    static constexpr uint32_t kStartTime = 1000;

    FreshServices();
    ~FreshServices();
    FreshServices(const FreshServices&) = delete;
    FreshServices& operator=(const FreshServices&) = delete;

    RecordingGraphics graphics;
    // Stands in for the sound card, so what is played can be asked for.
    RecordingAudio audio;
};

// The base fixture for tests of anything that uses the services.
class ServicesTest : public ::testing::Test {
protected:
    FreshServices services;
    RecordingGraphics& graphics = services.graphics;
    RecordingAudio& audio = services.audio;
};

// For tests that measure the shipped words in every shipped language: the
// game's fonts, the shared pictures (by their sizes) and the built
// catalogues.
class ShippedWordsTest : public ServicesTest {
protected:
    void SetUp() override;
};

// The folder holding res/, mods/ and tests/, wherever the tests were started.
std::string SourceRoot();
// A path below the source root.
std::string SourcePath(const std::string& relative);
