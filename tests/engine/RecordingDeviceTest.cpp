/*
 * Checks that a RecordingDevice can tell what was drawn, where and in which frame. Uploaded
 * textures get a kind and a name, draws are collected for the current frame, and Present turns
 * that frame into the last one and starts an empty one. The tests draw through the global caches,
 * whose output lands in the fixture's graphics, or put a second recorder in front of it.
 */
#include <gtest/gtest.h>

#include "engine/ImageCache.h"
#include "engine/RecordingDevice.h"
#include "engine/TextCache.h"
#include "support/FreshServices.h"
#include "support/TestFiles.h"

namespace {

using Frame = RecordingDevice::Frame;
constexpr TextureKind kImage = TextureKind::kImage;
constexpr TextureKind kText = TextureKind::kText;

class RecordingDeviceTest : public ServicesTest {
protected:
    TempDir dir;
};

// Pictures are known by their cache name, texts by their words, anything
// else loaded straight from a file by its path.
TEST_F(RecordingDeviceTest, NamesWhatTheCachesDraw) {
    // One file is loaded twice, through the image list and as a loose texture, so the two draws
    // differ in name only: talk_notify for the first, the path for the second.
    const std::string sign = dir.WriteImage("sign.bmp", 12, 6);
    gImageCache.LoadImageList(
        false, ImageCache::kCommonSlot,
        dir.Write("list.xml", "<res><image name=\"talk_notify\" path=\"" + sign + "\"/></res>"));
    gTextCache.LoadFonts(dir.Write("fonts.xml", "<fonts cache_size=\"4\"><font id=\"0\" path=\"" +
                                                    SourcePath("res/fonts/DejaVuSans.ttf") +
                                                    "\" size=\"12\"/></fonts>"));
    Texture loose;
    ASSERT_TRUE(loose.Load(sign));

    gImageCache.GetImage("talk_notify").Draw(100, 40);
    gTextCache.DrawText(10, 20, Color{255, 255, 255}, 0, 0, "New game");
    loose.Draw(1, 2);

    EXPECT_TRUE(graphics.DrewAt(kImage, "talk_notify", 100, 40));
    EXPECT_FALSE(graphics.DrewAt(kImage, "talk_notify", 101, 40));
    EXPECT_FALSE(graphics.Drew(kText, "talk_notify"));  // a picture, not a text
    EXPECT_TRUE(graphics.DrewAt(kText, "New game", 10, 20));
    EXPECT_TRUE(graphics.DrewAt(kImage, sign, 1, 2));
    const auto* info = graphics.Info(gImageCache.GetImage("talk_notify").id);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->w, 12);
    EXPECT_EQ(info->h, 6);
    loose.Free();
}

TEST_F(RecordingDeviceTest, KeepsTheFrameBeingDrawnAndTheLastPresentedOne) {
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 4, 32, 0xFF, 0xFF00, 0xFF0000, 0);
    gImageCache.SetImage(ImageCache::kScreenSlot, "door", s);
    const Texture& door = gImageCache.GetImage("door");

    door.Draw(5, 5);
    graphics.Present();
    EXPECT_TRUE(graphics.Draws(Frame::kDrawing).empty());
    EXPECT_TRUE(graphics.Drew(kImage, "door", Frame::kLast));

    graphics.Present();  // a frame that drew nothing
    EXPECT_FALSE(graphics.Drew(kImage, "door", Frame::kLast));
    EXPECT_EQ(graphics.FramesPresented(), 2u);

    // A deleted texture forgets its name, so a reused number cannot lie.
    const uint32_t id = door.id;
    gImageCache.FreeSlot(ImageCache::kScreenSlot);
    EXPECT_EQ(graphics.Info(id), nullptr);
}

// Watching a real window: the recorder listens and passes everything on.
TEST_F(RecordingDeviceTest, PassesEverythingOnToAnotherDevice) {
    // The watcher keeps its own record and hands each call to graphics, so both can be checked
    // afterwards.
    RecordingDevice watcher(&graphics);
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 3, 2, 32, 0xFF, 0xFF00, 0xFF0000, 0);
    const uint32_t id = watcher.Upload(s);
    SDL_FreeSurface(s);
    watcher.Label(id, kImage, "lamp");
    watcher.DrawQuad(id, nullptr, 7, 8, 3, 2);
    watcher.Present();
    EXPECT_TRUE(watcher.DrewAt(kImage, "lamp", 7, 8, Frame::kLast));
    watcher.Delete(id);

    // The number the watcher returned finds the 3x2 size in graphics, so numbers pass through
    // unchanged and callers can use them with either device.
    EXPECT_EQ(graphics.sizes.at(id), std::make_pair(3, 2));  // the inner device's number
    ASSERT_EQ(graphics.draws.size(), 1u);
    EXPECT_EQ(graphics.draws[0].x, 7);
    EXPECT_EQ(graphics.presents, 1);
    EXPECT_EQ(graphics.deleted, std::vector<uint32_t>{id});
}

}  // namespace
