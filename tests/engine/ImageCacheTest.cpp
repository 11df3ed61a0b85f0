#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ImageCache.h"
#include "support/RecordingGraphics.h"
#include "support/TestFiles.h"

namespace {

size_t Lines(const std::string& text) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

constexpr int kScreen = ImageCache::kScreenSlot;
constexpr int kCommon = ImageCache::kCommonSlot;

class ImageCacheTest : public ::testing::Test {
protected:
    // An image list: one "image" element per (name, path) pair; an empty
    // name or path leaves that attribute out.
    std::string WriteList(const std::string& file,
                          std::initializer_list<std::pair<std::string, std::string>> images) {
        std::string text = "<res>";
        for (const auto& [name, path] : images) {
            text += "<image";
            if (!name.empty()) text += " name=\"" + name + "\"";
            if (!path.empty()) text += " path=\"" + path + "\"";
            text += "/>";
        }
        return dir.Write(file, text + "</res>");
    }
    // The texture id the device handed out for an upload of w by h.
    uint32_t IdOfSize(int w, int h) const {
        for (const auto& [id, size] : gpu.sizes) {
            if (size == std::make_pair(w, h)) return id;
        }
        return 0;
    }

    RecordingGraphics gpu;
    TempDir dir;
    ImageCache cache;
};

TEST_F(ImageCacheTest, LookupTriesTheScreenThenTheCommonSlotThenTheDefault) {
    ASSERT_TRUE(cache.defaultImage.Load(dir.WriteImage("default.bmp", 5, 5)));
    cache.LoadImageList(false, kCommon,
                        WriteList("common.xml", {{"door", dir.WriteImage("door_c.bmp", 10, 10)},
                                                 {"sky", dir.WriteImage("sky.bmp", 20, 20)}}));
    cache.LoadImageList(false, kScreen,
                        WriteList("level.xml", {{"door", dir.WriteImage("door_l.bmp", 30, 30)}}));

    EXPECT_EQ(cache.GetImage("door").w, 30);  // the level hides the common door
    EXPECT_EQ(cache.GetImage("sky").w, 20);
    EXPECT_EQ(&cache.GetImage("nothing"), &cache.defaultImage);
    Texture copy;
    cache.GetImage("sky", copy);
    EXPECT_EQ(copy.id, IdOfSize(20, 20));

    // Another level without its own door: the common one shows again.
    cache.LoadImageList(false, kScreen, WriteList("level2.xml", {}));
    EXPECT_EQ(cache.GetImage("door").w, 10);
}

TEST_F(ImageCacheTest, LoadingAListReplacesTheSlot) {
    cache.LoadImageList(false, kScreen,
                        WriteList("one.xml", {{"a", dir.WriteImage("a.bmp", 1, 1)},
                                              {"b", dir.WriteImage("b.bmp", 2, 2)},
                                              {"b", dir.WriteImage("b2.bmp", 3, 3)}}));
    const uint32_t a = IdOfSize(1, 1), b = IdOfSize(2, 2), b2 = IdOfSize(3, 3);
    EXPECT_EQ(gpu.deleted, std::vector<uint32_t>{b});  // a repeated name keeps the later file
    EXPECT_EQ(cache.GetImage("b").id, b2);

    cache.LoadImageList(false, kScreen,
                        WriteList("two.xml", {{"c", dir.WriteImage("c.bmp", 4, 4)},
                                              {"noPath", ""},
                                              {"", dir.WriteImage("d.bmp", 5, 5)}}));
    std::vector<uint32_t> deleted = gpu.deleted;
    std::sort(deleted.begin(), deleted.end());
    EXPECT_EQ(deleted, (std::vector<uint32_t>{a, b, b2}));
    EXPECT_FALSE(cache.Has(kScreen, "a"));
    EXPECT_TRUE(cache.Has(kScreen, "c"));
    EXPECT_FALSE(cache.Has(kScreen, "noPath"));
    EXPECT_EQ(gpu.sizes.size(), 4u);  // the nameless entry was never loaded

    // A missing list empties the slot; the file's absence is reported.
    CaptureStderr err;
    cache.LoadImageList(false, kScreen, dir.Path("missing.xml"));
    EXPECT_FALSE(cache.Has(kScreen, "c"));
    EXPECT_EQ(err.Text(), "Couldn't open " + dir.Path("missing.xml") + "\n");
}

TEST_F(ImageCacheTest, LoadingScreenIsShownOncePerImageElement) {
    const std::string list = WriteList("l.xml", {{"a", dir.WriteImage("a.bmp", 1, 1)},
                                                 {"noPath", ""},
                                                 {"", "nameless.bmp"},
                                                 {"gone", dir.Path("gone.bmp")}});
    int steps = 0;
    cache.loadingStep = [&steps] { ++steps; };
    CaptureStderr err;
    cache.LoadImageList(false, kScreen, list);
    EXPECT_EQ(steps, 0);
    cache.LoadImageList(true, kScreen, list);
    EXPECT_EQ(steps, 4);
}

// A picture that cannot be loaded is named with the reason, and the default
// picture is drawn in its place so the author sees where it is missing.
TEST_F(ImageCacheTest, UnloadablePicturesAreReportedAndShowTheDefault) {
    ASSERT_TRUE(cache.defaultImage.Load(dir.WriteImage("default.bmp", 5, 5)));
    struct Case {
        const char* name;
        std::string path;
        const char* reason;
    };
    const Case cases[] = {
        {"missing", dir.Path("gone.png"), "No such file or directory"},
        {"empty", dir.Write("empty.png", ""), "the file is empty"},
        {"truncated",
         dir.Write("cut.bmp", TempDir::Read(dir.WriteImage("whole.bmp", 30, 30)).substr(0, 100)),
         ""},
        {"not a picture", dir.Write("text.png", "just some text"), ""},
        {"percent", dir.Path("%s%s%n.png"), "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CaptureStderr err;
        cache.LoadImageList(false, kScreen, WriteList("l.xml", {{c.name, c.path}}));
        EXPECT_EQ(err.Text().rfind("Couldn't open " + c.path + ": " + c.reason, 0), 0u)
            << err.Text();
        EXPECT_EQ(Lines(err.Text()), 1u);
        EXPECT_EQ(&cache.GetImage(c.name), &cache.defaultImage);
    }
}

// A long list decodes on several threads; the textures still go to their
// own names and the complaints come in the order of the list.
TEST_F(ImageCacheTest, ALongListKeepsItsOrderAndItsNames) {
    std::string text = "<res>", expected;
    for (int i = 1; i <= 24; ++i) {
        const std::string name = "p" + std::to_string(i);
        std::string path = dir.WriteImage(name + ".bmp", i, 2 * i);
        if (i % 5 == 0) {
            path = dir.Path(name + "_gone.png");
            expected += "Couldn't open " + path + ": No such file or directory\n";
        } else if (i % 7 == 0) {
            path = dir.Write(name + ".png", "");
            expected += "Couldn't open " + path + ": the file is empty\n";
        }
        text += "<image name=\"" + name + "\" path=\"" + path + "\"/>";
    }
    const std::string list = dir.Write("long.xml", text + "</res>");
    int steps = 0;
    cache.loadingStep = [&steps] { ++steps; };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        CaptureStderr err;
        cache.LoadImageList(true, kScreen, list);
        EXPECT_EQ(err.Text(), expected);
        for (int i = 1; i <= 24; ++i) {
            const std::string name = "p" + std::to_string(i);
            EXPECT_EQ(cache.Loaded(kScreen, name), i % 5 != 0 && i % 7 != 0) << name;
            if (cache.Loaded(kScreen, name)) {
                EXPECT_EQ(cache.GetImage(name).h, 2 * i) << name;
            }
        }
    }
    EXPECT_EQ(steps, 48);
}

// Deferred pictures are read on their first lookup, once, and a reload of
// their list forgets them again.
TEST_F(ImageCacheTest, DeferredPicturesLoadOnFirstUse) {
    cache.deferred = {"big"};
    const std::string list = WriteList("l.xml", {{"big", dir.WriteImage("big.bmp", 40, 30)},
                                                 {"small", dir.WriteImage("s.bmp", 4, 3)}});
    cache.LoadImageList(false, kScreen, list);
    EXPECT_EQ(gpu.sizes.size(), 1u);
    EXPECT_TRUE(cache.Has(kScreen, "big"));
    EXPECT_FALSE(cache.Loaded(kScreen, "big"));

    EXPECT_EQ(cache.GetImage("big").w, 40);
    EXPECT_EQ(cache.GetImage("big").id, IdOfSize(40, 30));
    EXPECT_EQ(gpu.sizes.size(), 2u);

    cache.LoadImageList(false, kScreen, list);
    EXPECT_FALSE(cache.Loaded(kScreen, "big"));
    EXPECT_EQ(gpu.deleted.size(), 2u);  // both pictures of the first load
    cache.FreeSlot(kScreen);
    EXPECT_FALSE(cache.Has(kScreen, "big"));
}

// Measuring a picture that waits for its first use makes no texture; one
// whose file does not read measures as the picture drawn in its place.
TEST_F(ImageCacheTest, MeasuringAWaitingPictureLeavesItWaiting) {
    ASSERT_TRUE(cache.defaultImage.Load(dir.WriteImage("default.bmp", 5, 6)));
    cache.deferred = {"panel", "gone"};
    cache.LoadImageList(false, kCommon,
                        WriteList("l.xml", {{"panel", dir.WriteImage("panel.bmp", 40, 30)},
                                            {"gone", dir.Path("gone.png")}}));
    const size_t uploads = gpu.sizes.size();
    float w = 0, h = 0;
    cache.Size("panel", w, h);
    EXPECT_EQ(std::make_pair(w, h), std::make_pair(40.0f, 30.0f));
    EXPECT_FALSE(cache.Loaded(kCommon, "panel"));
    EXPECT_EQ(gpu.sizes.size(), uploads);

    cache.Size("gone", w, h);
    EXPECT_EQ(std::make_pair(w, h), std::make_pair(5.0f, 6.0f));
    cache.Size("never listed", w, h);
    EXPECT_EQ(std::make_pair(w, h), std::make_pair(5.0f, 6.0f));
}

// A picture reloaded for later replaces the old one at once (the old texture
// is freed, nothing draws it by mistake) and is read on its first lookup.
TEST_F(ImageCacheTest, ReloadingLaterFreesTheOldPictureAndReadsOnFirstUse) {
    cache.ReloadImage(kCommon, "player_d", dir.WriteImage("old.bmp", 4, 3));
    const uint32_t old = IdOfSize(4, 3);
    ASSERT_NE(old, 0u);

    cache.ReloadImageLater(kCommon, "player_d", dir.WriteImage("new.bmp", 40, 30));
    EXPECT_EQ(gpu.deleted, std::vector<uint32_t>{old});
    EXPECT_TRUE(cache.Has(kCommon, "player_d"));
    EXPECT_FALSE(cache.Loaded(kCommon, "player_d"));
    EXPECT_EQ(IdOfSize(40, 30), 0u);

    EXPECT_EQ(cache.GetImage("player_d").w, 40);
    EXPECT_TRUE(cache.Loaded(kCommon, "player_d"));
}

TEST_F(ImageCacheTest, CommonImagesBringTheMouseCursor) {
    cache.LoadCommonImages(WriteList("common.xml", {{"mouse", dir.WriteImage("m.bmp", 16, 24)}}),
                           WriteList("menu.xml", {{"main_bg", dir.WriteImage("bg.bmp", 8, 8)}}));

    EXPECT_EQ(cache.mouseCursor.id, IdOfSize(16, 24));
    EXPECT_TRUE(cache.Has(kScreen, "main_bg"));
    EXPECT_TRUE(cache.Has(kCommon, "mouse"));
    // The menu's pictures wait for their first use.
    EXPECT_FALSE(cache.Loaded(kScreen, "main_bg"));
    // Loaded by the look-up itself, so the look-up goes first.
    const uint32_t loaded = cache.GetImage("main_bg").id;
    EXPECT_EQ(loaded, IdOfSize(8, 8));
}

TEST_F(ImageCacheTest, ExitCursorHoldsEachFrameForFourDraws) {
    cache.ReloadImage(kCommon, "exit_down", dir.WriteImage("strip.bmp", 165, 44));
    const uint32_t strip = IdOfSize(165, 44);
    for (int i = 0; i < 13; ++i) cache.DrawExitCursor(100, 200, 0);

    const std::vector<RecordingGraphics::Draw> draws = gpu.DrawsOf(strip);
    ASSERT_EQ(draws.size(), 13u);
    const int16_t expected[13] = {0, 0, 0, 0, 55, 55, 55, 55, 110, 110, 110, 110, 0};
    for (int i = 0; i < 13; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(draws[i].clip.has_value());
        EXPECT_EQ(draws[i].clip->x, expected[i]);
        EXPECT_EQ(draws[i].clip->w, 55);
        // Centred on the point: half of 55 by 44, whole units.
        EXPECT_EQ(draws[i].x, 73);
        EXPECT_EQ(draws[i].y, 178);
    }

    gpu.draws.clear();
    cache.DrawExitCursor(100, 200, 4);
    EXPECT_TRUE(gpu.draws.empty());
}

TEST_F(ImageCacheTest, ExitArrowPlacement) {
    const Rect area{100, 200, 40, 20};
    struct Case {
        uint32_t index;
        float x;  // top-left of the drawn frame: cursor point minus half the clip
        float y;
    };
    const Case cases[] = {
        {0, 100 + 20 - 10 - 27, 200 + 10 - 5 - 22},
        {1, 100 + 20 - 10 - 27, 200 + 10 - 5 - 22},
        {2, 100 + 40 - 10 - 32, 200 + 10 - 5 - 22},
        {3, 100 - 20 - 10 - 32, 200 + 10 - 5 - 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        gpu.draws.clear();
        cache.DrawExitArrow(area, c.index, 10, 5);
        ASSERT_EQ(gpu.draws.size(), 1u);
        EXPECT_EQ(gpu.draws[0].x, c.x);
        EXPECT_EQ(gpu.draws[0].y, c.y);
        EXPECT_EQ(gpu.draws[0].clip->w, c.index < 2 ? 55 : 65);
    }
}

TEST_F(ImageCacheTest, SetImageTakesARunTimeSurface) {
    SDL_Surface* surface =
        SDL_CreateRGBSurface(SDL_SWSURFACE, 7, 3, 32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000);
    cache.SetImage(kCommon, "reply", surface);
    const uint32_t first = cache.GetImage("reply").id;
    EXPECT_EQ(gpu.sizes[first], std::make_pair(7, 3));
    cache.ReloadImage(kCommon, "reply", dir.WriteImage("r.bmp", 9, 9));
    EXPECT_EQ(gpu.deleted, std::vector<uint32_t>{first});
    EXPECT_EQ(cache.GetImage("reply").w, 9);

    cache.FreeAll();
    EXPECT_EQ(gpu.deleted.size(), 2u);
    EXPECT_FALSE(cache.Has(kCommon, "reply"));
}

}  // namespace
