/*
 * Reads the layout of the game-over view, picks one of its quotes by chance and draws the result.
 * Load fills the quotes, PickQuote then sets quoteIndex, and Quote and Draw both read that index,
 * so the same quote stays up from frame to frame until the next pick or load. Events go straight
 * to the menu, whose answer is handed back unchanged.
 */
#include "screens/GameOverScreen.h"

#include <cstdlib>

#include "engine/ImageCache.h"
#include "engine/TextCache.h"
#include "engine/Translation.h"
#include "engine/XmlReaders.h"

void GameOverScreen::Load(const XmlNode* node) {
    if (!NodeValid(node)) return;
    if (const XmlNode* bg = RequireChild(node, "bg")) {
        LoadStr(background, "img", bg);
        headings.LoadEach(bg, "heading");
        LoadNum(backgroundX, "x", bg);
        LoadNum(backgroundY, "y", bg);
    }
    // Emptied even when the layout has no title, so quotes from an earlier load do not linger and
    // the index starts at the first new one.
    quotes.clear();
    quoteIndex = 0;
    if (const XmlNode* title = RequireChild(node, "title")) {
        LoadNum(quoteX, "x", title);
        LoadNum(quoteY, "y", title);
        LoadNum(quoteFont, "font", title);
        LoadColor(quoteColor, title);
        quoteAlign = 1;
        LoadNum(quoteAlign, "align", title);
        for (const XmlNode* quote = title->first_node("quote"); quote != nullptr;
             quote = quote->next_sibling("quote")) {
            std::string text;
            if (LoadStr(text, "text", quote)) quotes.push_back(text);
        }
    }
    menu.Load(node->first_node("menu"));
}

void GameOverScreen::PickQuote(const std::function<int()>& random) {
    if (quotes.empty()) {
        quoteIndex = 0;
        return;
    }
    // A source that strays below zero still lands on a quote.
    const int64_t draw = random();
    const int64_t count = static_cast<int64_t>(quotes.size());
    // With 3 quotes a draw of 7 gives 1, and a draw of -1 gives (-1 + 3) % 3 = 2.
    quoteIndex = static_cast<uint16_t>(((draw % count) + count) % count);
}

std::string GameOverScreen::Quote() const {
    return quoteIndex < quotes.size() ? quotes[quoteIndex] : std::string();
}

int32_t GameOverScreen::HandleEvent(const SDL_Event& event) { return menu.HandleEvent(event); }

void GameOverScreen::Draw() const {
    if (!background.empty()) gImageCache.GetImage(background).Draw(backgroundX, backgroundY);
    headings.Draw();
    if (quoteIndex < quotes.size()) {
        gTextCache.DrawText(quoteX, quoteY, quoteColor, quoteFont, quoteAlign,
                            Tr(quotes[quoteIndex]));
    }
    menu.Draw();
}
