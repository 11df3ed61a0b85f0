#include <vector>

#include "engine/Clock.h"
#include "world/LevelTestBase.h"

namespace {

class LevelDrawTest : public LevelTest {
protected:
    // The textures drawn, in order.
    std::vector<uint32_t> Drawn() const {
        std::vector<uint32_t> ids;
        for (const auto& d : gpu.draws) ids.push_back(d.texture);
        return ids;
    }
};

// A hit spark shows over the one who struck, who stands in front.
TEST_F(LevelDrawTest, HitSparksAreDrawnOverEveryFigure) {
    const uint32_t spark = AddImage("hit_spark", 20, 20);
    LevelText t;
    t.sprites = Figure("player", "hero", 268, 405) + Figure("npc", "thug", 280, 400);
    Load(t);
    Sprite* hero = level.Player();
    hero->effectShown = true;
    hero->effectImage = "hit_spark";
    hero->effectX = 4;
    level.Draw();
    EXPECT_EQ(Drawn(), (std::vector<uint32_t>{ground, sheet, sheet, spark, ImageId("exit_right"),
                                              ImageId("exit_down"), front}));
}

// One frame of a town: the ground, the characters by depth, the exit arrows,
// the foreground over them and the talk icon on top.
TEST_F(LevelDrawTest, OneFrameDrawsLayersCharactersArrowsAndTheTalkIcon) {
    LevelText t;
    t.sprites = Figure("player", "hero", 268, 405) + Figure("npc", "keeper", 300, 400) +
                Figure("npc", "crate", 600, 400) +
                Figure("npc", "ghost", 700, 400, VisibleWhen("night"));
    EXPECT_EQ(Load(t), "");
    EXPECT_EQ(Frame().name, "keeper");
    gpu.draws.clear();
    level.Draw();

    const uint32_t right = ImageId("exit_right"), down = ImageId("exit_down");
    EXPECT_EQ(Drawn(),
              (std::vector<uint32_t>{ground, sheet, sheet, sheet, right, down, front, icon}));
    // Camera (0, 69): the player is centred vertically.
    const auto& d = gpu.draws;
    EXPECT_EQ(d[0].y, -69);
    EXPECT_EQ(d[1].x, 300);  // keeper and crate share a depth: file order
    EXPECT_EQ(d[2].x, 600);
    EXPECT_EQ(d[3].x, 268);  // the player stands lower, so in front
    EXPECT_EQ(d[3].y, 405 - 69);
    EXPECT_EQ(d[4].x, 1500 - 40 / 2 - 65 / 2);  // half a width left of a right exit
    EXPECT_EQ(d[6].y, 700 - 69);
    EXPECT_TRUE(gpu.DrewAt(TextureKind::kImage, "talk_notify", 300 + 16 - 20, 400 - 30 - 69));

    // The keeper steps in front of the player once lower on the screen.
    level.FindSprite("keeper")->y = 410;
    gpu.draws.clear();
    level.Draw();
    EXPECT_EQ(gpu.draws[3].x, 300);

    // A threat hides the arrows; a sprite layer past the last layer hides
    // the characters too.
    people.SetType("crate", kHostile);
    Frame();
    gpu.draws.clear();
    level.Draw();
    EXPECT_EQ(Drawn(), (std::vector<uint32_t>{ground, sheet, sheet, sheet, front, icon}));
    t.layers.replace(t.layers.find("obj=\"0\""), 7, "obj=\"2\"");
    Load(t);
    gpu.draws.clear();
    level.Draw();
    EXPECT_EQ(Drawn(), (std::vector<uint32_t>{ground, front}));  // (no frame yet: no icon)
}

TEST_F(LevelDrawTest, LayersLagTheCameraByDepthAndAnimateByDelay) {
    const uint32_t sky = AddImage("sky", 1280, 720);
    const uint32_t hills = AddImage("hills", 2000, 300);
    const uint32_t water = AddImage("water", 300, 50);
    LevelText t;
    t.layers =
        "<layers obj=\"3\"><layer x=\"0\" y=\"0\" w=\"1280\" h=\"720\" vx=\"100\" vy=\"100\" "
        "img=\"sky\"/><layer x=\"0\" y=\"100\" w=\"2000\" h=\"300\" vx=\"50\" img=\"hills\"/>"
        "<layer x=\"500\" y=\"600\" w=\"100\" h=\"50\" delay=\"100\" repeat=\"false\" "
        "img=\"water\"/><layer x=\"0\" y=\"0\" w=\"2000\" h=\"800\" img=\"ground\"/></layers>";
    t.sprites = Figure("player", "hero", 1000, 700);
    EXPECT_EQ(Load(t), "");
    EXPECT_TRUE(level.Layers()[2].repeat);

    auto drawOf = [this](uint32_t id) {
        gpu.draws.clear();
        level.Draw();
        return gpu.DrawsOf(id).at(0);
    };
    // Camera (376, 80).
    EXPECT_EQ(drawOf(sky).x, 0);
    EXPECT_EQ(drawOf(sky).y, 0);
    EXPECT_EQ(drawOf(hills).x, -376 + 188);
    EXPECT_EQ(drawOf(hills).y, 100 - 80);
    EXPECT_EQ(drawOf(ground).x, -376);
    EXPECT_EQ(drawOf(water).x, 500 - 376);

    struct Step {
        uint32_t advance;
        int column;
    } steps[] = {{0, 0}, {99, 0}, {1, 100}, {150, 200}, {50, 0}};
    for (const Step& s : steps) {
        Clock::Advance(s.advance);
        EXPECT_EQ(drawOf(water).clip->x, s.column);
        EXPECT_EQ(drawOf(water).clip->w, 100);
    }
}

}  // namespace
