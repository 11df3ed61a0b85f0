// An event file (or an event list naming event files) in the default story:
// each person addressed in turn at each place, every event shown is
// answered, and its effects run. Then it is the story of a whole game.
#include <vector>

#include "story/EventManager.h"
#include "support/Drive.h"
#include "support/FuzzCase.h"
#include "support/PlayThrough.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzCase input(data, size, "events.xml");
    std::string list = input.Path();
    if (input.Text().find("<event_list") == std::string::npos) {
        list = input.Write("list.xml", "<event_list><file name=\"fuzzed\" path=\"" + input.Path() +
                                           "\"/></event_list>");
    }
    EventManager story;
    story.Load(list, "res/layout/dialog.xml", "res/people/people.xml",
               "res/layout/conversation.xml", "res/events/sentences.xml");
    std::vector<std::string> names{""};
    for (const People::Entry& entry : story.GetPeople()) {
        if (names.size() < 8) names.push_back(entry.key);
    }
    std::vector<GameCommand> commands;
    for (const char* place : {"bridge", "market"}) {
        for (const std::string& name : names) {
            UpdateContext context{name, place, nullptr, nullptr, commands, 0, nullptr};
            story.Update(context);
            // Answer whatever shows: the second choice, then confirm.
            for (int step = 0; step < 6 && story.IsBusy(); ++step) {
                for (const SDL_Event& e : drive::Presses({SDLK_DOWN, SDLK_RETURN})) {
                    story.HandleEvent(e, nullptr, commands);
                }
                story.Draw();
                story.Update(context);
            }
            commands.clear();
        }
    }
    // Then the story of a whole game played through the real loop.
    PlayThrough(CopyReplacing("res/default.xml", "res/events/events.xml", list, "index.xml"));
    return 0;
}
