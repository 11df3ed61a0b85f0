#include <algorithm>
#include <string>
#include <vector>

#include "core/DisplaySettings.h"
#include "engine/AudioPlayer.h"
#include "engine/Clock.h"
#include "world/LevelTestBase.h"

namespace {

// One pose of a 32 by 48 figure, its damage box `hit` (x, w) reaching right.
std::string Pose(const char* side, int column, int hitX = 0, int hitW = 0, int dx = 0) {
    return std::string("<") + side + " dx=\"" + std::to_string(dx) + "\"><clip x=\"" +
           std::to_string(column * 32) + "\" y=\"384\" w=\"32\" h=\"48\"/>" +
           "<box_v x=\"0\" y=\"0\" w=\"32\" h=\"48\"/><box_d x=\"" + std::to_string(hitX) +
           "\" y=\"0\" w=\"" + std::to_string(hitW) + "\" h=\"48\"/></" + side + ">";
}

std::string MoveXml(const std::string& attrs, int frames, int hitW = 0, int dx = 0,
                    const std::string& extra = "") {
    std::string text = "<move " + attrs + ">" + extra + "<framelist>";
    for (int i = 0; i < frames; ++i) {
        text += "<frame>" + Pose("left", i, -hitW, hitW, -dx) + Pose("right", i, 32, hitW, dx) +
                "</frame>";
    }
    return text + "</framelist></move>";
}

class LevelCombatTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        const std::string common =
            MoveXml("type=\"hit\" damage=\"0\"", 2, 0, 0, "<state req=\"65535\" res=\"0\"/>");
        const std::string punch = MoveXml("type=\"p\" damage=\"5\" effect=\"hit\"", 2, 16);
        const std::string sets[] = {
            // 0: the player, knocked out over three frames
            "<moves>" + punch + common + MoveXml("type=\"ko_idle\" damage=\"0\"", 3) + "</moves>",
            // 1: a player or fighter with no knock-out pose
            "<moves>" + MoveXml("type=\"p\" damage=\"5\" attack=\"true\"", 2, 16) + common +
                "</moves>",
            // 2: the knock-out pose of townsfolk
            "<moves>" + common + MoveXml("type=\"ko_idle\" damage=\"0\"", 2) + "</moves>",
            // 3: a fighter who winds up its punch behind its guard and stands
            // open after it
            "<moves>" +
                MoveXml("type=\"p\" damage=\"5\" attack=\"true\" effect=\"hit\" windup=\"300\" "
                        "recover=\"600\" guard=\"true\"",
                        2, 16) +
                common + "</moves>",
        };
        std::string list = "<movelist>";
        for (int i = 0; i < 4; ++i) {
            const std::string name = "set" + std::to_string(i) + ".xml";
            list +=
                "<set id=\"" + std::to_string(i) + "\" path=\"" + dir.Write(name, sets[i]) + "\"/>";
        }
        ASSERT_TRUE(level.LoadMoveSets(dir.Write("moves.xml", list + "</movelist>")));
        tick = gDisplaySettings.framesPerSecond / 20 + 1;
    }

    // Frames until the level reports game over, at most `limit`.
    int FramesToGameOver(int limit = 100) {
        for (int frame = 1; frame <= limit; ++frame) {
            if (Frame(1).kind == LevelUpdateResult::kGameOver) return frame;
        }
        return -1;
    }
    void Ticks(int n) {
        for (int i = 0; i < n * tick; ++i) Frame(1);
    }

    int tick = 4;
};

TEST_F(LevelCombatTest, AKnockedOutPlayerReachesGameOverWithOrWithoutKoIdle) {
    struct Case {
        const char* moveset;
        int ticks;  // from the knock-out to game over being due
    } cases[] = {{"0", 4}, {"1", 2}};
    for (const Case& c : cases) {
        LevelText text;
        text.sprites =
            Figure("player", "hero", 200, 400, "", std::string("moveset=\"") + c.moveset + "\" ");
        Load(text, 1);
        people.table["hero"].stats[kHealth][kCurrent] = 0;
        Hold(SDLK_RIGHT);
        int32_t mode = 1;
        level.HandleEvent(people, mode, events::Key(true, SDLK_RIGHT));
        EXPECT_EQ(FramesToGameOver(), c.ticks * tick + 1) << "moveset " << c.moveset;
        EXPECT_FALSE(level.PlayerDown());
        Hold(SDLK_RIGHT, false);
    }
}

