#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/GameLoop.h"
#include "core/GameFolders.h"
#include "play/ScriptedPlay.h"
#include "support/FreshServices.h"
#include "support/TestFiles.h"

namespace {

// Whole runs of the real splash and main menu on the shipped content, in
// this process (so the sanitizers watch them too).
class ScriptedPlayTest : public ServicesTest {
protected:
    struct Run {
        int status = -1;
        std::string out;
        std::string err;
    };

    // The options are taken by value, so a caller can pass the same ones twice. Script, data root
    // and platform setting are overwritten here; content, trace, seed and profile pass through.
    Run Play(const std::string& script, PlayOptions options = {}) {
        options.script = script;
        options.dataRoot = SourceRoot();
        options.ownPlatform = false;
        std::ostringstream out, err;
        Run run;
        run.status = RunScriptedPlay(options, out, err);
        run.out = out.str();
        run.err = err.str();
        return run;
    }
    // The file name is the same for every call, so play a script before writing the next one. The
    // path returned also begins the expected error messages.
    std::string Write(const std::string& text) { return dir.Write("t.play", text); }

    TempDir dir;
};

TEST_F(ScriptedPlayTest, PlaysTheMainMenuScript) {
    const Run run = Play(SourcePath("tests/play/main_menu.play"));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
}

// A new game read through its own views: the walk, then the people and the
// story as they stand at the start.
TEST_F(ScriptedPlayTest, PlaysTheWalkAndReadsTheGame) {
    const Run walk = Play(SourcePath("tests/play/walk_bridge_market.play"));
    EXPECT_EQ(walk.status, 0) << walk.err;

    const std::string start =
        "wait until screen == main timeout 5s\nclick 260 291\nclick 640 349\nclick 320 356\nclick "
        "320 356\n"
        "wait until screen == play timeout 10s\n";
    const Run read = Play(Write(start + "expect mode == talk\n"
                                        "expect not var met_keeper\n"
                                        "expect person Aldous type == neutral\n"
                                        "expect person Aldous state == stand\n"
                                        "expect person Aldous opinion == 40\n"
                                        "expect person Aldous health == 50\n"));
    EXPECT_EQ(read.status, 0) << read.err;

    // Someone nobody described is not in the game.
    const std::string nobody = Write(start + "expect person Nobody opinion == 0\n");
    EXPECT_EQ(Play(nobody).err,
              nobody +
                  ":7: expected person Nobody opinion == 0 but Nobody's opinion is not "
                  "available in the game\n");
    // The journal is there, without that quest.
    const std::string quest = Write(start + "expect quest \"Lost ring\"\n");
    EXPECT_EQ(Play(quest).err,
              quest + ":7: expected quest \"Lost ring\" but quest \"Lost ring\" has 0 entries\n");
}

TEST_F(ScriptedPlayTest, FailuresGiveOneClearLine) {
    const std::string script = Write(
        "wait until screen == main timeout 5s\n"
        "expect drawn text \"New game\"\n"
        "expect screen == help\n");
    const Run failed = Play(script);
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.err, script + ":3: expected screen == help but screen is main\n");

    const std::string slow = Write("wait until screen == help timeout 1s\n");
    const Run timedOut = Play(slow);
    EXPECT_EQ(timedOut.status, 1);
    EXPECT_EQ(timedOut.err, slow + ":1: expected screen == help within 1 s but screen is main\n");

    PlayOptions elsewhere;
    elsewhere.content = "no/such/pack.tbkmod";
    const Run missing = Play(Write("expect state == splash\n"), elsewhere);
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "tollbrook-play: content file " +
                               std::filesystem::absolute("no/such/pack.tbkmod").string() +
                               " not found\n");

    const std::string bad = Write("tap Activate\ntap Jump\n");
    const Run unreadable = Play(bad);
    EXPECT_EQ(unreadable.status, 1);
    EXPECT_EQ(unreadable.err, bad +
                                  ":2: unknown key \"Jump\": neither an action of the controls "
                                  "file nor an SDL key name\n");

    const Run noScript = Play(dir.Path("none.play"));
    EXPECT_EQ(noScript.status, 1);
    EXPECT_EQ(noScript.err,
              "tollbrook-play: couldn't read the script " + dir.Path("none.play") + "\n");
}

