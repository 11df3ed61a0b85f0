#include <gtest/gtest.h>

#include "engine/PictureDecoder.h"
#include "support/TestFiles.h"

namespace {

// The caller may stop taking pictures part way through a list (a loader that
// gives up): the workers stop, and what they decoded is freed.
TEST(PictureDecoderTest, StoppingEarlyJoinsTheWorkersAndFreesTheirPictures) {
    TempDir dir;
    std::vector<std::string> paths;
    for (int i = 1; i <= 16; ++i) paths.push_back(dir.WriteImage(std::to_string(i) + ".bmp", i, i));
    for (size_t stop : {size_t{0}, size_t{1}, size_t{7}}) {
        SCOPED_TRACE(stop);
        PictureDecoder decoder(paths, false);
        for (size_t i = 0; i < stop; ++i) {
            const DecodedPicture picture = decoder.Take(i);
            ASSERT_NE(picture.pixels, nullptr);
            EXPECT_EQ(picture.width, static_cast<int>(i + 1));
        }
    }
}

// Measuring only: a PNG is not decoded, anything else still is.
TEST(PictureDecoderTest, SizeOnlyMeasuresPngsAndDecodesTheRest) {
    TempDir dir;
    const std::string bmp = dir.WriteImage("a.bmp", 3, 4);
    const DecodedPicture decoded = DecodePicture(bmp, true);
    EXPECT_TRUE(decoded.Ok());
    EXPECT_NE(decoded.pixels, nullptr);
    const DecodedPicture png = DecodePicture(TOLLBROOK_SOURCE_DIR "/res/gfx/default.png", true);
    EXPECT_TRUE(png.Ok());
    EXPECT_EQ(png.pixels, nullptr);
    EXPECT_GT(png.width, 0);
    const DecodedPicture broken = DecodePicture(dir.Write("b.png", "\x89PNG\r\n\x1a\n"), true);
    EXPECT_FALSE(broken.Ok());
}

}  // namespace