TEST_F(LevelCombatTest, TheKnockedOutLieStillAndObstaclesCannotBeKnockedOut) {
    LevelText text;
    text.sprites = Figure("player", "hero", 200, 400, "", "moveset=\"1\" ") +
                   Figure("person", "thug", 600, 400, "", "moveset=\"2\" ") +
                   Figure("person", "post", 800, 400, "", "moveset=\"2\" ") +
                   Figure("person", "extra", 1000, 400, "", "moveset=\"2\" ");
    Load(text, 1);
    // Someone the people files give no stats has no health to lose.
    people.table["extra"].stats[kHealth][kCurrent] = 0;
    people.table["extra"].stats[kHealth][kFull] = 0;
    people.table["thug"].type = kHostile;
    people.table["thug"].stats[kHealth][kCurrent] = 0;
    people.table["post"].type = kObstacle;
    people.table["post"].stats[kHealth][kCurrent] = 0;
    Sprite* thug = level.FindSprite("thug");
    Ticks(2);
    EXPECT_EQ(people.table["thug"].state, kKnockedOut);
    const int16_t fell = thug->x;
    EXPECT_EQ(people.table["post"].state, kStand);
    // The two frames of its knock-out pose, over and over, where it fell.
    std::vector<int> columns;
    for (int i = 0; i < 6; ++i) {
        Ticks(1);
        columns.push_back(thug->clip.x);
        EXPECT_EQ(thug->x, fell);
    }
    EXPECT_EQ(columns, (std::vector<int>{0, 32, 32, 0, 32, 32}));
    EXPECT_FALSE(level.Threat());
}

TEST_F(LevelCombatTest, AStandingDamageBoxHurtsThePlayerAndTheObstacleNeverFalls) {
    LevelText text;
    text.sprites =
        Figure("player", "hero", 200, 400, "", "moveset=\"0\" dir=\"right\" ") +
        Figure("person", "brazier", 232, 400,
               "<box_d x=\"0\" y=\"0\" w=\"32\" h=\"48\" damage=\"3\"/>", "moveset=\"2\" ");
    Load(text, 1);
    people.table["brazier"].type = kObstacle;
    people.table["brazier"].stats[kHealth][kCurrent] = 1;
    people.table["hero"].stats[kHealth][kCurrent] = 50;
    people.table["hero"].stats[kAttack][kCurrent] = 100;
    Sprite* hero = level.Player();
    hero->RequestMove("p");
    Ticks(1);
    // The first touch only singes: 1.
    EXPECT_EQ(people.table["hero"].stats[kHealth][kCurrent], 49);
    EXPECT_EQ(hero->currentMove, "hit");
    // Once the stun and the grace after a hit wear off it burns: attack 5 +
    // 3 against defense 5, 8 - 1.
    Clock::Advance(650);
    Ticks(3);
    EXPECT_EQ(people.table["hero"].stats[kHealth][kCurrent], 42);
    EXPECT_EQ(people.table["brazier"].stats[kHealth][kCurrent], 1);
    EXPECT_EQ(people.table["brazier"].state, kStand);
}

