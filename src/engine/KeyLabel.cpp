/*
 * Turns an SDL key code into the text shown to the player. Codes outside SDL's range get one
 * common label, keys named by a word go through the translation, and the rest take SDL's own name.
 */
#include "engine/KeyLabel.h"

#include <SDL.h>

#include "engine/Translation.h"

// A key whose name is a word needs its own case here; without one it reaches the default and shows
// SDL's English name in every language.
std::string KeyLabel(int32_t key) {
    // A hand-edited controls file can hold any number; SDL's name table only
    // covers the real key codes.
    if (key <= 0 || key >= SDLK_LAST) return Tr("unknown key");
    // The English word in each case is also what its translation is found by, so rewording one
    // means changing the catalogues with it.
    switch (key) {
        case SDLK_BACKSPACE:
            return TrC("key", "backspace");
        case SDLK_TAB:
            return TrC("key", "tab");
        case SDLK_CLEAR:
            return TrC("key", "clear");
        case SDLK_RETURN:
            return TrC("key", "return");
        case SDLK_PAUSE:
            return TrC("key", "pause");
        case SDLK_ESCAPE:
            return TrC("key", "escape");
        case SDLK_SPACE:
            return TrC("key", "space");
        case SDLK_DELETE:
            return TrC("key", "delete");
        // The keypad's key is "enter" and the main one "return", so the two default keys of
        // Activate can be told apart.
        case SDLK_KP_ENTER:
            return TrC("key", "enter");
        // This is the keypad's key; the main equals key reaches the default and shows as its sign.
        case SDLK_KP_EQUALS:
            return TrC("key", "equals");
        case SDLK_UP:
            return TrC("key", "up");
        case SDLK_DOWN:
            return TrC("key", "down");
        case SDLK_RIGHT:
            return TrC("key", "right");
        case SDLK_LEFT:
            return TrC("key", "left");
        case SDLK_INSERT:
            return TrC("key", "insert");
        case SDLK_HOME:
            return TrC("key", "home");
        case SDLK_END:
            return TrC("key", "end");
        case SDLK_PAGEUP:
            return TrC("key", "page up");
        case SDLK_PAGEDOWN:
            return TrC("key", "page down");
        case SDLK_NUMLOCK:
            return TrC("key", "numlock");
        case SDLK_CAPSLOCK:
            return TrC("key", "caps lock");
        case SDLK_SCROLLOCK:
            return TrC("key", "scroll lock");
        // SDL has separate codes for the left and right modifiers and they can be bound
        // separately, so the label must name the side.
        case SDLK_RSHIFT:
            return TrC("key", "right shift");
        case SDLK_LSHIFT:
            return TrC("key", "left shift");
        case SDLK_RCTRL:
            return TrC("key", "right ctrl");
        case SDLK_LCTRL:
            return TrC("key", "left ctrl");
        case SDLK_RALT:
            return TrC("key", "right alt");
        case SDLK_LALT:
            return TrC("key", "left alt");
        case SDLK_RMETA:
            return TrC("key", "right meta");
        case SDLK_LMETA:
            return TrC("key", "left meta");
        case SDLK_LSUPER:
            return TrC("key", "left super");
        case SDLK_RSUPER:
            return TrC("key", "right super");
        // SDL's name for the Alt Gr key; it has nothing to do with the Mode action.
        case SDLK_MODE:
            return TrC("key", "alt gr");
        case SDLK_COMPOSE:
            return TrC("key", "compose");
        case SDLK_HELP:
            return TrC("key", "help");
        case SDLK_PRINT:
            return TrC("key", "print screen");
        case SDLK_SYSREQ:
            return TrC("key", "sys req");
        case SDLK_BREAK:
            return TrC("key", "break");
        case SDLK_MENU:
            return TrC("key", "menu");
        case SDLK_POWER:
            return TrC("key", "power");
        case SDLK_EURO:
            return TrC("key", "euro");
        case SDLK_UNDO:
            return TrC("key", "undo");
        // Only codes from 1 to SDLK_LAST - 1 get here, so the cast is within SDL's table. SDLK_w
        // gives "w" and SDLK_F6 gives "f6".
        default:
            // Letters, digits, signs, the keypad's "[1]" and the function
            // keys read the same in every language.
            return SDL_GetKeyName(static_cast<SDLKey>(key));
    }
}
