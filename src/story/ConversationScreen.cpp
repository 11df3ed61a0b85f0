/*
 * Runs the talk in which a reply is put together from three parts and scored. Load comes before
 * Start, which takes one talk's data and clears the choices. HandleEvent then moves `step` through
 * the three menus, storing each pick in its choice, in the composer and on its tab, until all
 * three are set and a send returns the score. AnswerIndex turns such a score into an answer's
 * number, and Draw shows whichever menu `step` has open.
 */
#include "story/ConversationScreen.h"

#include <algorithm>
#include <cstring>

#include "engine/Complaint.h"
#include "engine/ImageCache.h"
#include "engine/InputEvent.h"
#include "engine/PadButtons.h"
#include "engine/XmlReaders.h"

namespace {

// +weight when the choice is the good one, -weight when it is the bad one;
// the good one wins when both are the same.
int32_t Term(int32_t choice, int32_t good, int32_t bad, int32_t weight) {
    if (choice == good) return weight;
    if (choice == bad) return -weight;
    return 0;
}

}  // namespace

void ConversationScreen::Load(const std::string& conversationPath,
                              const std::string& sentencePath) {
    // Thresholds are appended below, so without this a second load would double the list. It also
    // runs when the layout cannot be read, and AnswerIndex then gives kNoAnswer.
    thresholds.clear();
    XmlFile file;
    const XmlNode* root = file.Load(conversationPath) ? file.Root("conversation") : nullptr;
    if (root != nullptr) {
        LoadStr(background, "bg", root);
        LoadStr(helpOverlay, "help_overlay", root);
        helpButton.Load(root->first_node("help"));
        tabs.Load(root->first_node("top"));
        bodyMenu.Load(root->first_node("body"));
        opinionMenu.Load(root->first_node("opinion"));
        toneMenu.Load(root->first_node("tone"));
        submitButton.Load(root->first_node("submit"));
        labels.LoadEach(root, "label");
        helpNotes.LoadEach(root, "help_note");
        personality.Load(root->first_node("personality"));
        meter.Load(root->first_node("meter"));
        contextBox.Load(root->first_node("context"));
        if (const XmlNode* value = RequireChild(root, "value")) {
            LoadNum(values.rBody, "r_body", value);
            LoadNum(values.rTone, "r_tone", value);
            LoadNum(values.rOpinion, "r_opinion", value);
            LoadNum(values.lBody, "l_body", value);
            LoadNum(values.lTone, "l_tone", value);
        }
        if (const XmlNode* list = RequireChild(root, "threshold")) {
            for (const XmlNode* child = list->first_node(); child != nullptr;
                 child = child->next_sibling()) {
                if (child->type() != rapidxml::node_element) continue;
                int32_t val = 0;
                LoadNum(val, "val", child);
                // The element's name carries the sign: a "neg" with val 10 is stored as -10, one
                // with any other name as 10. File order is kept, and AnswerIndex needs it to be
                // ascending.
                thresholds.push_back(std::strcmp(child->name(), "neg") == 0 ? -val : val);
            }
        }
        if (tabs.buttons.size() < 3) {
            Complaint(conversationPath, "too-few-tabs")
                << conversationPath << ": \"top\" has " << tabs.buttons.size()
                << " tab buttons where body, opinion and tone need three";
        }
        // ClearComposer puts the first tab's pictures on every tab, so one set is enough, while
        // captions are kept per tab. Both must be copied here, before ShowChoiceOnTab overwrites
        // the tabs.
        if (!tabs.buttons.empty()) {
            const Button& first = tabs.buttons.front();
            defaultTabImages = {first.imgNormal, first.imgPressed, first.imgHover};
        }
        for (size_t i = 0; i < defaultTabCaptions.size(); ++i) {
            defaultTabCaptions[i] =
                i < tabs.buttons.size() ? tabs.buttons[i].caption : ButtonCaption{};
        }
        // Up and Down walk an open menu's options; Left and Right belong to
        // the tabs, so a keyboard player can go back and change a part.
        for (int32_t part = kBody; part <= kTone; ++part) Menu(part)->horizontalOrder.clear();
        const char* names[] = {"body", "opinion", "tone"};
        for (int32_t part = kBody; part <= kTone; ++part) {
            if (Menu(part)->buttons.empty()) {
                Complaint(conversationPath, "no-options")
                    << conversationPath << ": \"" << names[part]
                    << "\" has no options, so no reply can be finished";
            }
        }
    }
    // Outside the test on the root: the sentences are read even when the layout is not.
    composer.Load(sentencePath);
}

