// The shipped content read through the game's own loaders. A loader reports
// broken content with a line on stderr and goes on with defaults, so any line
// written here is a fault in res/ or mods/.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/DisplaySettings.h"
#include "core/ResourcePaths.h"
#include "core/SettingsFile.h"
#include "core/VolumeSettings.h"
#include "engine/AudioPlayer.h"
#include "engine/KeyBindings.h"
#include "engine/MixerAudio.h"
#include "engine/TextCache.h"
#include "engine/Texture.h"
#include "engine/XmlReaders.h"
#include "menus/Credits.h"
#include "menus/ModsMenu.h"
#include "screens/OptionsScreen.h"
#include "support/RecordingGraphics.h"
#include "support/TestFiles.h"

namespace {

namespace fs = std::filesystem;

// Fills the global resource paths from the settings file before each test and puts the globals
// back afterwards, so a test can use gResourcePaths straight away and leaves nothing behind for
// the next. Paths such as "res" and "mods" are relative, so the tests have to run from the
// directory that holds them. Most tests open a CaptureStderr before they call a loader and compare
// its text with nothing at the end; a loader called before the capture is not covered by it.
class ContentTest : public ::testing::Test {
protected:
    // The game finds everything through the paths of the settings file.
    void SetUp() override {
        // Keeps messages about the settings out of the test output here;
        // SettingsReadCleanlyAndNameExistingFiles reads the same file again and checks them.
        CaptureStderr quiet;
        XmlFile settings(kSettingsPath);
        if (const XmlNode* root = settings.Root("settings")) LoadPaths(root->first_node("paths"));
    }
    // Both are globals that outlive the fixture, so they go back to default values even after a
    // failed test.
    void TearDown() override {
        gDisplaySettings = DisplaySettings{};
        gResourcePaths = ResourcePaths{};
    }

    // The (name, path) pairs of the children `child` of a list's root.
    static std::vector<std::pair<std::string, std::string>> Entries(const std::string& list,
                                                                    const char* root,
                                                                    const char* child) {
        std::vector<std::pair<std::string, std::string>> out;
        XmlFile file(list);
        const XmlNode* node = file.Root(root);
        // An ASSERT cannot be used in a function that returns a value, so the null root is
        // reported here and the next line leaves by hand.
        EXPECT_NE(node, nullptr) << list;
        if (node == nullptr) return out;
        for (const XmlNode* e = node->first_node(child); e != nullptr; e = e->next_sibling(child)) {
            std::string name, path;
            // A child with a missing attribute is reported but still added, so the caller's checks
            // run on that entry too.
            EXPECT_TRUE(LoadStr(name, "name", e, false)) << list;
            EXPECT_TRUE(LoadStr(path, "path", e, false)) << list << " " << name;
            out.emplace_back(name, path);
        }
        // Without this an empty list would let the callers' loops run zero times and pass with
        // nothing checked.
        EXPECT_FALSE(out.empty()) << list;
        return out;
    }
};

TEST_F(ContentTest, EveryXmlFileParses) {
    int files = 0;
    for (const char* top : {"res", "mods"}) {
        // The directory iterator throws on a directory that does not exist, so a missing one is
        // passed over; the count at the end still fails if neither gave a file.
        if (!fs::exists(top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(top)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".xml" && ext != ".tbkmod")) continue;
            // One capture for each file, so a parser message is reported with the path that caused
            // it.
            CaptureStderr err;
            XmlFile file(entry.path().string());
            EXPECT_TRUE(file.Loaded()) << entry.path();
            EXPECT_EQ(err.Text(), "") << entry.path();
            ++files;
        }
    }
    EXPECT_GT(files, 0);
}

TEST_F(ContentTest, SettingsReadCleanlyAndNameExistingFiles) {
    CaptureStderr err;
    uint32_t flags = 0;
    VolumeSettings volume;
    // Drops what SetUp loaded, so the paths checked below can only have come from
    // ReadSettingsFile.
    gResourcePaths = ResourcePaths{};
    ASSERT_TRUE(ReadSettingsFile(kSettingsPath, flags, volume));
    EXPECT_EQ(err.Text(), "");

    const ResourcePaths& p = gResourcePaths;
    // These must be files, modCurrent among them; modPath is checked apart because it must be a
    // directory.
    for (const std::string& path : {p.common, p.modCurrent, p.mainMenuLayout, p.mainMenuImages,
                                    p.soundEffects, p.soundMusic, p.fonts, p.icon, p.controls}) {
        EXPECT_TRUE(fs::is_regular_file(path)) << path;
    }
    EXPECT_TRUE(fs::is_directory(p.modPath)) << p.modPath;
}

