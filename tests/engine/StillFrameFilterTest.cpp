#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/StillFrameFilter.h"

namespace {

// The screen behind the filter: what reached it, in order.
class ScreenLog : public GraphicsDevice {
public:
    uint32_t Upload(SDL_Surface*) override {
        calls.push_back("upload");
        return nextId++;
    }
    void Delete(uint32_t id) override { calls.push_back("delete " + std::to_string(id)); }
    void DrawQuad(uint32_t id, const Rect* clip, float x, float y, float, float) override {
        calls.push_back("draw " + std::to_string(id) + (clip != nullptr ? " clip " : " at ") +
                        std::to_string(static_cast<int>(clip != nullptr ? clip->x : x)) + "," +
                        std::to_string(static_cast<int>(clip != nullptr ? clip->y : y)));
    }
    void Present() override {
        calls.push_back("present");
        ++presents;
    }
    void Invalidate() override { calls.push_back("invalidate"); }
    void EndBackdrop() override { calls.push_back("backdrop"); }

    std::vector<std::string> calls;
    int presents = 0;
    uint32_t nextId = 1;
};

// A background, a button and a cursor: a menu's frame.
void MenuFrame(GraphicsDevice& device, float cursorX = 40, uint32_t button = 2,
               Rect clip = {0, 0, 8, 8}) {
    device.DrawQuad(1, nullptr, 0, 0, 1280, 720);
    device.DrawQuad(button, &clip, 100, 200, 16, 8);
    device.DrawQuad(3, nullptr, cursorX, 50, 16, 16);
}

TEST(StillFrameFilterTest, OnlyFramesThatLookDifferentReachTheScreen) {
    struct Case {
        const char* name;
        std::function<void(GraphicsDevice&)> second;
        bool shown;
    };
    const Case cases[] = {
        {"the same frame", [](GraphicsDevice& d) { MenuFrame(d); }, false},
        {"the cursor moved", [](GraphicsDevice& d) { MenuFrame(d, 41); }, true},
        {"a hovered button", [](GraphicsDevice& d) { MenuFrame(d, 40, 4); }, true},
        {"the next cell of a strip",
         [](GraphicsDevice& d) {
             MenuFrame(d, 40, 2, {8, 0, 8, 8});
         },
         true},
        {"one quad more",
         [](GraphicsDevice& d) {
             MenuFrame(d);
             d.DrawQuad(5, nullptr, 0, 0, 4, 4);
         },
         true},
        {"one quad less", [](GraphicsDevice& d) { d.DrawQuad(1, nullptr, 0, 0, 1280, 720); }, true},
        {"the same quads in another order",
         [](GraphicsDevice& d) {
             d.DrawQuad(3, nullptr, 40, 50, 16, 16);
             d.DrawQuad(1, nullptr, 0, 0, 1280, 720);
             const Rect clip{0, 0, 8, 8};
             d.DrawQuad(2, &clip, 100, 200, 16, 8);
         },
         true},
        {"nothing drawn", [](GraphicsDevice&) {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenLog screen;
        StillFrameFilter filter(screen);
        MenuFrame(filter);
        filter.Present();
        ASSERT_EQ(screen.presents, 1) << "the first frame always goes out";
        c.second(filter);
        filter.Present();
        EXPECT_EQ(screen.presents, c.shown ? 2 : 1);
        // Whatever happened, the frame after is compared with what is shown.
        c.second(filter);
        filter.Present();
        EXPECT_EQ(screen.presents, c.shown ? 2 : 1);
    }
}

TEST(StillFrameFilterTest, ASkippedFrameSendsNothingAndTheNextChangeDrawsInFull) {
    ScreenLog screen;
    StillFrameFilter filter(screen);
    MenuFrame(filter);
    filter.Present();
    screen.calls.clear();
    for (int i = 0; i < 10; ++i) {
        MenuFrame(filter);
        filter.Present();
    }
    EXPECT_TRUE(screen.calls.empty());
    EXPECT_EQ(filter.FramesSkipped(), 10u);

    MenuFrame(filter, 90);
    filter.Present();
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"draw 1 at 0,0", "draw 2 clip 0,0",
                                                      "draw 3 at 90,50", "present"}));
    EXPECT_EQ(filter.FramesShown(), 2u);
}

