#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "story/DialogBox.h"
#include "story/Event.h"
#include "story/OpinionMeter.h"
#include "story/PersonalityPanel.h"
#include "story/ReplyChoice.h"
#include "story/Wordsmith.h"
#include "ui/Button.h"
#include "ui/ButtonMenu.h"
#include "ui/LabelList.h"

// How much each part of a reply weighs: against the talk's best and worst
// reply (r...) and against the person's likes and hates (l...).
struct ReplyValues {
    int32_t rBody = 7;
    int32_t rTone = 7;
    int32_t rOpinion = 7;
    int32_t lBody = 4;
    int32_t lTone = 4;
};

// What one input did to the conversation: whether the reply was sent, and
// its score when it was, or whether the player asked to leave.
struct TalkResult {
    bool submitted = false;
    int32_t score = 0;
    bool left = false;
};

// The screen on which the player composes a reply from a body posture, an
// opinion and a tone, chosen in three option menus behind three tabs. The
// reply is scored against the talk's best and worst replies and the
// person's likes and hates; the score moves the person's opinion and picks
// the answer.
class ConversationScreen {
public:
    // Which option menu is open.
    static constexpr int32_t kBody = 0, kOpinion = 1, kTone = 2, kNoMenu = 3;
    // The answer index when the layout gives no thresholds: no answer.
    static constexpr uint16_t kNoAnswer = 65535;

    // Reads the layout, then the composer's sentence file.
    void Load(const std::string& conversationPath, const std::string& sentencePath);
    // Takes the talk's replies, context and answers and the person's likes
    // and hates, and opens the body menu with nothing chosen.
    void Start(const TalkData& talk, const ReplyChoice& likes, const ReplyChoice& hates);
    TalkResult HandleEvent(const SDL_Event& event);
    // The answer for a score: the first threshold the score is below, else
    // the last one; kNoAnswer when there are none.
    uint16_t AnswerIndex(int32_t score) const;
    void Draw(const std::vector<std::string>& hints, const std::string& context);

    // The score of a reply: each part gains its weight when it is the best
    // reply's and loses it when it is the worst's (best wins when the two are
    // the same); body and tone also gain or lose their person weight when the
    // person likes or hates them.
    static int32_t Score(const ReplyChoice& reply, const ReplyChoice& best,
                         const ReplyChoice& worst, const ReplyChoice& likes,
                         const ReplyChoice& hates, const ReplyValues& values);
    // The reply chosen so far.
    ReplyChoice Choices() const { return {bodyChoice, opinionChoice, toneChoice}; }

    std::string background;
    std::string helpOverlay;
    Button helpButton;
    ButtonMenu tabs;
    ButtonMenu bodyMenu;
    ButtonMenu opinionMenu;
    ButtonMenu toneMenu;
    Button submitButton;
    std::array<std::string, 3> defaultTabImages;
    // What each tab says before its part is chosen.
    std::array<ButtonCaption, 3> defaultTabCaptions;
    // The screen's headings and panel titles, drawn over the panels as text
    // so that they show in the player's language.
    LabelList labels;
    // The help's notes, written over its picture while it is open.
    LabelList helpNotes;
    PersonalityPanel personality;
    OpinionMeter meter;
    DialogBox contextBox;
    ReplyValues values;
    std::vector<int32_t> thresholds;
    Wordsmith composer;

    int32_t step = kBody;
    int32_t bodyChoice = -1;
    int32_t opinionChoice = -1;
    int32_t toneChoice = -1;
    bool helpShown = false;

    ReplyChoice best;
    ReplyChoice worst;
    int16_t branch = -1;
    std::string context;
    std::vector<std::string> answers;
    ReplyChoice likes;
    ReplyChoice hates;

private:
    // The option menu of a part, or null for kNoMenu.
    ButtonMenu* Menu(int32_t part);
    // Tab `part` shows the pictures and the caption of its chosen option.
    void ShowChoiceOnTab(int32_t part, const Button& option);
    // The three parts are chosen and sent: back to an empty composer.
    TalkResult Submit();
    // An empty composer and the tabs in their own pictures.
    void ClearComposer();
    // Left and Right move between the tabs (and, past the last, to sending);
    // true when the event was such a key.
    bool SwitchTab(const SDL_Event& event);
    // The activate key sends a finished reply when no menu is open; only a
    // press this screen saw counts, so the key that opened the talk does not.
    bool activatePressed_ = false;
};
