/*
 * Drives a ButtonMenu with key and mouse events and checks what it returns and which button it
 * marks. A returned index means that button was activated, and -1 means nothing was. Keyboard and
 * pointer share one selection, hoverIndex, mirrored in the buttons' hover flags. The tests load
 * their menus from the same three-button layout and differ in the keyboard flag, the hidden
 * buttons and the events.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "ui/ButtonMenu.h"
#include "ui/UiTest.h"

namespace {

// Three buttons stacked at y 0, 100 and 200, each 100 by 50.
std::string MenuXml(const char* keyboard) {
    std::string xml = std::string("<menu keyboard=\"") + keyboard + "\">";
    for (int i = 0; i < 3; ++i) {
        xml += "<button x=\"0\" y=\"" + std::to_string(i * 100) +
               "\" w=\"100\" h=\"50\" img_b=\"b\" img_s=\"s\" img_h=\"h\" type=\"0\" "
               "click=\"click\"/>";
    }
    return xml + "</menu>";
}

class ButtonMenuTest : public UiTest {
protected:
    ButtonMenu Loaded(const char* keyboard = "true") {
        // The layout ends with this function, so the returned menu is used after its XML is gone.
        Fixture layout(MenuXml(keyboard));
        ButtonMenu menu;
        menu.Load(layout.root);
        return menu;
    }
};

TEST_F(ButtonMenuTest, KeyboardSkipsHiddenButtonsAndWraps) {
    struct Case {
        std::vector<int> hidden;
        std::vector<SDLKey> keys;
        std::vector<int32_t> selected;  // after each key
    };
    // In the first row button 1 is hidden: down selects 0, skips to 2, then wraps to 0. With
    // nothing selected, up also starts at the first visible button, not the last. Left and right
    // step like up and down. A lone visible button keeps the selection, and with all three hidden
    // it stays at -1.
    const Case cases[] = {
        {{1}, {SDLK_DOWN, SDLK_DOWN, SDLK_DOWN}, {0, 2, 0}},
        {{1}, {SDLK_UP, SDLK_UP, SDLK_UP}, {0, 2, 0}},
        {{1}, {SDLK_DOWN, SDLK_UP}, {0, 2}},
        {{1}, {SDLK_RIGHT, SDLK_RIGHT, SDLK_LEFT}, {0, 2, 0}},
        {{}, {SDLK_LEFT, SDLK_LEFT, SDLK_DOWN}, {0, 2, 0}},
        {{0}, {SDLK_UP, SDLK_DOWN}, {1, 2}},
        {{2}, {SDLK_DOWN, SDLK_DOWN, SDLK_DOWN}, {0, 1, 0}},
        {{0, 2}, {SDLK_DOWN, SDLK_DOWN, SDLK_UP}, {1, 1, 1}},
        {{0, 1, 2}, {SDLK_DOWN}, {-1}},
        {{}, {SDLK_DOWN, SDLK_SPACE}, {0, 0}},
    };
    for (const Case& c : cases) {
        // A new menu for each case, since the selection and hidden buttons would otherwise carry
        // over.
        ButtonMenu menu = Loaded();
        for (int index : c.hidden) menu.buttons[index].visible = false;
        for (size_t k = 0; k < c.keys.size(); ++k) {
            SCOPED_TRACE(testing::Message() << "case with " << c.keys.size() << " keys, key " << k
                                            << ", " << c.hidden.size() << " hidden");
            // Moving the selection activates nothing, so the result stays -1.
            EXPECT_EQ(Send(menu, KeyDown(c.keys[k])), -1);
            EXPECT_EQ(menu.hoverIndex, c.selected[k]);
            // One flag at most is set; with the selection at -1 all three must be off.
            for (int i = 0; i < 3; ++i) EXPECT_EQ(menu.buttons[i].hover, i == c.selected[k]);
        }
    }
}

TEST_F(ButtonMenuTest, ActivateKeyReturnsTheSelectionSilently) {
    ButtonMenu menu = Loaded();
    // Nothing is selected yet, so there is no index to return.
    EXPECT_EQ(Send(menu, KeyDown(SDLK_RETURN)), -1);
    Send(menu, KeyDown(SDLK_DOWN));
    Send(menu, KeyDown(SDLK_DOWN));
    EXPECT_EQ(Send(menu, KeyDown(SDLK_RETURN)), 1);
    EXPECT_EQ(LastEffect(), "");
    // Only the press activates.
    EXPECT_EQ(Send(menu, events::Key(false, SDLK_RETURN)), -1);
}

TEST_F(ButtonMenuTest, PointerSelectsAndClickReturnsTheIndex) {
    ButtonMenu menu = Loaded();
    // y 125 falls in button 1, which covers 100 to 150.
    EXPECT_EQ(Send(menu, events::Motion(50, 125)), -1);
    EXPECT_EQ(menu.hoverIndex, 1);
    // Keyboard navigation starts from the hovered button.
    Send(menu, KeyDown(SDLK_DOWN));
    EXPECT_EQ(menu.hoverIndex, 2);
    EXPECT_FALSE(menu.buttons[1].hover);

    // The press alone reports nothing; the index comes with the release.
    EXPECT_EQ(Send(menu, Press(50, 25)), -1);
    EXPECT_EQ(Send(menu, Release(50, 25)), 0);
    EXPECT_EQ(LastEffect(), "click");
    // A right click is not reported.
    Send(menu, Press(50, 225, SDL_BUTTON_RIGHT));
    EXPECT_EQ(Send(menu, Release(50, 225, SDL_BUTTON_RIGHT)), -1);
}

TEST_F(ButtonMenuTest, OnlyTheExactTextTrueTurnsKeyboardOn) {
    for (const char* flag : {"True", "yes", ""}) {
        SCOPED_TRACE(flag);
        ButtonMenu menu = Loaded(flag);
        EXPECT_FALSE(menu.keyboard);
        // With the keyboard off, the arrow key must leave both the selection and the hover flags
        // alone.
        Send(menu, KeyDown(SDLK_DOWN));
        EXPECT_EQ(menu.hoverIndex, -1);
        EXPECT_FALSE(menu.buttons[0].hover);
    }
    // The layout lists its buttons from top to bottom, so the order here equals their indexes.
    EXPECT_EQ(Loaded().verticalOrder, (std::vector<uint16_t>{0, 1, 2}));
}

}  // namespace
