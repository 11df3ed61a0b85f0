#include "ui/TextInput.h"

#include "engine/TextCache.h"
#include "engine/XmlReaders.h"

namespace {

// Names and numbers only: spaces, full stops, digits and plain letters.
bool Typeable(Uint16 c) {
    return c == ' ' || c == '.' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
           (c >= 'a' && c <= 'z');
}

}  // namespace

void TextInput::Load(const XmlNode* node) {
    if (!NodeValid(node)) return;
    LoadNum(x, "x", node);
    LoadNum(y, "y", node);
    LoadStr(text, "text", node);
    LoadNum(maxLength, "size", node);
    LoadNum(font, "font", node);
    LoadColor(color, node);
    caption.Load(node->first_node("caption"));
}

void TextInput::Draw() const {
    caption.Draw();
    gTextCache.DrawText(x, y, color, font, 0, text + "_");
}

bool TextInput::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN) {
        const Uint16 c = event.key.keysym.unicode;
        if (text.size() <= maxLength && Typeable(c)) text.push_back(static_cast<char>(c));
        if (event.key.keysym.sym == SDLK_BACKSPACE && !text.empty()) text.pop_back();
    }
    if (event.type != SDL_KEYUP || text.empty()) return false;
    // Return alone confirms: an activate key bound to a letter is typed.
    return event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER;
}
