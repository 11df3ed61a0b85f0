#include <gtest/gtest.h>

#include <string>

#include "core/GameFolders.h"
#include "engine/MessageCatalogue.h"
#include "engine/Placeholders.h"
#include "engine/SystemLanguage.h"
#include "engine/Translation.h"
#include "support/FreshServices.h"

namespace {

// The build compiles tests/engine/translation/**/*.po into its locale folder,
// laid out as a game folder: res/po/xx.mo and the pack's mods/mill/po/xx.mo.
class TranslationTest : public ServicesTest {
protected:
    void SetUp() override {
        gTranslation.SetCatalogueRoots({ExecutableDir() + "/locale/tests/engine/translation"});
    }
};

TEST_F(TranslationTest, TranslatesFromTheCatalogueAndFallsBackToTheEnglish) {
    ASSERT_TRUE(gTranslation.SetLanguage("xx"));
    struct Case {
        const char* context;
        const char* english;
        const char* shown;
    };
    const Case cases[] = {
        {nullptr, "Back", "Zurück"},
        {"map", "Back", "Zur Karte"},  // the same English, told apart
        {"other", "Back", "Back"},     // a context the catalogue lacks
        {nullptr, "Never translated", "Never translated"},
        {nullptr, "Left blank", "Left blank"},      // an empty translation is none
        {nullptr, "Not sure yet", "Not sure yet"},  // nor is a fuzzy one
        {nullptr, "Two\nlines", "Zwei\nZeilen"},
        {nullptr, "", ""},
    };
    for (const Case& c : cases) {
        const std::string shown = c.context != nullptr ? TrC(c.context, c.english) : Tr(c.english);
        EXPECT_EQ(shown, c.shown) << c.english;
    }
    EXPECT_EQ(gTranslation.Language(), "xx");
}

TEST_F(TranslationTest, AsksThePacksCatalogueFirstThenTheGames) {
    ASSERT_TRUE(gTranslation.SetLanguage("xx"));
    EXPECT_EQ(Tr("Crane"), "Kranich im Spiel");
    gTranslation.SetPackFolder("mods/mill/po");
    EXPECT_EQ(Tr("Crane"), "Kranich");
    EXPECT_EQ(Tr("Back"), "Zurück");  // what the pack lacks, the game has
    // A pack without a catalogue in the language leaves the game's in force.
    gTranslation.SetPackFolder("mods/nowhere/po");
    EXPECT_EQ(Tr("Crane"), "Kranich im Spiel");
    // Back in English, a pack's catalogue is not read at all.
    gTranslation.SetPackFolder("mods/mill/po");
    ASSERT_TRUE(gTranslation.SetLanguage("en"));
    EXPECT_EQ(Tr("Crane"), "Crane");
}

TEST_F(TranslationTest, AMissingLanguageShowsTheEnglish) {
    EXPECT_FALSE(gTranslation.SetLanguage("zz"));
    EXPECT_EQ(gTranslation.Language(), "en");
    EXPECT_EQ(Tr("Back"), "Back");
}

TEST_F(TranslationTest, ListsTheLanguagesFoundByTheirOwnNames) {
    EXPECT_EQ(gTranslation.Languages(), (std::vector<std::string>{"en", "xx", "yy"}));
    EXPECT_EQ(gTranslation.LanguageName("en"), "English");
    EXPECT_EQ(gTranslation.LanguageName("xx"), "Xxisch");
    EXPECT_EQ(gTranslation.LanguageName("yy"), "yy");  // untranslated name: its code
    ASSERT_TRUE(gTranslation.SetLanguage("xx"));
    EXPECT_EQ(gTranslation.LanguageName("xx"), "Xxisch");
}

TEST(MessageCatalogueTest, RefusesWhatIsNoCatalogueAndACutShortOne) {
    MessageCatalogue catalogue;
    std::string error;
    EXPECT_FALSE(catalogue.Parse("msgid \"Back\"\n", error));
    EXPECT_FALSE(error.empty());
    // A valid header claiming a thousand messages the file does not hold.
    std::string bytes = {'\xde', '\x12', '\x04', '\x95', 0, 0, 0,  0, '\xe8', '\x03',
                         0,      0,      28,     0,      0, 0, 28, 0, 0,      0};
    bytes.resize(28, '\0');
    EXPECT_FALSE(catalogue.Parse(bytes, error));
    EXPECT_TRUE(catalogue.empty());
    EXPECT_FALSE(catalogue.Read("tests/engine/translation/none.mo", error));
}

TEST(PlaceholdersTest, FillsNamedWordsAndListsEveryKind) {
    EXPECT_EQ(Fill("{name}: gespeichert", {{"name", "Brücke"}}), "Brücke: gespeichert");
    EXPECT_EQ(Fill("{a} and {b}, {unknown} {", {{"b", "2"}, {"a", "1"}}), "1 and 2, {unknown} {");
    EXPECT_EQ(PlaceholdersOf("Saved {name} at %d%% in %1$s, {}"),
              (std::vector<std::string>{"%1$s", "%d", "{name}"}));
    EXPECT_TRUE(PlaceholdersOf("100% sure").empty());
}

TEST(SystemLanguageTest, PicksTheFirstSystemLanguageTheGameHas) {
    struct Case {
        const char* language;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* chosen;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, nullptr, "en"},
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", "de"},
        {nullptr, nullptr, nullptr, "de_AT.UTF-8@euro", "de"},
        {nullptr, nullptr, nullptr, "pt_BR.UTF-8", "pt_BR"},     // the full code first
        {nullptr, nullptr, nullptr, "fr_FR.UTF-8", "en"},        // no French shipped
        {nullptr, "C", nullptr, "de_DE.UTF-8", "en"},            // LC_ALL wins, and C is English
        {nullptr, nullptr, "de_CH.UTF-8", "en_GB.UTF-8", "de"},  // LC_MESSAGES before LANG
        {"fr:de", nullptr, nullptr, "en_US.UTF-8", "de"},        // LANGUAGE's list by preference
        {"en:de", nullptr, nullptr, "de_DE.UTF-8", "en"},
        {"de", nullptr, nullptr, "POSIX", "en"},  // LANGUAGE needs a real locale
    };
    const std::vector<std::string> available = {"en", "de", "pt_BR"};
    for (const Case& c : cases) {
        auto env = [&](const char* name) -> const char* {
            const std::string n = name;
            if (n == "LANGUAGE") return c.language;
            if (n == "LC_ALL") return c.lcAll;
            if (n == "LC_MESSAGES") return c.lcMessages;
            if (n == "LANG") return c.lang;
            return nullptr;
        };
        EXPECT_EQ(SystemLanguage(env, available), c.chosen)
            << (c.language ? c.language : "-") << " " << (c.lcAll ? c.lcAll : "-") << " "
            << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-");
    }
}

}  // namespace