// The test catalogues (tests/engine/translation): "xx" translates "Back" and
// names itself "Xxisch".
TEST_F(ScriptedPlayTest, PlaysInTheLanguageAskedFor) {
    const std::string script = Write(
        "wait until screen == main timeout 5s\n"
        "click 260 407\n"
        "expect screen == options\n"
        "expect drawn text \"Zurück\"\n"
        "expect drawn text \"Xxisch\"\n"
        "expect not drawn text \"Back\"\n");
    PlayOptions options;
    options.catalogueRoots = {ExecutableDir() + "/locale/tests/engine/translation"};
    options.language = "xx";
    const Run translated = Play(script, options);
    EXPECT_EQ(translated.status, 0) << translated.err;
    // Without --language a script plays in English, whatever was chosen.
    options.language.clear();
    const Run english = Play(script, options);
    EXPECT_EQ(english.status, 1);
    EXPECT_EQ(english.err,
              script + ":4: expected drawn text \"Zurück\" but text \"Zurück\" was not drawn\n");

    options.language = "zz";
    CaptureStderr quiet;
    const Run missing = Play(script, options);
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "tollbrook-play: no translation into \"zz\" is built\n");
}

TEST_F(ScriptedPlayTest, TheSameScriptAndSeedGiveTheSameTrace) {
    PlayOptions traced;
    traced.trace = true;
    traced.seed = 7;
    const Run first = Play(SourcePath("tests/play/main_menu.play"), traced);
    const Run second = Play(SourcePath("tests/play/main_menu.play"), traced);
    EXPECT_EQ(first.status, 0) << first.err;
    // These two searches show that a trace was written at all; two empty outputs would also pass
    // the comparison below.
    EXPECT_NE(first.out.find("] menu/help "), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("| end of script"), std::string::npos);
    EXPECT_EQ(first.out, second.out);
}

// The game's clock moves the given step each frame, whatever the frames
// take: the bridge's flag waves at the clock's pace, so the last frame of the
// same frames of play shows it elsewhere at another step, and at the frame
// budget as the plain headless run does. A freeze ends the run there.
TEST_F(ScriptedPlayTest, TheFrameClockMovesTheGamesTimeAFrame) {
    const std::string script = Write(
        "wait until screen == main timeout 5s\nclick 260 291\nclick 640 349\ntap Right\n"
        "tap Activate\ntap Activate\nwait until screen == play timeout 10s\nwait 40 "
        "frames\nfreeze\n");
    const auto last = [&](uint32_t frameClockMs) {
        PlayOptions traced;
        traced.trace = true;
        traced.frameClockMs = frameClockMs;
        const Run run = Play(script, traced);
        EXPECT_EQ(run.status, 0) << run.err;
        // The freeze is the last step, and nothing is played after it.
        const size_t freeze = run.out.find(":9 freeze\n");
        EXPECT_NE(freeze, std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("\n", run.out.find("| end of script", freeze)), run.out.size() - 1);
        return run.out.substr(run.out.rfind('#'));
    };
    const std::string plain = last(0);
    EXPECT_EQ(last(GameLoop::FrameBudget(60)), plain);
    EXPECT_NE(last(70), plain);
}

TEST_F(ScriptedPlayTest, ProfilesOurCodePerFrame) {
    PlayOptions profiled;
    profiled.profile = true;
    const Run run = Play(Write("wait until screen == main timeout 5s\nwait 60 frames\n"), profiled);
    EXPECT_EQ(run.status, 0) << run.err;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // that leaves out the time after "in". The 63 frames are the 60 waited for and 3 more.
    EXPECT_EQ(run.out.rfind("profile: 63 frames, 1.01 s of play in ", 0), 0u) << run.out;
    for (const char* row : {"\n  update ", "\n  draw ", "\n  frame ", "state changes: 2"}) {
        EXPECT_NE(run.out.find(row), std::string::npos) << row;
    }
}

}  // namespace