TEST_F(ContentTest, ControlsBindAllThirteenActions) {
    XmlFile file(gResourcePaths.controls);
    const XmlNode* root = file.Root("controls");
    ASSERT_NE(root, nullptr);
    int children = 0;
    // Counts children of any name, so an extra or misspelt element makes the total wrong even if
    // the loader would pass over it.
    for (const XmlNode* n = root->first_node(); n != nullptr; n = n->next_sibling()) ++children;
    EXPECT_EQ(children, KeyBindings::kCount);

    CaptureStderr err;
    KeyBindings bindings;
    EXPECT_TRUE(bindings.LoadBindings(gResourcePaths.controls));
    EXPECT_EQ(err.Text(), "");
    // The file is what the game falls back to when it is lost: the two agree.
    const KeyBindings defaults = KeyBindings::Defaults();
    // Entries are compared by position, so order matters as well as content. Only the main key
    // must be nonzero; the alternative may be 0 as long as the default is 0 too. A changed default
    // has to be changed in the controls file as well.
    for (int i = 0; i < KeyBindings::kCount; ++i) {
        const KeyBinding& b = bindings.entries[i];
        EXPECT_NE(b.key, 0) << b.name;
        EXPECT_EQ(b.key, defaults.entries[i].key) << b.name;
        EXPECT_EQ(b.alt, defaults.entries[i].alt) << b.name;
        EXPECT_EQ(b.name, defaults.entries[i].name);
    }
}

TEST_F(ContentTest, EveryListedFontOpens) {
    CaptureStderr err;
    TextCache cache;
    cache.LoadFonts(gResourcePaths.fonts);
    EXPECT_EQ(err.Text(), "");
    EXPECT_FALSE(cache.entries.empty());

    // The list is read a second time, apart from the cache, to prove that each id in it ended up
    // with an open font.
    XmlFile file(gResourcePaths.fonts);
    const XmlNode* root = file.Root("fonts");
    ASSERT_NE(root, nullptr);
    for (const XmlNode* f = root->first_node("font"); f != nullptr; f = f->next_sibling("font")) {
        uint16_t id = 0;
        ASSERT_TRUE(LoadNum(id, "id", f));
        // The id is used as an index into fonts on the next line, so an id beyond the end must
        // stop the test before that.
        ASSERT_LT(id, cache.fonts.size());
        EXPECT_NE(cache.fonts[id], nullptr) << "font " << id;
    }
    cache.FreeAll();
}

TEST_F(ContentTest, SoundListsNamePlayableFiles) {
    CaptureStderr err;
    // Mix_QuerySpec returns how many times the audio device has been opened, so 0 means there is
    // none. The file checks run either way, while decoding is tried only with an open device.
    const bool mixer = Mix_QuerySpec(nullptr, nullptr, nullptr) != 0;
    for (const auto& [name, path] : Entries(gResourcePaths.soundEffects, "effects", "track")) {
        EXPECT_TRUE(fs::is_regular_file(path)) << name << ": " << path;
    }
    for (const auto& [name, path] : Entries(gResourcePaths.soundMusic, "music", "track")) {
        EXPECT_TRUE(fs::is_regular_file(path)) << name << ": " << path;
    }
    if (mixer) {
        MixerAudio device;
        SetAudio(&device);
        AudioPlayer audio;
        // LoadMusic is given names and not a path further down, so the player needs to know the
        // list first.
        audio.musicList = gResourcePaths.soundMusic;
        audio.LoadEffects(gResourcePaths.soundEffects);
        for (const auto& [name, effect] : audio.effects) EXPECT_NE(effect, 0u) << name;
        for (const auto& [name, path] : Entries(gResourcePaths.soundMusic, "music", "track")) {
            // Each track is opened and freed before the next, so this loop holds no more than one
            // at a time. A handle of 0 means the load failed.
            const AudioDevice::Handle music = device.LoadMusic(path);
            EXPECT_NE(music, 0u) << name << ": " << path;
            device.FreeMusic(music);
        }
        EXPECT_TRUE(audio.LoadMusic("main_menu", "main_menu"));
        EXPECT_NE(audio.slots[0].music, 0u);
        // The player gives up its sounds while the device is still installed. Only then is the
        // global pointer cleared, because device is a local that ends with this block.
        audio.FreeAll();
        SetAudio(nullptr);
    }
    EXPECT_EQ(err.Text(), "");
}