TEST_F(LevelCombatTest, HittingABystanderProvokesItAndHoldsTheExits) {
    LevelText text;
    // The player stands in the exit at 1500, facing right at a bystander and
    // a vendor (on the next lane, out of reach of the first punch).
    text.sprites = Figure("player", "hero", 1480, 400, "", "moveset=\"0\" dir=\"right\" ") +
                   Figure("person", "nell", 1520, 400, "", "moveset=\"2\" ") +
                   Figure("person", "fennick", 1520, 430, "", "moveset=\"2\" ");
    Load(text, 1);
    Frame(1);  // the exit is taken once, then held
    people.table["fennick"].type = kCoward;
    people.table["hero"].stats[kAttack][kCurrent] = 0;
    people.table["nell"].stats[kHealth][kCurrent] = 100;
    people.table["fennick"].stats[kHealth][kCurrent] = 100;

    Sprite* hero = level.Player();
    hero->RequestMove("p");
    hero->AdvanceFrame(true, false);  // the fist is out
    Ticks(1);                         // and lands
    EXPECT_EQ(people.table["nell"].type, kHostile);
    EXPECT_EQ(people.table["nell"].opinion, 0);
    EXPECT_EQ(people.table["fennick"].state, kStand);
    Frame(1);
    EXPECT_TRUE(level.Threat());

    // Stepping out of the exit and back in leaves through no exit under threat.
    PlaceHero(1300, 400);
    Frame(1);
    PlaceHero(1480, 400);
    EXPECT_NE(Frame(1).kind, LevelUpdateResult::kExit);

    // The vendor, punched on its lane, runs.
    Sprite* vendor = level.FindSprite("fennick");
    PlaceHero(1480, 430);
    hero->EndMove(true);
    hero->RequestMove("p");
    hero->AdvanceFrame(true, false);
    const int16_t x = vendor->x, y = vendor->y;
    Ticks(6);  // the blow lands, and once its hit reaction is over it runs
    EXPECT_EQ(people.table["fennick"].state, kFlee);
    EXPECT_EQ(people.table["fennick"].opinion, 0);
    EXPECT_TRUE(vendor->x != x || vendor->y != y);
}

TEST_F(LevelCombatTest, BlockedCharactersStayPutAndTheKnockedOutProvokeNobody) {
    LevelText text;
    // A fighter without attacks drifting with a velocity, stuck in the booth
    // (the blocked area at 400, 500); a knocked-out neutral in the player's
    // reach.
    text.sprites = Figure("player", "hero", 200, 400, "", "moveset=\"0\" dir=\"right\" ") +
                   Figure("person", "brute", 420, 520, "", "moveset=\"2\" ") +
                   Figure("person", "nell", 240, 400, "", "moveset=\"2\" ");
    Load(text, 1);
    people.table["brute"].type = kHostile;
    people.table["nell"].state = kKnockedOut;
    Sprite* brute = level.FindSprite("brute");
    brute->dx = 5;
    brute->dy = -3;
    Sprite* hero = level.Player();
    hero->RequestMove("p");
    hero->AdvanceFrame(true, false);
    for (int i = 0; i < 20; ++i) Frame(1);
    EXPECT_EQ(brute->x, 420);
    EXPECT_EQ(brute->y, 520);
    EXPECT_EQ(brute->behaviourState, 3);
    EXPECT_EQ(people.table["nell"].type, kNeutral);
    EXPECT_EQ(level.FindSprite("nell")->x, 240);
}

// Once knocked out, a person is out of this level's fight even after the
// story stands them up again: a stray blow neither hurts nor provokes them,
// until the story sends them to fight.
TEST_F(LevelCombatTest, TheBeatenAreOutOfTheFightUntilTheStorySendsThemBack) {
    LevelText text;
    text.sprites = Figure("player", "hero", 200, 400, "", "moveset=\"0\" dir=\"right\" ") +
                   Figure("person", "guard", 240, 400, "", "moveset=\"2\" ");
    Load(text, 1);
    auto& guard = people.table["guard"];
    guard.type = kHostile;
    guard.stats[kHealth][kCurrent] = 0;
    Ticks(2);
    ASSERT_EQ(guard.state, kKnockedOut);

    // The story has him get up, healed, as a bystander.
    guard.state = kStand;
    guard.type = kNeutral;
    guard.stats[kHealth][kCurrent] = 100;
    Sprite* hero = level.Player();
    const auto punch = [&] {
        hero->EndMove(true);
        hero->RequestMove("p");
        hero->AdvanceFrame(true, false);
        Ticks(1);
    };
    punch();
    EXPECT_EQ(guard.stats[kHealth][kCurrent], 100);
    EXPECT_EQ(guard.type, kNeutral);
    EXPECT_FALSE(level.Threat());

    guard.type = kHostile;
    EXPECT_FALSE((Frame(1), level.Threat())) << "hostile on paper, but beaten";
    guard.state = kFight;
    punch();
    EXPECT_LT(guard.stats[kHealth][kCurrent], 100);
    EXPECT_TRUE(level.Threat());
}

