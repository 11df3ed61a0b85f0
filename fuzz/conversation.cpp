// The conversation layout and the sentence file (the input read as both),
// then a talk composed, submitted and scored.
#include "engine/TextCache.h"
#include "story/ConversationScreen.h"
#include "support/Drive.h"
#include "support/FuzzCase.h"

// Takes one screen through loading, starting, key presses and scoring. No step checks the result
// of an earlier one, so input that loads badly still reaches the later steps.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzCase input(data, size, "conversation.xml");
    gTextCache.LoadFonts("res/fonts/fonts.xml");
    ConversationScreen screen;
    screen.Load(input.Path(), input.Path());
    TalkData talk;
    talk.best = {0, 2, 1};
    talk.worst = {2, 0, 2};
    talk.context = "The toll is settled. He has time for a word.";
    talk.answers = {"Keep off my bridge.", "Hmph.", "You'll do."};
    screen.Start(talk, ReplyChoice{1, 1, 1}, ReplyChoice{2, 2, 2});
    screen.Draw({"He likes plain talk"}, talk.context);
    // Return comes twice, after different moves, and each key is followed by a draw.
    for (SDLKey key : {SDLK_RIGHT, SDLK_DOWN, SDLK_RETURN, SDLK_TAB, SDLK_UP, SDLK_RETURN}) {
        for (const SDL_Event& e : drive::Presses({key})) screen.HandleEvent(e);
        screen.Draw({}, talk.context);
    }
    // Covers both signs, zero and its neighbour -1.
    for (int32_t score : {-100, -1, 0, 5, 100}) screen.AnswerIndex(score);
    return 0;
}