TEST_F(ContentTest, ImageListsNameLoadablePictures) {
    // Not used by name, but declared before picture so that it is destroyed after it.
    RecordingGraphics gpu;
    CaptureStderr err;
    Texture picture;
    EXPECT_TRUE(picture.Load("res/gfx/default.png"));
    for (const std::string& list : {gResourcePaths.common, gResourcePaths.mainMenuImages}) {
        for (const auto& [name, path] : Entries(list, "res", "image")) {
            EXPECT_TRUE(fs::is_regular_file(path)) << list << " " << name << ": " << path;
            // The same Texture is loaded again for each image, so pictures do not pile up while
            // the lists are walked.
            EXPECT_TRUE(picture.Load(path)) << list << " " << name << ": " << path;
        }
    }
    EXPECT_EQ(err.Text(), "");
}

// Every image the main menu asks the cache for is in the lists it loads: the
// common list or its own.
TEST_F(ContentTest, MainMenuUsesOnlyListedImages) {
    std::set<std::string> known;
    for (const std::string& list : {gResourcePaths.common, gResourcePaths.mainMenuImages}) {
        for (const auto& [name, path] : Entries(list, "res", "image")) known.insert(name);
    }
    const ResourcePaths& p = gResourcePaths;
    // These settings hold image names and not file paths, so they are looked up in the lists and
    // not on disk.
    for (const std::string& name : {p.bgMain, p.bgLoad, p.bgDiff, p.bgCred, p.bgSkin}) {
        EXPECT_TRUE(known.count(name)) << "background " << name;
    }

    CaptureStderr err;
    XmlFile layout(gResourcePaths.mainMenuLayout);
    ASSERT_TRUE(layout.Loaded());
    EXPECT_EQ(err.Text(), "");
    int references = 0;
    // A stack of nodes still to visit, starting from the document itself, so elements at any depth
    // are reached without recursion. The order of visits does not matter to the checks.
    std::vector<const XmlNode*> todo{&layout.Document()};
    while (!todo.empty()) {
        const XmlNode* node = todo.back();
        todo.pop_back();
        for (const XmlNode* c = node->first_node(); c != nullptr; c = c->next_sibling()) {
            // Text inside an element is a child node in rapidxml too; only elements carry
            // attributes to check.
            if (c->type() == rapidxml::node_element) todo.push_back(c);
        }
        // A picture loaded on first use names its own file instead.
        std::string path;
        if (LoadStr(path, "path", node, false)) {
            EXPECT_TRUE(fs::is_regular_file(path)) << node->name() << " path=\"" << path << "\"";
            // Skips only this node's image names. Its children were pushed above, so they are
            // still visited.
            continue;
        }
        for (const char* attr : {"img", "img_b", "img_s", "img_h", "bar", "knob", "knob_s", "bg"}) {
            std::string name;
            if (!LoadStr(name, attr, node, false)) continue;
            // Counts attributes, not elements: one with both img and img_h adds 2. The total
            // guards against a layout in which none of these attribute names occurs, which would
            // otherwise pass unchecked.
            ++references;
            EXPECT_TRUE(known.count(name)) << node->name() << " " << attr << "=\"" << name << "\"";
        }
    }
    EXPECT_GT(references, 0);
}

// The help pages are big and seldom seen: they are loaded when help opens,
// so no image list loads them at start-up.
TEST_F(ContentTest, HelpPagesAreNotLoadedAtStartUp) {
    XmlFile layout(gResourcePaths.mainMenuLayout);
    const XmlNode* help = layout.Root("main_menu")->first_node("help");
    ASSERT_NE(help, nullptr);
    std::set<std::string> listed;
    for (const std::string& list : {gResourcePaths.common, gResourcePaths.mainMenuImages}) {
        for (const auto& [name, path] : Entries(list, "res", "image")) listed.insert(name);
    }
    int slides = 0;
    for (const XmlNode* s = help->first_node("slide"); s != nullptr; s = s->next_sibling("slide")) {
        std::string name, path;
        EXPECT_TRUE(LoadStr(name, "img", s) && LoadStr(path, "path", s));
        // The reverse of the main menu check: a slide has its own path, and its name must be
        // absent from both lists.
        EXPECT_FALSE(listed.count(name)) << name;
        ++slides;
    }
    EXPECT_GT(slides, 0);
}

