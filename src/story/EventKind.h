#pragma once

#include <SDL.h>

#include <cstdint>

#include "story/Event.h"

class EventManager;
class Person;
struct UpdateContext;

// How one kind of event behaves while it shows: what choosing it readies,
// what each frame does to it, how the player's input finishes it and how it
// is drawn. The kinds are rows of one table, so a new kind is a new row;
// what a row leaves out does nothing.
struct EventKind {
    static constexpr int32_t kLeft = -3;

    // Readies the story's widgets for the event just chosen.
    void (*start)(EventManager& story, const Event& event, const UpdateContext& context) =
        [](EventManager&, const Event&, const UpdateContext&) {};
    // One frame of the event on show; true when it has finished by itself.
    bool (*advance)(EventManager& story) = [](EventManager&) { return false; };
    // The player's input to the event on show: the choice that finishes it
    // (-1 for none), -2 while it goes on, or kLeft when the player walks
    // away without choosing.
    int32_t (*handle)(EventManager& story, const SDL_Event& input, const Event& event) =
        [](EventManager&, const SDL_Event&, const Event&) { return -2; };
    // Draws the event on show; `person` is the one its title names.
    void (*draw)(EventManager& story, const Event& event,
                 const Person& person) = [](EventManager&, const Event&, const Person&) {};

    // The row of `type`; a type without one shows nothing and never ends.
    static const EventKind& Of(EventType type);
};