TEST_F(LevelCombatTest, AttackButtonsPunchAndAHostileFightsBack) {
    LevelText text;
    text.sprites = Figure("player", "hero", 200, 400, "", "moveset=\"0\" dir=\"right\" ") +
                   Figure("person", "thug", 400, 400, "", "moveset=\"1\" ");
    Load(text, 0);
    people.table["thug"].type = kHostile;
    people.table["hero"].stats[kHealth][kCurrent] = 50;
    int32_t mode = 0;
    level.HandleEvent(people, mode, events::Key(true, SDLK_z));
    EXPECT_EQ(mode, 1);
    Frame(mode);
    EXPECT_EQ(level.Player()->currentMove, "p");
    // The thug closes in and strikes; the player's health drops.
    for (int i = 0; i < 200 && people.table["hero"].stats[kHealth][kCurrent] == 50; ++i) {
        Clock::Advance(16);
        Frame(mode);
    }
    EXPECT_LT(people.table["hero"].stats[kHealth][kCurrent], 50);
}

TEST_F(LevelCombatTest, OneSwingHurtsOncePausesStunsAndASwingAtNothingIsHeard) {
    gAudioPlayer.effects["miss"] = audio.LoadEffect("res/sounds/miss.wav");
    LevelText text;
    text.sprites = Figure("player", "hero", 200, 400, "", "moveset=\"0\" dir=\"right\" ") +
                   Figure("person", "thug", 236, 400, "", "moveset=\"2\" ");
    Load(text, 1);
    people.table["hero"].stats[kAttack][kCurrent] = 0;
    people.table["thug"].stats[kDefense][kCurrent] = 0;
    people.table["thug"].stats[kHealth][kCurrent] = 50;
    const uint32_t burst = AddImage("hit_flash", 40, 40);
    auto bursts = [&] {
        gpu.draws.clear();
        level.Draw();
        return std::count_if(gpu.draws.begin(), gpu.draws.end(),
                             [&](const auto& d) { return d.texture == burst; });
    };
    Sprite* hero = level.Player();
    hero->RequestMove("p");
    int frames = 0;
    while (people.table["thug"].stats[kHealth][kCurrent] == 50 && frames++ < 50) Frame(1);
    // The blow lands: the fight holds still for a moment, the burst on show.
    EXPECT_EQ(level.HitPause(), Level::kHitPauseFrames);
    EXPECT_EQ(bursts(), 1);
    for (int i = 0; i < Level::kHitPauseFrames; ++i) Frame(1);
    EXPECT_EQ(bursts(), 0);
    Ticks(4);
    // Both frames of the punch overlap the thug: one hit of 5 all the same.
    EXPECT_EQ(people.table["thug"].stats[kHealth][kCurrent], 45);
    EXPECT_EQ(level.FindSprite("thug")->stunTime, Move::kDefaultStun);
    EXPECT_TRUE(audio.effectsPlayed.empty());

    level.FindSprite("thug")->x = 600;
    hero->RequestMove("p");
    Ticks(4);
    EXPECT_EQ(people.table["thug"].stats[kHealth][kCurrent], 45);
    EXPECT_EQ(audio.effectsPlayed, std::vector<std::string>{"res/sounds/miss.wav"});
}

