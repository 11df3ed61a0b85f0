#include "ui/TextInput.h"

#include "engine/Clock.h"
#include "engine/InputEvent.h"
#include "engine/TextCache.h"
#include "engine/Utf8.h"
#include "engine/XmlReaders.h"

namespace {

// Names and numbers: spaces, full stops, digits and the letters of any
// language. Marks that mean something in a file name (/ \ : * ...) and
// control characters never go in: a save is a file of this name.
bool Typeable(Uint16 c) {
    if (c == ' ' || c == '.' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
        (c >= 'a' && c <= 'z')) {
        return true;
    }
    // Latin-1's letters start at À; × and ÷ are not letters. General
    // punctuation (dashes, quotes), surrogate halves and the specials at
    // the end of the plane stay out.
    if (c < 0xC0 || c == 0xD7 || c == 0xF7) return false;
    if (c >= 0x2000 && c <= 0x206F) return false;
    if (c >= 0xD800 && c <= 0xDFFF) return false;
    return c < 0xFFF0;
}

bool Repeats(SDLKey key) {
    return key == SDLK_BACKSPACE || key == SDLK_DELETE || key == SDLK_LEFT || key == SDLK_RIGHT;
}

// A box not updated for this long lost focus: the key it held is not held
// for it any more.
constexpr uint32_t kFocusGap = 250;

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
    cursor = std::string::npos;
}

void TextInput::SetText(const std::string& value) {
    text = value;
    cursor = std::string::npos;
}

void TextInput::Draw() const {
    caption.Draw();
    const size_t at = Cursor();
    if (at == text.size()) {
        gTextCache.DrawText(x, y, color, font, 0, text + "_");
        return;
    }
    gTextCache.DrawText(x, y, color, font, 0, text);
    const int32_t before = gTextCache.TextWidth(font, text.substr(0, at));
    gTextCache.DrawText(static_cast<int16_t>(x + before), y, color, font, 0, "_");
}

void TextInput::Edit(SDLKey key) {
    size_t at = Cursor();
    switch (key) {
        case SDLK_BACKSPACE:
            if (at > 0) {
                const size_t start = PreviousUtf8(text, at);
                text.erase(start, at - start);
                at = start;
            }
            break;
        case SDLK_DELETE:
            if (at < text.size()) text.erase(at, DecodeUtf8(text, at).size);
            break;
        case SDLK_LEFT:
            at = PreviousUtf8(text, at);
            break;
        case SDLK_RIGHT:
            if (at < text.size()) at += DecodeUtf8(text, at).size;
            break;
        case SDLK_HOME:
            at = 0;
            break;
        case SDLK_END:
            at = text.size();
            break;
        default:
            break;
    }
    cursor = at;
}

bool TextInput::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN) {
        const SDLKey key = event.key.keysym.sym;
        const Uint16 c = event.key.keysym.unicode;
        if (Repeats(key) || key == SDLK_HOME || key == SDLK_END) {
            Edit(key);
            held_ = Repeats(key) ? key : SDLK_UNKNOWN;
            lastUpdate_ = Clock::Now();
            nextRepeat_ = lastUpdate_ + kRepeatDelay;
        } else if (Typeable(c)) {
            held_ = SDLK_UNKNOWN;
            if (Utf8Length(text) <= maxLength) {
                std::string typed;
                AppendUtf8(typed, c);
                const size_t at = Cursor();
                text.insert(at, typed);
                cursor = at + typed.size();
            }
        }
    }
    const InputEvent in = InputEvent::Of(event);
    if (in.kind != InputEvent::kRelease) return false;
    if (in.IsKey() && in.key == held_) held_ = SDLK_UNKNOWN;
    if (text.empty() && in.device == InputDevice::kPad && in.Has(InputAction::kConfirm)) {
        SetText(offered);
    }
    if (text.empty()) return false;
    // Confirm alone (Return, or A on a pad) confirms: an activate key bound
    // to a letter is typed.
    return in.Released(InputAction::kConfirm);
}

void TextInput::Update() {
    const uint32_t now = Clock::Now();
    if (now - lastUpdate_ > kFocusGap) held_ = SDLK_UNKNOWN;
    lastUpdate_ = now;
    if (held_ == SDLK_UNKNOWN) return;
    // Each repeat that fell due since the last frame, as a held key types
    // at its own pace whatever the frame rate.
    while (static_cast<int32_t>(now - nextRepeat_) >= 0) {
        Edit(held_);
        nextRepeat_ += kRepeatInterval;
    }
}
