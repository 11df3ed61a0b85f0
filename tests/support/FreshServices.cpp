/*
 * Puts the program-wide services back to their starting state around a test. The constructor and
 * destructor share one reset, then switch the clock and keyboard to their test versions or back to
 * the real ones. The path helpers build on a source folder fixed at compile time, so they don't
 * depend on the working directory.
 */
#include "support/FreshServices.h"

#include <cstdlib>
#include <filesystem>

#include "core/DeveloperSettings.h"
#include "core/DisplaySettings.h"
#include "core/GameFolders.h"
#include "core/GameState.h"
#include "core/LanguageSetting.h"
#include "core/LoadingScreen.h"
#include "core/ReadingSettings.h"
#include "core/ResourcePaths.h"
#include "core/StoreClient.h"
#include "engine/AudioPlayer.h"
#include "engine/Clock.h"
#include "engine/Diagnostics.h"
#include "engine/ImageCache.h"
#include "engine/Input.h"
#include "engine/KeyBindings.h"
#include "engine/Keyboard.h"
#include "engine/MousePosition.h"
#include "engine/TextCache.h"
#include "engine/Translation.h"
#include "screens/HelpSlides.h"
#include "screens/OptionsScreen.h"
#include "screens/SaveBrowser.h"
#include "story/OpinionLimits.h"

namespace {

// Textures go back to the recorder, which is installed at both ends.
void ResetAll() {
    // FreeAll must come before the assignment: a fresh object knows nothing of the old handles,
    // which would then never be released.
    gImageCache.FreeAll();
    gImageCache = ImageCache{};
    gTextCache.FreeAll();
    gTextCache = TextCache{};
    gAudioPlayer.FreeAll();
    gAudioPlayer = AudioPlayer{};
    gLoadingScreen.FreeAll();
    gLoadingScreen = LoadingScreen{};
    gDisplaySettings = DisplaySettings{};
    SetFullscreenSwitch(nullptr);
    SetShapeChange(nullptr);
    gDeveloperSettings = DeveloperSettings{};
    gReadingSettings = ReadingSettings{};
    gLanguageSetting = LanguageSetting{};
    gResourcePaths = ResourcePaths{};
    gGameFolders = GameFolders{};
    gPlayerImagePaths = PlayerImagePaths{};
    gKeyBindings = KeyBindings{};
    gMousePosition = MousePosition{};
    gInput.Reset();
    gOptionsScreen = OptionsScreen{};
    gSaveBrowser = SaveBrowser{};
    gHelpSlides = HelpSlides{};
    gTranslation = Translation{};
    gDiagnostics.Reset();
    ResetOpinionLimits();
    SetStoreBackend(nullptr);
    // Reseeding makes std::rand() give the same sequence in each test.
    std::srand(1);
    std::filesystem::current_path(SourceRoot());
}

}  // namespace

// The recorders are members, so they are already installed when this body runs.
FreshServices::FreshServices() {
    ResetAll();
    Clock::SetManual(kStartTime);
    Keyboard::UseScripted();
}

// Members are destroyed after this body, so the recorders still receive what ResetAll frees.
FreshServices::~FreshServices() {
    ResetAll();
    Clock::UseReal();
    Keyboard::UseReal();
}

std::string SourceRoot() { return TOLLBROOK_SOURCE_DIR; }

std::string SourcePath(const std::string& relative) {
    return (std::filesystem::path(TOLLBROOK_SOURCE_DIR) / relative).string();
}

// The relative paths work because the FreshServices member has already made the source root the
// working directory.
void ShippedWordsTest::SetUp() {
    graphics.SetSizesOnly(true);
    gTextCache.LoadFonts("res/fonts/fonts.xml");
    gImageCache.LoadImageList(false, ImageCache::kCommonSlot, "res/levels/common.xml");
    gTranslation.SetCatalogueRoots({ExecutableDir() + "/locale"});
}