void ConversationScreen::Start(const TalkData& talk, const ReplyChoice& personLikes,
                               const ReplyChoice& personHates) {
    best = talk.best;
    worst = talk.worst;
    branch = talk.branch;
    context = talk.context;
    answers = talk.answers;
    likes = personLikes;
    hates = personHates;
    activatePressed_ = false;
    // Every talk starts from a clean choice: what the last one sent must
    // not be sent, and scored, again by a press of the activate key.
    step = kBody;
    bodyChoice = opinionChoice = toneChoice = -1;
    helpShown = false;
    ClearComposer();
    // SyncHover follows every change of `step` to a menu in this class; code that opens a menu in
    // a new way needs the call too.
    Menu(kBody)->SyncHover();
}

ButtonMenu* ConversationScreen::Menu(int32_t part) {
    switch (part) {
        case kBody:
            return &bodyMenu;
        case kOpinion:
            return &opinionMenu;
        case kTone:
            return &toneMenu;
        default:
            return nullptr;
    }
}

void ConversationScreen::ShowChoiceOnTab(int32_t part, const Button& option) {
    // A layout short of tabs was reported at load; the choice still counts.
    if (static_cast<size_t>(part) >= tabs.buttons.size()) return;
    Button& tab = tabs.buttons[part];
    tab.imgNormal = option.imgNormal;
    tab.imgPressed = option.imgPressed;
    tab.imgHover = option.imgHover;
    // The option's caption sits on the tab where it sat on the option.
    tab.caption = option.caption;
    // Captions use the same coordinates as their buttons, so the offset is carried over: an option
    // at x 100 with its caption at 110, shown on a tab at 20, puts the caption at 110 + 20 - 100 =
    // 30.
    tab.caption.x = static_cast<int16_t>(option.caption.x + tab.x - option.x);
    tab.caption.y = static_cast<int16_t>(option.caption.y + tab.y - option.y);
}

int32_t ConversationScreen::Score(const ReplyChoice& reply, const ReplyChoice& best,
                                  const ReplyChoice& worst, const ReplyChoice& likes,
                                  const ReplyChoice& hates, const ReplyValues& values) {
    // With the default weights, a best but hated body gives 7 - 4, a worst but liked tone -7 + 4
    // and the best opinion 7, in all 7. Those weights keep the total between -29 and 29.
    return Term(reply.body, best.body, worst.body, values.rBody) +
           Term(reply.body, likes.body, hates.body, values.lBody) +
           Term(reply.tone, best.tone, worst.tone, values.rTone) +
           Term(reply.tone, likes.tone, hates.tone, values.lTone) +
           Term(reply.opinion, best.opinion, worst.opinion, values.rOpinion);
}

uint16_t ConversationScreen::AnswerIndex(int32_t score) const {
    if (thresholds.empty()) return kNoAnswer;
    // With -10, 0 and 10, a score of -10 is not below the first and gives 1, while 4 and 25 both
    // give 2. The last threshold's own value never changes the result, as both ways out give its
    // index.
    for (size_t i = 0; i < thresholds.size(); ++i) {
        if (score < thresholds[i]) return static_cast<uint16_t>(i);
    }
    return static_cast<uint16_t>(thresholds.size() - 1);
}

// Only the composer and the look of the tabs are reset: the choices and `step` stay until Start
// clears them.
void ConversationScreen::ClearComposer() {
    composer.Clear();
    for (size_t i = 0; i < tabs.buttons.size(); ++i) {
        Button& tab = tabs.buttons[i];
        if (i < defaultTabCaptions.size()) tab.caption = defaultTabCaptions[i];
        tab.imgNormal = defaultTabImages[0];
        tab.imgPressed = defaultTabImages[1];
        tab.imgHover = defaultTabImages[2];
    }
}

TalkResult ConversationScreen::Submit() {
    const int32_t score = Score(Choices(), best, worst, likes, hates, values);
    ClearComposer();
    return {true, score};
}