// A foe that winds up shows its tell and holds the blow back for the
// wind-up; its guard takes the player's blows (1 each, no reeling) until it
// has swung; then it stands open for two blows that get through in full.
TEST_F(LevelCombatTest, AFoeWindsUpBehindItsGuardAndStandsOpenAfterItsSwing) {
    gAudioPlayer.effects["block"] = audio.LoadEffect("res/sounds/block.wav");
    const uint32_t tell = AddImage("tell_flash", 20, 20);
    LevelText text;
    text.sprites = Figure("player", "hero", 200, 400, "", "moveset=\"0\" dir=\"right\" ") +
                   Figure("person", "thug", 236, 400, "", "moveset=\"3\" ");
    Load(text, 1);
    people.table["thug"].type = kHostile;
    auto& thug = people.table["thug"].stats;
    auto& hero = people.table["hero"].stats;
    thug[kHealth][kCurrent] = thug[kHealth][kFull] = 50;
    thug[kDefense][kCurrent] = 0;
    thug[kAttack][kCurrent] = 0;
    hero[kHealth][kCurrent] = hero[kHealth][kFull] = 50;
    hero[kAttack][kCurrent] = 0;
    hero[kDefense][kCurrent] = 0;
    Sprite* foe = level.FindSprite("thug");
    Sprite* player = level.Player();
    auto step = [&] {
        Clock::Advance(16);
        Frame(1);
    };
    auto tells = [&] {
        gpu.draws.clear();
        level.Draw();
        return std::count_if(gpu.draws.begin(), gpu.draws.end(),
                             [&](const auto& d) { return d.texture == tell; });
    };
    auto punch = [&] {
        while (!player->Ready()) step();
        player->RequestMove("p");
        for (int i = 0; i < 6 * tick; ++i) step();
    };
    int frames = 0;
    while (!foe->WindingUp() && frames++ < 200) step();
    ASSERT_TRUE(foe->WindingUp());
    const uint32_t windupStart = Clock::Now();
    EXPECT_EQ(tells(), 1);
    // Struck while winding up: the guard takes it, the swing comes on.
    punch();
    EXPECT_EQ(thug[kHealth][kCurrent], 49);
    EXPECT_EQ(foe->currentMove, "p");
    EXPECT_EQ(audio.effectsPlayed, std::vector<std::string>{"res/sounds/block.wav"});
    while (hero[kHealth][kCurrent] == 50 && frames++ < 400) step();
    EXPECT_EQ(hero[kHealth][kCurrent], 45);
    EXPECT_GE(Clock::Now() - windupStart, 300u);
    EXPECT_EQ(tells(), 0);
    while (!foe->Recovering() && frames++ < 400) step();
    ASSERT_TRUE(foe->Recovering());
    // Open: two blows get through, the third meets the guard again.
    for (const int left : {44, 39, 38}) {
        punch();
        EXPECT_EQ(thug[kHealth][kCurrent], left);
    }
}

// A foe's wind-up stands still while the player is on another screen
// (inventory, pause): it used to run out behind the inventory, so the blow
// landed the moment play came back, with no tell to see.
TEST_F(LevelCombatTest, AWindUpWaitsWhileThePlayerIsOnAnotherScreen) {
    LevelText text;
    text.sprites = Figure("player", "hero", 200, 400, "", "moveset=\"0\" dir=\"right\" ") +
                   Figure("person", "thug", 236, 400, "", "moveset=\"3\" ");
    Load(text, 1);
    people.table["thug"].type = kHostile;
    Sprite* foe = level.FindSprite("thug");
    // Until the foe holds the pose before its blow.
    for (int frames = 0; !(foe->WindingUp() && foe->moves.frameIndex == 1) && frames < 200;
         ++frames) {
        Clock::Advance(16);
        Frame(1);
    }
    ASSERT_TRUE(foe->WindingUp());
    const auto before = people.table["hero"].stats[kHealth][kCurrent];
    const uint32_t wound = foe->windupTimer.GetTicks();
    level.SetAway(true);
    Clock::Advance(5000);
    level.SetAway(false);
    EXPECT_EQ(foe->windupTimer.GetTicks(), wound);
    Frame(1);
    EXPECT_TRUE(foe->WindingUp());
    EXPECT_EQ(people.table["hero"].stats[kHealth][kCurrent], before);
}

