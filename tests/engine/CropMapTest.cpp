#include <gtest/gtest.h>

#include "engine/CropMap.h"
#include "engine/ImageCache.h"
#include "engine/Texture.h"
#include "support/RecordingGraphics.h"
#include "support/TestFiles.h"

namespace {

// A 64 by 32 sheet of two 32 by 32 frames, stored as a 20 by 40 file: the
// first frame's figure (20 by 24 at 6, 4) at the file's top, the second's
// (16 by 14 at 40, 10) below it.
constexpr const char* kSheetMap =
    "<crop w=\"64\" h=\"32\">"
    "<piece x=\"6\" y=\"4\" w=\"20\" h=\"24\" at_x=\"0\" at_y=\"0\"/>"
    "<piece x=\"40\" y=\"10\" w=\"16\" h=\"14\" at_x=\"2\" at_y=\"25\"/>"
    "</crop>";

class CropMapTest : public ::testing::Test {
protected:
    // A cropped sheet written as sheet.bmp beside its map.
    std::string WriteSheet(const std::string& map) {
        dir.Write("sheet.crop.xml", map);
        return dir.WriteImage("sheet.bmp", 20, 40);
    }

    RecordingGraphics gpu;
    TempDir dir;
};

TEST_F(CropMapTest, TheMapLiesBesideThePicture) {
    EXPECT_EQ(CropMap::PathFor("res/gfx/people/keeper.png"), "res/gfx/people/keeper.crop.xml");
    EXPECT_EQ(CropMap::PathFor("res/v1.2/sheet"), "res/v1.2/sheet.crop.xml");
}

// A frame of the whole sheet is drawn as the part of the file that holds its
// figure, placed where the figure lies in the frame; what no piece covers is
// not drawn at all. A recorder notes the frame drawn, as a script names it.
TEST_F(CropMapTest, DrawsTheFileThroughTheMap) {
    Texture sheet;
    ASSERT_TRUE(sheet.Load(WriteSheet(kSheetMap)));
    ASSERT_NE(sheet.crop, nullptr);
    EXPECT_EQ(sheet.w, 64);  // measured as the whole sheet
    EXPECT_EQ(sheet.h, 32);

    const struct {
        const char* what;
        Rect clip;
        std::vector<std::pair<Rect, std::pair<float, float>>> quads;  // file part, place
    } cases[] = {
        {"the first frame", {0, 0, 32, 32}, {{{0, 0, 20, 24}, {106, 204}}}},
        {"the second frame", {32, 0, 32, 32}, {{{2, 25, 16, 14}, {108, 210}}}},
        {"half of the first", {0, 0, 16, 32}, {{{0, 0, 10, 24}, {106, 204}}}},
        {"a clip over both",
         {20, 8, 30, 10},
         {{{14, 4, 6, 10}, {100, 200}}, {{2, 25, 10, 8}, {120, 202}}}},
        {"an empty corner", {0, 28, 6, 4}, {}},
    };
    for (const auto& c : cases) {
        RecordingDevice device;
        sheet.crop->Draw(device, sheet.id, 100, 200, &c.clip);
        const std::vector<DrawRecord>& draws = device.Draws(RecordingDevice::Frame::kDrawing);
        ASSERT_EQ(draws.size(), c.quads.size()) << c.what;
        for (size_t i = 0; i < c.quads.size(); ++i) {
            const auto& [part, at] = c.quads[i];
            ASSERT_TRUE(draws[i].clip.has_value()) << c.what;
            EXPECT_EQ(std::make_tuple(draws[i].clip->x, draws[i].clip->y, draws[i].clip->w,
                                      draws[i].clip->h),
                      std::make_tuple(part.x, part.y, part.w, part.h))
                << c.what;
            EXPECT_EQ(std::make_pair(draws[i].x, draws[i].y), at) << c.what;
            EXPECT_EQ(std::make_pair(draws[i].w, draws[i].h), std::make_pair(20.0f, 40.0f))
                << c.what;
        }
    }
    RecordingDevice whole;
    sheet.crop->Draw(whole, sheet.id, 0, 0, nullptr);
    EXPECT_EQ(whole.Draws(RecordingDevice::Frame::kDrawing).size(), 2u);

    const Rect second{32, 0, 32, 32};
    sheet.Draw(100, 200, &second);
    ASSERT_EQ(gpu.draws.size(), 1u);
    EXPECT_EQ(gpu.draws[0].clip->x, 32);
    EXPECT_EQ(std::make_pair(gpu.draws[0].x, gpu.draws[0].y), std::make_pair(100.0f, 200.0f));
    EXPECT_EQ(std::make_pair(gpu.draws[0].w, gpu.draws[0].h), std::make_pair(64.0f, 32.0f));
    sheet.Free();
}

// A map that does not fit its file or picture says so in one line naming
// the map, and the file draws whole: what the author sees is plainly wrong
// rather than nothing.
TEST_F(CropMapTest, ABrokenMapIsReportedAndTheFileDrawsWhole) {
    const struct {
        const char* what;
        std::string map;
    } cases[] = {
        {"piece outside the file",
         "<crop w=\"64\" h=\"32\"><piece x=\"0\" y=\"0\" w=\"20\" h=\"24\" at_x=\"4\" "
         "at_y=\"0\"/></crop>"},
        {"piece outside the picture",
         "<crop w=\"64\" h=\"32\"><piece x=\"50\" y=\"0\" w=\"20\" h=\"24\" at_x=\"0\" "
         "at_y=\"0\"/></crop>"},
        {"piece past the end of the numbers",
         "<crop w=\"64\" h=\"32\"><piece x=\"2147483647\" y=\"0\" w=\"20\" h=\"24\" "
         "at_x=\"0\" at_y=\"0\"/></crop>"},
        {"piece of no size",
         "<crop w=\"64\" h=\"32\"><piece x=\"0\" y=\"0\" w=\"0\" h=\"24\" at_x=\"0\" "
         "at_y=\"0\"/></crop>"},
        {"piece without its place",
         "<crop w=\"64\" h=\"32\"><piece x=\"0\" y=\"0\" w=\"8\" h=\"8\"/></crop>"},
        {"picture of no size", "<crop w=\"0\" h=\"32\"/>"},
        {"not a crop map", "<res/>"},
    };
    for (const auto& c : cases) {
        CaptureStderr err;
        Texture sheet;
        ASSERT_TRUE(sheet.Load(WriteSheet(c.map))) << c.what;
        EXPECT_EQ(sheet.crop, nullptr) << c.what;
        EXPECT_EQ(std::make_pair(sheet.w, sheet.h), std::make_pair(20.0f, 40.0f)) << c.what;
        const std::string text = err.Text();
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << c.what << ": " << text;
        EXPECT_NE(text.find("sheet.crop.xml"), std::string::npos) << c.what << ": " << text;
        sheet.Free();
    }
}

// The cache measures a cropped picture waiting for its first use as the
// whole picture, as it draws.
TEST_F(CropMapTest, ACroppedPictureMeasuresWhole) {
    ImageCache cache;
    cache.deferred = {"sheet"};
    cache.LoadImageList(false, ImageCache::kScreenSlot,
                        dir.Write("l.xml", "<res><image name=\"sheet\" path=\"" +
                                               WriteSheet(kSheetMap) + "\"/></res>"));
    float w = 0, h = 0;
    cache.Size("sheet", w, h);
    EXPECT_EQ(std::make_pair(w, h), std::make_pair(64.0f, 32.0f));
    EXPECT_FALSE(cache.Loaded(ImageCache::kScreenSlot, "sheet"));
    EXPECT_EQ(cache.GetImage("sheet").w, 64);
    cache.FreeAll();
}

}  // namespace
