#include <SDL.h>
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "core/GameFolders.h"
#include "engine/ImageCache.h"
#include "engine/KeyLabel.h"
#include "engine/TextCache.h"
#include "engine/Translation.h"
#include "engine/XmlFile.h"
#include "story/ConversationScreen.h"
#include "support/FreshServices.h"

namespace {

// The words that used to be painted are now text of any length a
// translator writes; in every shipped language they must still sit inside
// the plates and panels the pictures draw for them.
class ShippedLabelsFitTest : public ShippedWordsTest {
protected:
    void SetUp() override {
        ShippedWordsTest::SetUp();
        talk.Load("res/layout/conversation.xml", "res/events/sentences.xml");
    }

    int Width(const TextElement& text) const {
        return gTextCache.TextWidth(text.font, text.Shown());
    }

    ConversationScreen talk;
};

TEST_F(ShippedLabelsFitTest, TheConversationsWordsFitTheirPlatesAndPanels) {
    ASSERT_EQ(talk.labels.labels.size(), 5u) << "three headings over the tabs, two panel titles";
    const int panelRight = talk.personality.x + gImageCache.GetImage(talk.personality.bg).w;
    ASSERT_GT(panelRight, talk.personality.x);
    for (const std::string& language : gTranslation.Languages()) {
        SCOPED_TRACE("language " + language);
        ASSERT_TRUE(gTranslation.SetLanguage(language));
        for (const ButtonMenu* menu : {&talk.bodyMenu, &talk.opinionMenu, &talk.toneMenu}) {
            for (const Button& option : menu->buttons) {
                // Left-aligned after the glyph, with the plate's rim to spare.
                EXPECT_LE(option.caption.x + Width(option.caption), option.x + option.w - 8)
                    << option.caption.Shown();
            }
        }
        for (const Button* centred : {&talk.tabs.buttons[0], &talk.submitButton}) {
            EXPECT_LE(Width(centred->caption), centred->w - 16) << centred->caption.Shown();
        }
        for (const TextElement& label : talk.labels.labels) {
            if (label.align == 1) {
                // A tab's heading stands between two diamonds 120 apart.
                EXPECT_LE(Width(label), 120 - 12) << label.Shown();
            } else {
                EXPECT_LE(label.x + Width(label), panelRight - 16) << label.Shown();
            }
        }
    }
}

// One word for one thing: the help pages name the three parts of a reply as
// the conversation's headings over its tabs do, in every language.
TEST_F(ShippedLabelsFitTest, TheHelpNamesTheRepliesPartsAsTheConversationDoes) {
    XmlFile menu("res/layout/main_menu_l.xml");
    const XmlNode* parts = nullptr;
    for (const XmlNode* slide = menu.Root("main_menu")->first_node("help")->first_node("slide");
         slide != nullptr && parts == nullptr; slide = slide->next_sibling("slide")) {
        for (const XmlNode* row = slide->first_node("row"); row != nullptr;
             row = row->next_sibling("row")) {
            if (row->first_node("cap") != nullptr && row->first_node("cap")->next_sibling("cap")) {
                parts = row;
            }
        }
    }
    ASSERT_NE(parts, nullptr) << "the help's row of the reply's parts";
    const auto upper = [](std::string text) {
        for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return text;
    };
    for (const std::string& language : gTranslation.Languages()) {
        SCOPED_TRACE("language " + language);
        ASSERT_TRUE(gTranslation.SetLanguage(language));
        const XmlNode* cap = parts->first_node("cap");
        for (size_t i = 0; i < 3; ++i, cap = cap->next_sibling("cap")) {
            ASSERT_NE(cap, nullptr);
            EXPECT_EQ(upper(Tr(cap->first_attribute("text")->value())),
                      upper(talk.labels.labels[i].Shown()));
        }
    }
}

// The help's boxes are painted to the English notes' widths, so no
// translation of a note may be wider than its English.
TEST_F(ShippedLabelsFitTest, EveryHelpNoteIsNoWiderThanTheBoxPaintedForIt) {
    ASSERT_FALSE(talk.helpNotes.labels.empty());
    for (const std::string& language : gTranslation.Languages()) {
        SCOPED_TRACE("language " + language);
        ASSERT_TRUE(gTranslation.SetLanguage(language));
        for (const TextElement& note : talk.helpNotes.labels) {
            if (note.align != 0) continue;  // the right-aligned line has no box
            EXPECT_LE(Width(note), gTextCache.TextWidth(note.font, note.text)) << note.Shown();
        }
    }
}

// The help explains the screen without hiding it: the opinion meter, which
// moves as the player answers, stays in sight beside every note.
TEST_F(ShippedLabelsFitTest, NoHelpNoteCoversTheOpinionMeter) {
    const Texture& meter = gImageCache.GetImage(talk.meter.bg);
    ASSERT_GT(meter.w, 0);
    for (const TextElement& note : talk.helpNotes.labels) {
        if (note.align != 0) continue;
        const int right = note.x + Width(note), bottom = note.y + gTextCache.LineHeight(note.font);
        const bool apart = right <= talk.meter.x || note.x >= talk.meter.x + meter.w ||
                           bottom <= talk.meter.y || note.y >= talk.meter.y + meter.h;
        EXPECT_TRUE(apart) << note.Shown();
    }
}

// Every key's name, in every language, fits the key-binding table's cells
// and the help pages' key caps, which are drawn for the English names.
TEST_F(ShippedLabelsFitTest, EveryKeyNameFitsAKeyCell) {
    XmlFile menu("res/layout/main_menu_l.xml");
    const XmlNode* keybind = menu.Root("main_menu")->first_node("option")->first_node("keybind");
    const uint16_t font = static_cast<uint16_t>(
        std::stoi(keybind->first_node("primary")->first_attribute("font")->value()));
    const int cell =
        gImageCache.GetImage(keybind->first_node("img")->first_attribute("img_b")->value()).w;
    ASSERT_GT(cell, 0);
    for (const std::string& language : gTranslation.Languages()) {
        SCOPED_TRACE("language " + language);
        ASSERT_TRUE(gTranslation.SetLanguage(language));
        for (int32_t key = 1; key < SDLK_LAST; ++key) {
            EXPECT_LE(gTextCache.TextWidth(font, KeyLabel(key)), cell - 12) << KeyLabel(key);
        }
    }
}

}  // namespace
