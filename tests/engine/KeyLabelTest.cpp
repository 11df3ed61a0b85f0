#include <SDL.h>
#include <gtest/gtest.h>

#include "core/GameFolders.h"
#include "engine/KeyLabel.h"
#include "engine/Translation.h"
#include "support/FreshServices.h"

namespace {

using KeyLabelTest = ServicesTest;

// The key words are written out for the catalogue, so a slip in one would
// show a name no key has: in English every label is exactly SDL's name.
TEST_F(KeyLabelTest, InEnglishEveryKeyReadsAsSdlNamesIt) {
    for (int32_t key = 1; key < SDLK_LAST; ++key) {
        EXPECT_EQ(KeyLabel(key), SDL_GetKeyName(static_cast<SDLKey>(key))) << key;
    }
    EXPECT_EQ(KeyLabel(0), "unknown key");
    EXPECT_EQ(KeyLabel(SDLK_LAST + 7), "unknown key");
    EXPECT_EQ(KeyLabel(-3), "unknown key");
}

// In German the words are German keyboards' own; the keys that are their
// sign stay as they are, and "return" the key is not "return" the verb.
TEST_F(KeyLabelTest, InGermanTheKeysSayWhatGermanKeyboardsSay) {
    gTranslation.SetCatalogueRoots({ExecutableDir() + "/locale"});
    ASSERT_TRUE(gTranslation.SetLanguage("de"));
    const std::pair<int32_t, const char*> cases[] = {
        {SDLK_RETURN, "Eingabe"},
        {SDLK_ESCAPE, "Esc"},
        {SDLK_SPACE, "Leertaste"},
        {SDLK_LEFT, "←"},
        {SDLK_PAGEUP, "Bild auf"},
        {SDLK_LCTRL, "Strg links"},
        {SDLK_a, "a"},
        {SDLK_F5, "f5"},
        {SDLK_KP1, "[1]"},
    };
    for (const auto& [key, shown] : cases) EXPECT_EQ(KeyLabel(key), shown) << key;
}

}  // namespace
