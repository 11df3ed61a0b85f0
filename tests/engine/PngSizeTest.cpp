#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/PngSize.h"
#include "engine/Texture.h"
#include "support/FreshServices.h"
#include "support/RecordingGraphics.h"
#include "support/TestFiles.h"

namespace {

// Reading the size from the header must agree with decoding, whatever the
// colour type, depth or interlacing: the smallest shipped picture of each
// kind is decoded to check it.
TEST(PngSizeTest, AgreesWithTheDecoderOnEveryKindOfShippedPicture) {
    std::map<std::string, std::filesystem::path> smallest;
    for (const char* folder : {"res", "mods"}) {
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(SourcePath(folder))) {
            if (entry.path().extension() != ".png") continue;
            // Bit depth, colour type and interlace method follow the size.
            std::string kind(29, '\0');
            std::ifstream(entry.path(), std::ios::binary).read(kind.data(), 29);
            kind.erase(0, 24);
            auto& best = smallest[kind];
            if (best.empty() || entry.file_size() < std::filesystem::file_size(best)) {
                best = entry.path();
            }
        }
    }
    EXPECT_FALSE(smallest.empty());
    for (const auto& [kind, file] : smallest) {
        const std::string path = file.string();
        SCOPED_TRACE(path);
        int w = 0, h = 0;
        std::string problem;
        ASSERT_EQ(ReadPngSize(path, w, h, problem), PngCheck::kPicture) << problem;
        SDL_Surface* decoded = IMG_Load(path.c_str());
        ASSERT_NE(decoded, nullptr);
        EXPECT_EQ(w, decoded->w);
        EXPECT_EQ(h, decoded->h);
        SDL_FreeSurface(decoded);
    }
}

// Damage that decoding would find is found without decoding; files of other
// kinds are left to the decoder.
TEST(PngSizeTest, DamagedAndOtherFiles) {
    TempDir dir;
    const std::string whole = TempDir::Read(SourcePath("res/gfx/default.png"));
    ASSERT_GT(whole.size(), 60u);
    std::string flipped = whole;
    flipped[whole.size() - 20] = static_cast<char>(flipped[whole.size() - 20] ^ 0x40);
    std::string noHeader = whole;
    noHeader.replace(12, 4, "IHDX");
    struct Case {
        const char* name;
        std::string bytes;
        PngCheck expected;
        const char* problem;
    };
    const Case cases[] = {
        {"whole", whole, PngCheck::kPicture, ""},
        {"cut in half", whole.substr(0, whole.size() / 2), PngCheck::kBroken,
         "the picture is cut short"},
        {"without its end", whole.substr(0, whole.size() - 12), PngCheck::kBroken,
         "the picture is cut short"},
        {"signature only", whole.substr(0, 8), PngCheck::kBroken, "the picture is cut short"},
        {"a flipped bit", flipped, PngCheck::kBroken, "the picture is damaged (bad checksum"},
        {"header chunk renamed", noHeader, PngCheck::kBroken, "the picture is damaged"},
        {"text", "just some text", PngCheck::kNotPng, ""},
        {"bitmap", TempDir::Read(dir.WriteImage("b.bmp", 3, 2)), PngCheck::kNotPng, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int w = -1, h = -1;
        std::string problem;
        EXPECT_EQ(ReadPngSize(dir.Write("p.png", c.bytes), w, h, problem), c.expected);
        EXPECT_EQ(problem.rfind(c.problem, 0), 0u) << problem;
    }
}

// A recorder that takes sizes only gets every picture at its size and name,
// without pixels; damage is still reported the usual way, and other kinds
// of picture are decoded as before.
TEST(PngSizeTest, TexturesLoadBySizeForARecorderThatNeedsNoPixels) {
    TempDir dir;
    RecordingGraphics sizes;
    sizes.SetSizesOnly(true);
    const std::string png = SourcePath("res/gfx/default.png");
    SDL_Surface* decoded = IMG_Load(png.c_str());
    ASSERT_NE(decoded, nullptr);

    Texture picture;
    EXPECT_TRUE(picture.Load(png));
    ASSERT_NE(sizes.Info(picture.id), nullptr);
    EXPECT_EQ(sizes.Info(picture.id)->name, png);
    EXPECT_EQ(picture.w, static_cast<float>(decoded->w));
    EXPECT_EQ(picture.h, static_cast<float>(decoded->h));
    SDL_FreeSurface(decoded);

    Texture bitmap;
    EXPECT_TRUE(bitmap.Load(dir.WriteImage("b.bmp", 3, 2)));
    EXPECT_EQ(bitmap.w, 3.0f);

    const std::string cut =
        dir.Write("cut.png", TempDir::Read(png).substr(0, TempDir::Read(png).size() - 12));
    Texture broken;
    {
        CaptureStderr err;
        EXPECT_FALSE(broken.Load(cut));
        EXPECT_EQ(err.Text(), "Couldn't open " + cut + ": the picture is cut short\n");
    }
    EXPECT_EQ(broken.id, 0u);
    picture.Free();
    bitmap.Free();
}

}  // namespace