// The options and mods screens read their whole layout without a word on
// stderr (a missing element or attribute would write one).
TEST_F(ContentTest, OptionsAndModsLayoutsAreComplete) {
    RecordingGraphics gpu;
    XmlFile layout(gResourcePaths.mainMenuLayout);
    const XmlNode* root = layout.Root("main_menu");
    ASSERT_NE(root, nullptr);
    // Starts after the layout is parsed, so it covers what the two screens write while reading
    // their parts of it.
    CaptureStderr err;
    OptionsScreen options;
    options.settingsPath = kSettingsPath;
    options.LoadLayout(root->first_node("option"));
    EXPECT_TRUE(options.loaded);
    EXPECT_TRUE(options.restartNotice.enabled);
    EXPECT_TRUE(options.saveFailedNotice.enabled);
    EXPECT_EQ(options.resolutionMenu.sizes.size(), 2u) << "sizes up to the 1280x720 desktop";
    ModsMenu mods;
    mods.LoadLayout(root->first_node("mod"));
    EXPECT_EQ(err.Text(), "");
    // A lower bound, so further mods can be added without touching the test.
    EXPECT_GE(mods.mods.size(), 3u) << "the default content and two sample mods";
}

// Every line of the credits fits its panel painted in the background.
TEST_F(ContentTest, CreditsFitTheirPanels) {
    TextCache cache;
    cache.LoadFonts(gResourcePaths.fonts);
    int count = 0;
    const CreditLine* lines = CreditLines(count);
    // An exact count, so adding or removing a credit line means changing this number too.
    ASSERT_EQ(count, 16);
    for (int i = 0; i < count; ++i) {
        const CreditLine& line = lines[i];
        ASSERT_LT(line.font, cache.fonts.size());
        ASSERT_NE(cache.fonts[line.font], nullptr);
        int w = 0, h = 0;
        // Measures the text in the line's own font without drawing it; 0 means success, and w and
        // h are valid only then.
        ASSERT_EQ(TTF_SizeUTF8(cache.fonts[line.font], line.text, &w, &h), 0);
        // With align 1 the point x, y is the middle of the text, otherwise its top left corner. A
        // centred line at x 640 that is 301 wide starts at 640 - 150 = 490 and ends at 791.
        const int left = line.align == 1 ? line.x - w / 2 : line.x;
        const int top = line.align == 1 ? line.y - h / 2 : line.y;
        // Inside the frame it shows in (the ribbon at the top, the closing
        // box at the bottom right, the main panel), less their rims.
        EXPECT_GE(left, line.frame.x) << line.text;
        // Touching the edge still passes: a frame at x 100 that is 400 wide allows text to end at
        // exactly 500.
        EXPECT_LE(left + w, line.frame.x + line.frame.w) << line.text;
        EXPECT_GE(top, line.frame.y) << line.text;
        EXPECT_LE(top + h, line.frame.y + line.frame.h) << line.text;
    }
    cache.FreeAll();
}

TEST_F(ContentTest, ContentIndexFilesHaveAConfigRoot) {
    // The default index is in the list from the start, so it is checked even if there is no mod
    // directory.
    std::vector<std::string> indexes{kDefaultContentIndex};
    if (fs::is_directory(gResourcePaths.modPath)) {
        for (const auto& entry : fs::directory_iterator(gResourcePaths.modPath)) {
            // extension() returns the dot as well, so modExt must include it to match.
            if (entry.path().extension() == gResourcePaths.modExt) {
                indexes.push_back(entry.path().string());
            }
        }
    }
    for (const std::string& path : indexes) {
        CaptureStderr err;
        XmlFile file(path);
        EXPECT_NE(file.Root("config"), nullptr) << path;
        EXPECT_EQ(err.Text(), "") << path;
    }
}

}  // namespace
