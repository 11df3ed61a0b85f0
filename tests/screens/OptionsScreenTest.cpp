/*
 * Drives the options screen with made-up mouse and key events and checks what it draws, which
 * globals it changes and what it saves. One fixture builds a small layout with known coordinates;
 * the other loads the shipped settings, controls and layout. Both work on shared state: the key
 * bindings, display settings, resource paths and mixer volumes. Their SetUp therefore notes the
 * old volumes, and TearDown puts them back and resets the display settings and paths to defaults.
 * The settings and controls paths point into a temporary folder before a test saves.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <string>

#include "core/DisplaySettings.h"
#include "core/GameFolders.h"
#include "core/LanguageSetting.h"
#include "core/ResourcePaths.h"
#include "core/SettingsFile.h"
#include "core/VolumeSettings.h"
#include "engine/Translation.h"
#include "screens/OptionsScreen.h"
#include "ui/UiTest.h"

namespace {

// The button covers 100 by 40 from (x, y), so adding (50, 20) gives its middle: save at (1000,
// 650) is clicked at (1050, 670). The image name is a stem: "toggle" becomes toggle_b, toggle_s
// and toggle_h.
std::string ButtonXml(const char* tag, int x, int y, const char* image = "btn",
                      const char* type = "0") {
    return std::string("<") + tag + " x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
           "\" w=\"100\" h=\"40\" img_b=\"" + image + "_b\" img_s=\"" + image + "_s\" img_h=\"" +
           image + "_h\" type=\"" + type + "\" click=\"c\"/>";
}

// Key buttons at (400, 100 + 40 r) and (600, 100 + 40 r); change size at
// (100, 200), size cells 1280x720 and 1600x900 from (100, 300); the
// full-screen toggle at (100, 500); save at (1000, 650); sliders with a 200
// wide bar at (100, 40) and (100, 70).
std::string LayoutXml(const std::string& background = "opt_bg") {
    // Only the background differs between two layouts made here, which lets a test tell which of
    // them the screen has read.
    return "<option bg=\"" + background + R"(">
        <keybind>
          <primary x="400" y="100" inc="40" font="0" r="1" g="2" b="3"/>
          <alt x="600" y="100" inc="40" font="0" r="4" g="5" b="6"/>
          <desc x="100" y="105" inc="40" font="0" r="7" g="8" b="9"/>
          <img img_b="key_b" img_s="key_b" img_h="key_b"/>
          <prompt text="Press a key" font="0" r="9" g="9" b="9"/>
        </keybind>)" +
           ButtonXml("save", 1000, 650) + R"(
        <restart x="640" y="680" text="Restart to see it" font="0" r="1" g="1" b="1" align="1"/>
        <failed x="640" y="640" text="Not saved" font="0" r="1" g="1" b="1" align="1"/>
        <resolution>)" +
           ButtonXml("cancel", 500, 450) + ButtonXml("change", 100, 200) +
           ButtonXml("custom", 300, 450) + R"(
          <width x="100" y="400" text="" size="4" font="0" r="1" g="1" b="1"/>
          <height x="100" y="400" text="" size="4" font="0" r="1" g="1" b="1"/>
          <info x="10" y="10" text="Size: " font="0" r="1" g="1" b="1"/>
          <slot img_b="btn_b" img_s="btn_s" img_h="btn_h" x="100" y="300" w="120" h="50"
                r="1" g="2" b="3" font="0"/>
          <dim x="1280" y="720"/><dim x="1600" y="900"/>
        </resolution>)" +
           ButtonXml("fullscreen", 100, 500, "toggle", "1") + R"(
        <volume>
          <music x="100" y="40" bar="bar" knob="knob" knob_s="knob"/>
          <effects x="100" y="70" bar="bar" knob="knob" knob_s="knob"/>
        </volume>
        </option>)";
}

class OptionsScreenTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        for (const char* name : {"opt_bg", "other_bg", "btn_b", "btn_s", "btn_h", "toggle_b",
                                 "toggle_s", "toggle_h", "back_b"}) {
            AddImage(name, 100, 40);
        }
        AddImage("key_b", 160, 32);
        AddImage("bar", 200, 10);
        AddImage("knob", 20, 20);
        gDisplaySettings.desktopWidth = 1920;
        gDisplaySettings.desktopHeight = 1080;
        // A volume of -1 asks the mixer for the current value without changing it. Channel 0
        // answers for all channels, since TearDown gives every channel the same value back.
        savedMusic_ = Mix_VolumeMusic(-1);
        savedEffects_ = Mix_Volume(0, -1);
        Mix_VolumeMusic(64);
        // Asking for -1 channels returns the number allocated and changes nothing; it is 0 without
        // an audio device, and then there is no channel volume to set.
        if (Mix_AllocateChannels(-1) > 0) Mix_Volume(-1, 64);
        // Saving writes the bindings to this path, so it has to lead into the temporary folder
        // before a test clicks save.
        gResourcePaths.controls = dir.Path("controls.xml");
        for (int r = 0; r < KeyBindings::kCount; ++r) {
            // Row 0 has a and F1, row 1 has b and F2, and so on, so a test can work out a cell's
            // key from its row.
            gKeyBindings.entries[r] = {SDLK_a + r, SDLK_F1 + r, "Action" + std::to_string(r)};
        }
        Fixture layout(LayoutXml());
        options.settingsPath = dir.Path("settings.xml");
        options.LoadLayout(layout.root);
        // Back covers (20, 650) to (60, 690); the tests click its middle, (40, 670).
        back.x = 20;
        back.y = 650;
        back.w = back.h = 40;
        back.imgNormal = back.imgPressed = back.imgHover = "back_b";
        back.visible = true;
    }
    void TearDown() override {
        Mix_VolumeMusic(savedMusic_);
        if (Mix_AllocateChannels(-1) > 0) Mix_Volume(-1, savedEffects_);
        gDisplaySettings = DisplaySettings{};
        gResourcePaths = ResourcePaths{};
        UiTest::TearDown();
    }

    // The result is the screen's own: true means the player leaves the options, false that they
    // stay.
    bool Event(const SDL_Event& event) {
        TrackMouse(event);
        return options.HandleEvent(event, back);
    }
    // The release is sent before the press's result is looked at. With the operands the other way
    // round, a press that returned true would skip the release and leave the button held.
    bool Click(int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        const bool pressed = Event(Press(x, y, button));
        return Event(Release(x, y, button)) || pressed;
    }
    bool Key(SDLKey key) { return Event(KeyDown(key)); }
    // Earlier draws are cleared first, so only the notice of this one frame counts.
    bool NoticeDrawn() {
        graphics.draws.clear();
        options.Draw(back);
        return !TextDraws("Restart to see it").empty();
    }

    TempDir dir;
    OptionsScreen options;
    Button back;

private:
    int savedMusic_ = 0;
    int savedEffects_ = 0;
};

// Each step goes on from the state the one before it left, so the order of the rows matters.
TEST_F(OptionsScreenTest, RestartNoticeWhileTheDisplayChoiceDiffersFromTheOneInUse) {
    LoadFont(0, 64);
    struct Step {
        const char* what;
        int clickX, clickY;  // (0, 0): nothing
        bool notice;
        Uint8 button = SDL_BUTTON_LEFT;
    };
    // The list's cells are 120 wide from x 100, so x 150 falls in the first, 1280x720, and x 270
    // in the second, 1600x900. The notice stays up while the list is merely opened again and goes
    // once the size in use is chosen. The toggle is clicked three times from off, so it ends on;
    // the last click shows that the right button works it too.
    const Step steps[] = {
        {"as started", 0, 0, false},
        {"open the list", 150, 220, false},
        {"1600x900", 270, 320, true},
        {"open the list", 150, 220, true},
        {"1280x720, the size in use", 150, 320, false},
        // Full screen needs no restart: the switch changes the mode at once.
        {"full screen on", 150, 520, false},
        {"full screen off", 150, 520, false},
        {"full screen on by a right click", 150, 520, false, SDL_BUTTON_RIGHT},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.clickX != 0) {
            // None of these clicks leaves the screen.
            EXPECT_FALSE(Click(s.clickX, s.clickY, s.button));
        }
        EXPECT_EQ(options.RestartNeeded(), s.notice);
        EXPECT_EQ(NoticeDrawn(), s.notice);
    }
    // The toggle shows its pressed picture as its normal one while on.
    EXPECT_TRUE(gDisplaySettings.fullscreen);
    EXPECT_TRUE(options.pendingFullscreen);
    EXPECT_EQ(options.fullscreenButton.imgNormal, "toggle_s");
    EXPECT_EQ(options.fullscreenButton.imgPressed, "toggle_b");

    // Alt+Enter back to a window: the toggle follows on the next frame.
    SwitchFullscreen(false);
    // SwitchFullscreen changes the mode without going through the screen, so Update has to bring
    // the screen's own pendingFullscreen and the toggle's pictures back in line.
    options.Update();
    EXPECT_FALSE(options.pendingFullscreen);
    EXPECT_EQ(options.fullscreenButton.imgNormal, "toggle_b");
}

TEST_F(OptionsScreenTest, AFullScreenTheMachineRefusesLeavesTheToggleOff) {
    // This function takes the place of the real mode change, and its false means the mode was
    // refused. The setting, the pending choice and the picture must then all stay as they were
    // before the click.
    SetFullscreenSwitch([](bool) { return false; });
    EXPECT_FALSE(Click(150, 520));
    EXPECT_FALSE(gDisplaySettings.fullscreen);
    EXPECT_FALSE(options.pendingFullscreen);
    EXPECT_EQ(options.fullscreenButton.imgNormal, "toggle_b");
}

// Escape while a key button waits gives up the wait and stays on the
// screen; the next Escape leaves it.
TEST_F(OptionsScreenTest, EscapeWhileWaitingForAKeyOnlyGivesUpTheWait) {
    const int32_t up = gKeyBindings.entries[0].key;
    Click(480, 116);  // Up's primary key
    ASSERT_EQ(options.keyBindingMenu.state, KeyBindingMenu::kPrimary);
    // The waiting key cell uses up this Escape, so the screen returns false and stays open. The
    // same key returns true below, once nothing waits.
    EXPECT_FALSE(Key(SDLK_ESCAPE));
    EXPECT_EQ(gKeyBindings.entries[0].key, up);
    EXPECT_EQ(options.keyBindingMenu.state, KeyBindingMenu::kIdle);
    EXPECT_TRUE(Key(SDLK_ESCAPE));
}

TEST_F(OptionsScreenTest, LeavingCancelsAWaitButKeepsKeysAndVolumes) {
    // Row 1 of the alternative column: x 680 is the middle of a button 160 wide at 600, and y 156
    // is 116 + 40.
    Click(680, 156);  // Down's alternative key
    ASSERT_EQ(options.keyBindingMenu.state, KeyBindingMenu::kAlternative);
    // A right click on back does not leave; a left click does.
    EXPECT_FALSE(Click(40, 670, SDL_BUTTON_RIGHT));
    EXPECT_TRUE(Click(40, 670));
    EXPECT_EQ(options.keyBindingMenu.state, KeyBindingMenu::kIdle);
    // Had the wait outlived leaving, this q would have become Down's alternative key in place of
    // F2.
    EXPECT_FALSE(Key(SDLK_q));
    EXPECT_EQ(gKeyBindings.entries[1].alt, SDLK_F2);

    // A volume applies while the knob moves, and stays after leaving; past
    // the bar's right end it is full.
    Event(Press(options.musicSlider.knobX + 5, 45));
    // The bar ends at x 300, so the pointer is far beyond it and the value is held at 128, the
    // mixer's maximum.
    Event(events::Motion(1000, 45));
    Event(Release(1000, 45));
    EXPECT_EQ(options.musicSlider.value, 128);
    EXPECT_EQ(Mix_VolumeMusic(-1), 128);
    if (Mix_AllocateChannels(-1) > 0) {
        const int effectsKnob = options.effectsSlider.knobX + 5;
        Event(Press(effectsKnob, 75));
        // x 100 is the left end of the bar, where the volume is 0.
        Event(events::Motion(100, 75));
        Event(Release(100, 75));
        EXPECT_EQ(Mix_Volume(0, -1), 0);
    }
    EXPECT_TRUE(Key(SDLK_ESCAPE));
    EXPECT_EQ(Mix_VolumeMusic(-1), 128);
}

// The fixture's languages (tests/engine/translation): English, then "xx",
// which names itself "Xxisch", then "yy", which does not name itself.
TEST_F(OptionsScreenTest, TheLanguageButtonSwitchesAtOnceAndSaveKeepsIt) {
    LoadFont(0);
    gTranslation.SetCatalogueRoots({ExecutableDir() + "/locale/tests/engine/translation"});
    // A new screen is needed because the fixture's one has already read its layout and would
    // ignore another.
    OptionsScreen screen;
    screen.settingsPath = dir.Path("language.xml");
    Fixture layout(R"(<option bg="opt_bg">
        <language x="300" y="500" w="100" h="40" img_b="btn_b" img_s="btn_s" img_h="btn_h"
                  type="0" click="c">
          <caption x="350" y="520" text="" font="0" r="1" g="1" b="1" align="1"/>
        </language>
        <restart x="640" y="680" text="Back" font="0" r="1" g="1" b="1" align="1"/>
        </option>)");
    CaptureStderr quiet;  // the parts this layout leaves out are reported
    screen.LoadLayout(layout.root);
    // The click lands inside the language button, which covers (300, 500) to (400, 540). The draws
    // are cleared after it, so the caption found is the one for the new language.
    auto click = [&] {
        for (const SDL_Event& event : {Press(320, 510), Release(320, 510)}) {
            TrackMouse(event);
            screen.HandleEvent(event, back);
        }
        graphics.draws.clear();
        screen.Draw(back);
    };
    // The button goes round the languages: from English to xx, yy, English again and xx. For yy,
    // which has no name of its own, the caption is the code. Ending on xx matters, because the
    // checks below expect that language.
    const struct {
        const char* language;
        const char* caption;
    } steps[] = {{"xx", "Xxisch"}, {"yy", "yy"}, {"en", "English"}, {"xx", "Xxisch"}};
    for (const auto& step : steps) {
        click();
        EXPECT_EQ(gTranslation.Language(), step.language);
        EXPECT_EQ(TextDraws(step.caption).size(), 1u) << step.language;
    }
    // A layout text follows the language at once.
    screen.resolutionMenu.chosen = {1, 1};  // shows the restart notice, "Back"
    graphics.draws.clear();
    // The layout is not loaded again after the switch, so a text translated only at loading would
    // still read "Back" here.
    screen.Draw(back);
    EXPECT_EQ(TextDraws("Zurück").size(), 1u);

    ASSERT_TRUE(screen.Save());
    EXPECT_NE(TempDir::Read(screen.settingsPath).find("<language code=\"xx\"/>"),
              std::string::npos);
    // The setting is emptied first, so the code checked below can only have come from the file.
    gLanguageSetting = LanguageSetting{};
    uint32_t flags = 0;
    VolumeSettings volume;
    ASSERT_TRUE(ReadSettingsFile(screen.settingsPath, flags, volume));
    EXPECT_EQ(gLanguageSetting.code, "xx");
}

TEST_F(OptionsScreenTest, TheLayoutIsReadOnceSoUnsavedChoicesSurvive) {
    // Turns full screen on without saving; reading the layout a second time must not undo it.
    Click(150, 520);
    Fixture other(LayoutXml("other_bg"));
    options.LoadLayout(other.root);
    EXPECT_EQ(options.background, "opt_bg");
    EXPECT_TRUE(options.pendingFullscreen);
}

TEST_F(OptionsScreenTest, AFailedSaveIsShownUntilASaveSucceeds) {
    LoadFont(0, 64);
    // The folder "missing" is never made, so the file cannot be written. The click on save must
    // then return false, keeping the screen open so that the player sees the message.
    options.settingsPath = dir.Path("missing/settings.xml");
    CaptureStderr err;
    EXPECT_FALSE(Click(1050, 670));
    EXPECT_TRUE(options.saveFailed);
    EXPECT_NE(err.Text().find("missing/settings.xml"), std::string::npos);
    graphics.draws.clear();
    options.Draw(back);
    EXPECT_EQ(TextDraws("Not saved").size(), 1u);

    options.settingsPath = dir.Path("settings.xml");
    Click(1050, 670);
    EXPECT_FALSE(options.saveFailed);
    graphics.draws.clear();
    options.Draw(back);
    EXPECT_TRUE(TextDraws("Not saved").empty());
}

// The shipped settings, controls and options layout: saving without a change
// writes both files back byte for byte; saving changes writes what was chosen.
class OptionsSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The old state is noted before the first ASSERT. A failed ASSERT ends SetUp early, but
        // TearDown still runs and would otherwise restore empty bindings and a volume of 0.
        savedBindings_ = gKeyBindings;
        savedMusic_ = Mix_VolumeMusic(-1);
        savedEffects_ = Mix_Volume(0, -1);
        uint32_t flags = 0;
        // This has to come first: it fills in the controls path that LoadBindings reads below, and
        // the volumes given to the mixer.
        ASSERT_TRUE(ReadSettingsFile(kSettingsPath, flags, volume_));
        Mix_VolumeMusic(volume_.music);
        if (Mix_AllocateChannels(-1) > 0) Mix_Volume(-1, volume_.effects);
        ASSERT_TRUE(gKeyBindings.LoadBindings(gResourcePaths.controls));
        // The shipped path is kept for comparison, and only after the bindings were loaded from it
        // does the global path move to the temporary folder.
        shippedControls_ = gResourcePaths.controls;
        gResourcePaths.controls = dir.Path("controls.xml");
        XmlFile layout(gResourcePaths.mainMenuLayout);
        const XmlNode* root = layout.Root("main_menu");
        ASSERT_NE(root, nullptr);
        options.settingsPath = dir.Path("settings.xml");
        CaptureStderr err;
        options.LoadLayout(root->first_node("option"));
        // Parts absent from a layout are reported on stderr, so silence means the shipped one has
        // all that the screen looks for.
        EXPECT_EQ(err.Text(), "");
    }
    void TearDown() override {
        gKeyBindings = savedBindings_;
        Mix_VolumeMusic(savedMusic_);
        if (Mix_AllocateChannels(-1) > 0) Mix_Volume(-1, savedEffects_);
        gDisplaySettings = DisplaySettings{};
        gResourcePaths = ResourcePaths{};
    }

    RecordingGraphics graphics;
    TempDir dir;
    OptionsScreen options;
    VolumeSettings volume_;
    std::string shippedControls_;

private:
    KeyBindings savedBindings_;
    int savedMusic_ = 0;
    int savedEffects_ = 0;
};

TEST_F(OptionsSaveTest, UnchangedOptionsRewriteTheShippedFilesByteForByte) {
    if (Mix_AllocateChannels(-1) == 0) GTEST_SKIP() << "no audio: the effects volume is unknown";
    // The second pass saves over the files the first one wrote, so a change that only shows on
    // rewriting is found as well.
    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_TRUE(options.Save());
        // The controls file went to a temporary folder, and the settings
        // name that one; otherwise nothing differs.
        std::string settings = TempDir::Read(options.settingsPath);
        const size_t at = settings.find(gResourcePaths.controls);
        ASSERT_NE(at, std::string::npos);
        settings.replace(at, gResourcePaths.controls.size(), shippedControls_);
        EXPECT_EQ(settings, TempDir::Read(kSettingsPath));
        EXPECT_EQ(TempDir::Read(gResourcePaths.controls), TempDir::Read(shippedControls_));
    }
}

TEST_F(OptionsSaveTest, SavedChoicesReadBack) {
    gKeyBindings.entries[KeyBindings::kUp].key = SDLK_u;
    // The choices are set directly on the screen's parts instead of by clicks, as Save takes them
    // from there.
    options.pendingFullscreen = true;
    options.resolutionMenu.chosen = {1600, 900};
    options.musicSlider.value = 40;
    options.effectsSlider.value = 20;
    gResourcePaths.modCurrent = "mods/riverside.tbkmod";
    ASSERT_TRUE(options.Save());

    // The copy keeps the path of the saved controls. The globals are then reset, so the values
    // checked below must come from the file and not from memory.
    const ResourcePaths inUse = gResourcePaths;
    gResourcePaths = ResourcePaths{};
    gDisplaySettings = DisplaySettings{};
    uint32_t flags = 0;
    VolumeSettings volume;
    ASSERT_TRUE(ReadSettingsFile(options.settingsPath, flags, volume));
    EXPECT_TRUE(gDisplaySettings.fullscreen);
    EXPECT_EQ(gDisplaySettings.resolutionWidth, 1600);
    EXPECT_EQ(gDisplaySettings.resolutionHeight, 900);
    EXPECT_EQ(volume.music, 40);
    EXPECT_EQ(volume.effects, 20);
    EXPECT_EQ(gResourcePaths.modCurrent, "mods/riverside.tbkmod");
    EXPECT_EQ(gResourcePaths.controls, inUse.controls);

    // A separate object is loaded, since gKeyBindings still holds the changed key and would pass
    // without any file.
    KeyBindings keys;
    ASSERT_TRUE(keys.LoadBindings(inUse.controls));
    EXPECT_EQ(keys.entries[KeyBindings::kUp].key, SDLK_u);
    EXPECT_EQ(keys.entries[KeyBindings::kUp].name, "Up");
}

// At its fullest (every size offered, a key awaited, both notices up) the
// shipped options screen keeps all its texts in the text cache: drawing a
// second frame renders nothing again.
TEST_F(OptionsSaveTest, AFullScreenOfOptionsFitsTheTextCache) {
    // The desktop size is set before the layout is read, so that all twelve sizes are offered.
    // This also takes a new screen, as the fixture's has read its layout already.
    gDisplaySettings.desktopWidth = 3840;
    gDisplaySettings.desktopHeight = 2160;
    XmlFile layout(gResourcePaths.mainMenuLayout);
    OptionsScreen full;
    full.LoadLayout(layout.Root("main_menu")->first_node("option"));
    ASSERT_EQ(full.resolutionMenu.sizes.size(), 12u);
    // The states are set by hand to have everything on show at once; row 0 names the cell that
    // waits for a key.
    full.resolutionMenu.state = ResolutionMenu::kList;
    full.keyBindingMenu.state = KeyBindingMenu::kPrimary;
    full.keyBindingMenu.row = 0;
    full.pendingFullscreen = true;
    full.saveFailed = true;
    Button back;
    XmlFile shippedLayout(gResourcePaths.mainMenuLayout);
    back.Load(shippedLayout.Root("main_menu")->first_node("back"));

    gTextCache.LoadFonts(gResourcePaths.fonts);
    full.Draw(back);
    // The first frame fills the cache. If it were too small, texts pushed out would be rendered
    // again in the second frame and the count would rise.
    const unsigned rendered = gTextCache.renderCount;
    full.Draw(back);
    EXPECT_EQ(gTextCache.renderCount, rendered);
    // The cache is global and outlives this test's graphics, so it is emptied while they still
    // exist.
    gTextCache.FreeAll();
}

}  // namespace