bool ConversationScreen::SwitchTab(const SDL_Event& event) {
    const InputEvent in = InputEvent::Of(event);
    int32_t tab = step;
    if (in.Pressed(InputAction::kMenuLeft)) {
        tab = std::max(kBody, step - 1);
    } else if (in.Pressed(InputAction::kMenuRight)) {
        // Past the last tab is the place where the activate key sends.
        tab = std::min(kNoMenu, step + 1);
    } else {
        return false;
    }
    // At either end nothing moves, but the key still counts as handled and does not reach the
    // menus.
    if (tab != step) {
        step = tab;
        if (ButtonMenu* menu = Menu(step); menu != nullptr) menu->SyncHover();
    }
    return true;
}

TalkResult ConversationScreen::HandleEvent(const SDL_Event& event) {
    // A pad has no pointer for the "?": its Y opens the help and closes it,
    // as B does. Y kicks in a fight, which a talk never has.
    const InputEvent pressed = InputEvent::Of(event);
    const bool padHelp = pressed.device == InputDevice::kPad && pressed.AnyPress() &&
                         pressed.padButton == PadButtons::kY;
    if (helpShown) {
        // Help covers the screen; only its button (or Escape) takes it away.
        const bool escape = pressed.Pressed(InputAction::kBack);
        if (helpButton.HandleEvent(event) == Button::kLeftClick || escape || padHelp) {
            helpShown = false;
        }
        return {};
    }
    if (padHelp) {
        helpShown = true;
        return {};
    }
    // Back leaves the talk; whether the story lets the player go is its say.
    if (pressed.Pressed(InputAction::kBack)) return {.left = true};
    if (SwitchTab(event)) return {};
    const int32_t tab = tabs.HandleEvent(event);
    // Tab numbers double as part numbers, so the layout must list the tabs as body, opinion, tone.
    // A further tab opens nothing.
    if (tab >= kBody && tab <= kTone && tab != step) {
        step = tab;
        Menu(step)->SyncHover();
    }
    const bool complete = bodyChoice != -1 && opinionChoice != -1 && toneChoice != -1;
    // The button is asked first so that it sees each event that gets this far, finished reply or
    // not.
    if (submitButton.HandleEvent(event) == Button::kLeftClick && complete) return Submit();
    // Tested before the open menu gets the event. If the activate key picks the tone below, `step`
    // becomes kNoMenu within that same event, and with the order swapped the pick could also count
    // as the press that sends.
    if (const InputEvent in = InputEvent::Of(event);
        step == kNoMenu && in.Is(InputAction::kActivate)) {
        if (in.kind == InputEvent::kPress) {
            activatePressed_ = true;
        } else if (activatePressed_) {
            activatePressed_ = false;
            if (complete) return Submit();
        }
    }
    if (ButtonMenu* menu = Menu(step); menu != nullptr) {
        const int32_t picked = menu->HandleEvent(event);
        if (picked != -1) {
            const Button& option = menu->buttons[picked];
            ShowChoiceOnTab(step, option);
            switch (step) {
                case kBody:
                    bodyChoice = picked;
                    // The composer's body index runs one above the menu's: option 0 is stored as
                    // 1. Opinion and tone keep the menu's own number.
                    composer.bodyIndex = static_cast<uint16_t>(picked + 1);
                    break;
                case kOpinion:
                    opinionChoice = picked;
                    composer.content.index = static_cast<uint16_t>(picked);
                    break;
                default:
                    toneChoice = picked;
                    composer.tone.index = static_cast<uint16_t>(picked);
                    break;
            }
            composer.Rebuild();
            // A pick opens the next part, even one already chosen: changing the body of a finished
            // reply goes on to the opinion, with the other choices kept and the reply still ready
            // to send. After the tone, 2 + 1 gives kNoMenu.
            ++step;
            if (ButtonMenu* next = Menu(step); next != nullptr) next->SyncHover();
        }
    }
    if (helpButton.HandleEvent(event) == Button::kLeftClick) helpShown = true;
    return {};
}

void ConversationScreen::Draw(const std::vector<std::string>& hints,
                              const std::string& contextText) {
    // The order is the layering: the open menu covers the labels, the help picture covers both,
    // and the help button comes last so that it stays in sight over the picture it closes.
    tabs.Draw();
    submitButton.Draw();
    composer.Draw();
    personality.Draw(hints);
    meter.Draw();
    // Read while the reply is composed: no page to turn.
    contextBox.Draw(false, contextText, 0);
    labels.Draw();
    if (const ButtonMenu* menu = Menu(step); menu != nullptr) menu->Draw();
    if (helpShown) {
        gImageCache.GetImage(helpOverlay).Draw(0, 0);
        helpNotes.Draw();
    }
    helpButton.Draw();
}
