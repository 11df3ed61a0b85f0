/*
 * Checks that the text on a save card fits its picture by measuring long sample strings. Positions
 * and fonts are read once from the menu layout; then, for each language, the words are built,
 * measured and compared with the room they have.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "core/GameFolders.h"
#include "core/PlayTime.h"
#include "engine/ImageCache.h"
#include "engine/Placeholders.h"
#include "engine/TextCache.h"
#include "engine/Translation.h"
#include "engine/XmlFile.h"
#include "screens/SaveBrowser.h"
#include "support/FreshServices.h"

namespace {

using ShippedSaveCardTest = ShippedWordsTest;

// A save card's rows, in every language, at their longest: the difficulty
// and the time played share one, the date has its own.
TEST_F(ShippedSaveCardTest, ASaveCardsRowsDoNotRunIntoEachOther) {
    XmlFile menu("res/layout/main_menu_l.xml");
    const XmlNode* slot = menu.Root("main_menu")->first_node("load")->first_node("slot");
    ButtonCaption diff, played, date;
    diff.Load(slot->first_node("diff"));
    played.Load(slot->first_node("played"));
    date.Load(slot->first_node("time"));
    ASSERT_EQ(diff.y, played.y);
    ASSERT_NE(date.y, diff.y);
    // The left margin mirrored: with a picture 400 wide and diff.x at 20, right is 380 and the
    // date below may be at most 360 wide.
    const int right = gImageCache.GetImage(slot->first_attribute("img_b")->value()).w - diff.x;
    for (const std::string& language : gTranslation.Languages()) {
        SCOPED_TRACE("language " + language);
        ASSERT_TRUE(gTranslation.SetLanguage(language));
        const std::string longest =
            Fill(Tr(played.text), {{"time", PlayTimeShown(99 * 3600000ull + 59 * 60000)}});
        for (int32_t difficulty = 0; difficulty < 4; ++difficulty) {
            const std::string word = SaveBrowser::DifficultyWord(difficulty);
            // The difficulty runs rightwards from its x, while the time played ends at its own x,
            // so that width is subtracted; the 8 keeps a gap between them.
            EXPECT_LE(diff.x + gTextCache.TextWidth(diff.font, word) + 8,
                      played.x - gTextCache.TextWidth(played.font, longest))
                << word << " and " << longest;
        }
        std::tm late{};
        late.tm_year = 126;
        late.tm_mon = 8;
        late.tm_mday = 30;
        late.tm_hour = 23;
        EXPECT_LE(gTextCache.TextWidth(date.font, SaveBrowser::DateText(std::mktime(&late))),
                  right - diff.x);
    }
}

}  // namespace
