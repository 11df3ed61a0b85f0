#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/GameFolders.h"
#include "core/ReadingSettings.h"
#include "engine/ImageCache.h"
#include "engine/TextCache.h"
#include "engine/Translation.h"
#include "engine/XmlFile.h"
#include "story/DialogBox.h"
#include "support/FreshServices.h"

namespace fs = std::filesystem;

namespace {

// Every event file the game and its packs ship.
std::vector<std::string> EventFiles() {
    std::vector<std::string> files;
    for (const char* root : {"res/events", "mods"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (entry.path().extension() != ".xml") continue;
            XmlFile file(entry.path().string());
            if (file.Root("events", false) != nullptr) files.push_back(entry.path().string());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

class ShippedTextFitsTest : public ServicesTest {
protected:
    void SetUp() override {
        graphics.SetSizesOnly(true);
        gTextCache.LoadFonts("res/fonts/fonts.xml");
        gImageCache.LoadImageList(false, ImageCache::kCommonSlot, "res/levels/common.xml");
        XmlFile dialog("res/layout/dialog.xml");
        box.Load(dialog.Root("layout")->first_node("dialogbox"));
        // A reply is rendered into its button: the narrowest one holds it.
        const XmlNode* reply = dialog.Root("layout")->first_node("reply");
        replyFont = static_cast<uint16_t>(std::stoi(reply->first_attribute("font")->value()));
        for (const XmlNode* b = reply->first_node("button"); b != nullptr;
             b = b->next_sibling("button")) {
            const int w = std::stoi(b->first_attribute("w")->value());
            replyWidth = replyWidth == 0 ? w : std::min(replyWidth, w);
        }
        XmlFile talk("res/layout/conversation.xml");
        context.Load(talk.Root("conversation")->first_node("context"));
    }

    // Every line of the text must end within the box's picture; so must
    // all of its lines and `room` more (a typed answer) where the box is
    // drawn whole, at the size it takes then, or its last page where it
    // shows a page at a time.
    void ExpectFits(const DialogBox& where, const std::string& text, int room, bool paged,
                    const std::string& file) {
        const int32_t size = paged ? gReadingSettings.textSize : where.SizeFor(text, room);
        const uint16_t font = where.DrawnFont(size);
        const std::vector<std::string> lines = gTextCache.Wrap(font, where.WrapWidth(), text);
        const int shown = paged ? where.LastPageLines(text) : static_cast<int>(lines.size());
        const int bottom = where.offsetY + (shown + room) * where.DrawnLineHeight(size);
        EXPECT_LE(bottom, where.h)
            << file << " at " << size << "%: \"" << text << "\" takes " << lines.size() << " lines";
        for (const std::string& line : lines) {
            EXPECT_LE(where.offsetX + gTextCache.TextWidth(font, line), where.w)
                << file << " at " << size << "%: " << line;
        }
    }

    DialogBox box;
    DialogBox context;
    uint16_t replyFont = 0;
    int replyWidth = 0;
};

// The widths the layouts give in characters, now measured in pixels of the
// font: every line the shipped story says, in every language it ships in and
// at every text size, still fits the box it is said in, and every reply its
// button. A pack's lines are read through its own catalogue first, as the
// game reads them.
TEST_F(ShippedTextFitsTest, EveryDialogLineAndReplyFitsItsBox) {
    ASSERT_GT(box.w, 0);
    ASSERT_GT(replyWidth, 0);
    ASSERT_GT(context.w, 0);
    gTranslation.SetCatalogueRoots({ExecutableDir() + "/locale"});
    const std::vector<std::string> languages = gTranslation.Languages();
    ASSERT_GT(languages.size(), 1u) << "no translation shipped";
    for (const std::string& language : languages)
        for (const int32_t size : ReadingSettings::kSizes) {
            SCOPED_TRACE("language " + language + " at " + std::to_string(size) + "%");
            ASSERT_TRUE(gTranslation.SetLanguage(language));
            gReadingSettings.textSize = size;
            size_t checked = 0;
            for (const std::string& path : EventFiles()) {
                const fs::path pack = fs::path(path).parent_path();
                gTranslation.SetPackFolder(path.rfind("mods/", 0) == 0 ? (pack / "po").string()
                                                                       : "");
                XmlFile file(path);
                for (const XmlNode* event = file.Root("events")->first_node("event");
                     event != nullptr; event = event->next_sibling("event")) {
                    const XmlAttr* dialog = event->first_attribute("dialog");
                    if (dialog == nullptr) continue;
                    const XmlAttr* type = event->first_attribute("type");
                    const std::string kind = type != nullptr ? type->value() : "";
                    // What a talk or a typed answer asks, and a talk's context,
                    // is drawn whole, the keys being theirs; the rest turns pages.
                    const bool whole = kind == "text" || kind == "talk";
                    ExpectFits(box, Tr(dialog->value()), kind == "text" ? 1 : 0, !whole, path);
                    if (const XmlAttr* talk = event->first_attribute("context")) {
                        ExpectFits(context, Tr(talk->value()), 0, false, path);
                    }
                    for (const XmlNode* reply = event->first_node("reply"); reply != nullptr;
                         reply = reply->next_sibling("reply")) {
                        const XmlAttr* text = reply->first_attribute("text");
                        if (text == nullptr) continue;
                        // At a larger size a reply too long for its button is set
                        // smaller; at the fonts' own size it must fit.
                        const std::string shown = Tr(text->value());
                        if (size == 100) {
                            EXPECT_LE(gTextCache.TextWidth(replyFont, shown), replyWidth)
                                << path << ": reply \"" << shown << "\"";
                        }
                    }
                    ++checked;
                }
            }
            EXPECT_GT(checked, 50u);
        }
}

// What the player knows of a person is one line each on the conversation
// screen's panel: in every language each must end inside the panel's
// picture, clear of its border.
TEST_F(ShippedTextFitsTest, EveryHintFitsThePanel) {
    XmlFile talk("res/layout/conversation.xml");
    const XmlNode* panel = talk.Root("conversation")->first_node("personality");
    ASSERT_NE(panel, nullptr);
    const XmlNode* line = panel->first_node("text");
    const int right =
        std::stoi(panel->first_attribute("x")->value()) +
        static_cast<int>(gImageCache.GetImage(panel->first_attribute("bg")->value()).w) - 8;
    const int x = std::stoi(line->first_attribute("x")->value());
    const auto font = static_cast<uint16_t>(std::stoi(line->first_attribute("font")->value()));
    ASSERT_GT(right, x);
    gTranslation.SetCatalogueRoots({ExecutableDir() + "/locale"});
    for (const std::string& language : gTranslation.Languages()) {
        SCOPED_TRACE("language " + language);
        ASSERT_TRUE(gTranslation.SetLanguage(language));
        size_t checked = 0;
        for (const char* root : {"res/people", "mods"}) {
            for (const auto& entry : fs::recursive_directory_iterator(root)) {
                if (entry.path().extension() != ".xml") continue;
                const std::string path = entry.path().string();
                XmlFile file(path);
                const XmlNode* people = file.Root("people", false);
                if (people == nullptr) continue;
                gTranslation.SetPackFolder(path.rfind("mods/", 0) == 0
                                               ? (entry.path().parent_path() / "po").string()
                                               : "");
                for (const XmlNode* person = people->first_node("person"); person != nullptr;
                     person = person->next_sibling("person")) {
                    const XmlNode* hints = person->first_node("hints");
                    for (const XmlNode* hint = hints != nullptr ? hints->first_node("hint")
                                                                : nullptr;
                         hint != nullptr; hint = hint->next_sibling("hint")) {
                        const std::string shown = Tr(hint->first_attribute("text")->value());
                        EXPECT_LE(x + gTextCache.TextWidth(font, shown), right)
                            << path << ": " << shown;
                        ++checked;
                    }
                }
            }
        }
        EXPECT_GT(checked, 15u);
    }
}

}  // namespace