// After a blow gets through, no foe lands another for the grace (600 ms on
// Normal), however many stand around the player; a player walking away from
// a blow takes it on the guard: 1, and no reeling.
TEST_F(LevelCombatTest, TheGraceAfterAHitAndTheGuardOfAStepBack) {
    LevelText text;
    text.sprites = Figure("player", "hero", 200, 400, "", "moveset=\"0\" dir=\"right\" ") +
                   Figure("person", "left", 164, 400, "", "moveset=\"1\" ") +
                   Figure("person", "right", 236, 400, "", "moveset=\"1\" ");
    Load(text, 1);
    auto& hero = people.table["hero"].stats;
    hero[kHealth][kCurrent] = hero[kHealth][kFull] = 1000;
    hero[kDefense][kCurrent] = 0;
    for (const char* name : {"left", "right"}) {
        people.table[name].type = kHostile;
        people.table[name].stats[kAttack][kCurrent] = 5;
    }
    std::vector<uint32_t> blows;
    int health = 1000;
    for (int frame = 0; frame < 600; ++frame) {
        Clock::Advance(16);
        Frame(1);
        if (hero[kHealth][kCurrent] == health) continue;
        EXPECT_EQ(health - hero[kHealth][kCurrent], 10);
        health = hero[kHealth][kCurrent];
        blows.push_back(Clock::Now());
    }
    ASSERT_GT(blows.size(), 3u);
    for (size_t i = 1; i < blows.size(); ++i) EXPECT_GE(blows[i] - blows[i - 1], 600u);

    people.table["left"].state = kKnockedOut;
    level.FindSprite("left")->x = 100;
    Sprite* player = level.Player();
    player->x = 0;  // against the walk area's edge: the step back goes nowhere
    level.FindSprite("right")->x = 36;
    Hold(SDLK_LEFT);
    health = hero[kHealth][kCurrent];
    for (int frame = 0; frame < 300 && hero[kHealth][kCurrent] == health; ++frame) {
        Clock::Advance(16);
        Frame(1);
    }
    EXPECT_EQ(health - hero[kHealth][kCurrent], 1);
    EXPECT_TRUE(player->currentMove.empty());
    EXPECT_FALSE(player->Stunned());
    Hold(SDLK_LEFT, false);
}

// A figure of the shipped size, on the shipped move sets.
std::string Shipped(const std::string& tag, const std::string& name, int x, int set) {
    return "<" + tag + " name=\"" + name + "\" x=\"" + std::to_string(x) +
           "\" y=\"400\" w=\"128\" h=\"160\" img=\"sheet\" moveset=\"" + std::to_string(set) +
           "\" dir=\"right\"><box_v x=\"44\" y=\"132\" w=\"40\" h=\"24\"/></" + tag + ">";
}

// Against the shipped townsfolk and brawler moves, a player who stands still,
// walks into the foe or punches now and then loses one blow's health per
// swing, never several blows in a burst.
TEST_F(LevelCombatTest, AShippedFoeHurtsOnceASwingWhateverThePlayerDoes) {
    ASSERT_TRUE(level.LoadMoveSets("res/fight/moves.xml"));
    enum Player { kStands, kWalksIn, kPunchesSlowly };
    for (const int set : {1, 2}) {
        for (const Player does : {kStands, kWalksIn, kPunchesSlowly}) {
            SCOPED_TRACE("set " + std::to_string(set) + ", player " + std::to_string(does));
            LevelText text;
            text.nowalk = "";
            text.sprites = Shipped("player", "hero", 300, 0) + Shipped("person", "foe", 600, set);
            Load(text, 1);
            auto& foe = people.table["foe"].stats;
            people.table["foe"].type = kHostile;
            foe[kAttack][kCurrent] = 8;
            foe[kHealth][kCurrent] = foe[kHealth][kFull] = 1000;
            foe[kSpeed][kCurrent] = 4;
            auto& hero = people.table["hero"].stats;
            hero[kHealth][kCurrent] = hero[kHealth][kFull] = 100;
            hero[kAttack][kCurrent] = 5;
            hero[kDefense][kCurrent] = 3;
            int32_t mode = 1;
            if (does == kWalksIn) level.HandleEvent(people, mode, events::Key(true, SDLK_RIGHT));
            int health = 100;
            int blows = 0;
            int lastBlow = -1000;
            for (int frame = 0; frame < 600 && health > 0; ++frame) {
                Clock::Advance(16);
                if (does == kPunchesSlowly && frame % 40 == 0) {
                    level.HandleEvent(people, mode, events::Key(true, SDLK_z));
                    level.HandleEvent(people, mode, events::Key(false, SDLK_z));
                }
                Frame(mode);
                const int now = hero[kHealth][kCurrent];
                if (now == health) continue;
                // The brawler's kick, its hardest blow: 8 + 6, less a tenth.
                EXPECT_LE(health - now, 13) << "frame " << frame;
                // A swing is five ticks of four frames.
                EXPECT_GE(frame - lastBlow, 20) << "frame " << frame;
                ++blows;
                lastBlow = frame;
                health = now;
            }
            EXPECT_GT(blows, 2);
        }
    }
}

}  // namespace
