#include <gtest/gtest.h>

#include "engine/PicturePrefetch.h"
#include "support/TestFiles.h"

namespace {

// What start-up decoded early is handed out once, by path, with the reason
// when it could not be read; nothing is handed out for a path it was not
// asked for; what nobody took is freed when it stops.
TEST(PicturePrefetchTest, HandsOutEachEarlyPictureOnceByPath) {
    TempDir dir;
    const std::string card = dir.WriteImage("card.bmp", 12, 8);
    const std::string background = dir.WriteImage("bg.bmp", 20, 10);
    const std::string later = dir.WriteImage("later.bmp", 3, 3);
    const std::string gone = dir.Path("gone.png");
    PicturePrefetch prefetch;
    prefetch.Start({card, gone, background});

    std::optional<DecodedPicture> early = prefetch.Take(card);
    ASSERT_TRUE(early.has_value());
    EXPECT_EQ(early->width, 12);
    EXPECT_FALSE(prefetch.Take(card).has_value());
    EXPECT_FALSE(prefetch.Take(later).has_value());
    std::optional<DecodedPicture> missing = prefetch.Take(gone);
    ASSERT_TRUE(missing.has_value());
    EXPECT_EQ(missing->problem, "No such file or directory");
    prefetch.Stop();  // the background was never taken
    EXPECT_FALSE(prefetch.Take(background).has_value());
}

}  // namespace