// A texture freed or made in the middle of a frame may take the name of one
// drawn before it: the quads held back go out first, so each draws what it
// meant, and the frame is shown even if its list looks the same.
TEST(StillFrameFilterTest, TextureChangesSendHeldQuadsFirstAndShowTheFrame) {
    ScreenLog screen;
    StillFrameFilter filter(screen);
    MenuFrame(filter);
    filter.Present();
    screen.calls.clear();

    filter.DrawQuad(1, nullptr, 0, 0, 1280, 720);
    filter.Delete(1);
    filter.Upload(nullptr);
    filter.DrawQuad(2, nullptr, 5, 6, 16, 8);
    filter.Present();
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"draw 1 at 0,0", "delete 1", "upload",
                                                      "draw 2 at 5,6", "present"}));

    // A text made between frames (the next frame draws it under an old
    // texture's name) counts as well.
    MenuFrame(filter);
    filter.Present();
    const int before = screen.presents;
    filter.Upload(nullptr);
    MenuFrame(filter);
    filter.Present();
    EXPECT_EQ(screen.presents, before + 1);
}

TEST(StillFrameFilterTest, AnInvalidatedScreenGetsTheNextFrameOnce) {
    ScreenLog screen;
    StillFrameFilter filter(screen);
    MenuFrame(filter);
    filter.Present();

    filter.Invalidate();
    MenuFrame(filter);
    filter.Present();
    MenuFrame(filter);
    filter.Present();
    EXPECT_EQ(screen.presents, 2);
    EXPECT_EQ(screen.calls[4], "invalidate") << "the screen behind hears of it too";
}

// An arrow animating at the far end of a level is not on screen: it neither
// reaches the screen nor makes a still frame look changed. A quad touching
// the screen by a pixel still counts.
TEST(StillFrameFilterTest, QuadsWhollyOffTheScreenAreLeftOut) {
    ScreenLog screen;
    StillFrameFilter filter(screen);
    filter.SetScreen(1280, 720);
    const Rect cells[] = {{0, 0, 65, 44}, {65, 0, 65, 44}};
    for (int frame = 0; frame < 4; ++frame) {
        MenuFrame(filter);
        filter.DrawQuad(7, &cells[frame % 2], 1300, 500, 130, 44);  // right of it
        filter.DrawQuad(7, &cells[frame % 2], -65, 500, 130, 44);   // left, just off
        filter.DrawQuad(8, nullptr, 0, -30 - frame, 40, 30);        // above
        filter.Present();
    }
    EXPECT_EQ(screen.presents, 1);
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"draw 1 at 0,0", "draw 2 clip 0,0",
                                                      "draw 3 at 40,50", "present"}));

    filter.DrawQuad(8, nullptr, 1279, 719, 40, 30);
    filter.DrawQuad(9, nullptr, -39, -29, 40, 30);
    filter.Present();
    EXPECT_EQ(screen.presents, 2);
    EXPECT_EQ(screen.calls.size(), 7u);
}

// The end of a level's backdrop goes out in its place among the quads, with
// the frame held back or already committed; a still frame with it is still
// left out, and one where it moved is shown.
TEST(StillFrameFilterTest, TheBackdropsEndTravelsInItsPlace) {
    ScreenLog screen;
    StillFrameFilter filter(screen);
    filter.SetScreen(1280, 720);
    auto frame = [&filter](bool markFirst) {
        if (markFirst) filter.EndBackdrop();
        filter.DrawQuad(1, nullptr, 0, 0, 1280, 720);
        if (!markFirst) filter.EndBackdrop();
        filter.DrawQuad(3, nullptr, 40, 50, 16, 16);
        filter.Present();
    };
    frame(false);
    frame(false);
    frame(true);
    filter.Upload(nullptr);
    frame(false);
    EXPECT_EQ(screen.calls, (std::vector<std::string>{
                                "draw 1 at 0,0", "backdrop", "draw 3 at 40,50", "present",
                                "backdrop", "draw 1 at 0,0", "draw 3 at 40,50", "present", "upload",
                                "draw 1 at 0,0", "backdrop", "draw 3 at 40,50", "present"}));
}

}  // namespace
