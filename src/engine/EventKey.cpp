/*
 * Checks the event's type before touching the union's key member.
 */
#include "engine/EventKey.h"

int32_t EventKey(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return 0;
    return event.key.keysym.sym;
}
