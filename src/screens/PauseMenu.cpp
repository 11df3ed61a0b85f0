/*
 * Routes every event over the paused game to the handler of the screen in force and answers with a
 * code the game acts on, `kStay` when there is nothing to do. The save box takes its name from two
 * sources, the keyboard and the letter grid, which share `saveName` and `readyShown_`; two lists
 * of pressed keys decide whose release means what. `kSave` and `kQuit` are only requests: the game
 * may answer them by putting a question, and a yes then comes back through `HandleQuestion` as the
 * stronger code. `Load` must run first, since the save box falls back on the text kept there.
 */
#include "screens/PauseMenu.h"

#include <algorithm>

#include "core/PlayTime.h"
#include "engine/ImageCache.h"
#include "engine/InputEvent.h"
#include "engine/Placeholders.h"
#include "engine/TextCache.h"
#include "engine/Translation.h"
#include "engine/Utf8.h"
#include "engine/XmlReaders.h"
#include "screens/HelpSlides.h"
#include "screens/OptionsScreen.h"

namespace {

// The menu's buttons, by their order in the layout.
constexpr int32_t kSaveButton = 0, kLoadButton = 1, kOptionsButton = 2, kHelpButton = 3,
                  kQuitButton = 4, kResumeButton = 5;

// Tests the back action rather than the Escape key itself, so whatever `InputEvent` maps to
// `kBack` leaves a screen here.
bool EscapeDown(const SDL_Event& event) {
    return InputEvent::Of(event).Pressed(InputAction::kBack);
}

// What a key press means to the save box's letters: the arrows move the
// light, Return (Activate) chooses. All the box reads of keys for the
// letters is here, so another source of moves can stand in for it.
enum class BoxMove { kNone, kUp, kDown, kLeft, kRight, kChoose };
// Pad presses are settled first and end here even when they mean no move, so they never reach the
// keyboard's table below. Of several actions on one press the first in this order wins, so a
// direction goes before confirm.
BoxMove BoxMoveOf(const SDL_Event& event) {
    // A pad has no letters to type: its directions and A work the grid.
    if (const InputEvent in = InputEvent::Of(event);
        in.device == InputDevice::kPad && in.AnyPress()) {
        if (in.Has(InputAction::kMenuUp)) return BoxMove::kUp;
        if (in.Has(InputAction::kMenuDown)) return BoxMove::kDown;
        if (in.Has(InputAction::kMenuLeft)) return BoxMove::kLeft;
        if (in.Has(InputAction::kMenuRight)) return BoxMove::kRight;
        if (in.Has(InputAction::kConfirm)) return BoxMove::kChoose;
        return BoxMove::kNone;
    }
    if (event.type != SDL_KEYDOWN) return BoxMove::kNone;
    switch (event.key.keysym.sym) {
        case SDLK_UP:
            return BoxMove::kUp;
        case SDLK_DOWN:
            return BoxMove::kDown;
        case SDLK_LEFT:
            return BoxMove::kLeft;
        case SDLK_RIGHT:
            return BoxMove::kRight;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return BoxMove::kChoose;
        default:
            return BoxMove::kNone;
    }
}

// Keys that change the text in place (rather than add to it).
bool EditsText(SDLKey key) {
    return key == SDLK_BACKSPACE || key == SDLK_DELETE || key == SDLK_LEFT || key == SDLK_RIGHT ||
           key == SDLK_HOME || key == SDLK_END;
}

// An image whose element the layout leaves out has no name, and is skipped.
void DrawImage(const ImageElement& image) {
    if (!image.img.empty()) image.Draw();
}

}  // namespace

void PauseMenu::Load(const XmlNode* node) {
    if (!NodeValid(node)) return;
    menu.Load(node->first_node("menu"));
    backButton.Load(node->first_node("back"));
    const XmlNode* save = node->first_node("save");
    saveName.Load(save);
    // Kept at once, before the box is ever used: `OpenSaveBox` overwrites the text each time, and
    // this copy is what it returns to when no ready name was given.
    layoutName_ = saveName.GetText();
    if (save != nullptr) {
        saveBackground.Load(save->first_node("bg"));
        saveHeadings.LoadEach(save->first_node("bg"), "heading");
        letters.Load(save->first_node("letters"));
    }
    const XmlNode* question = node->first_node("question");
    // Emptied first, so that loading a layout without a question leaves no earlier background
    // behind for `DrawImage` to show.
    questionBackground = ImageElement{};
    if (question != nullptr) {
        questionBackground.Load(question->first_node("bg"));
        questionText.Load(question->first_node("text"));
        questionMenu.Load(question->first_node("menu"));
    }
    background.Load(node->first_node("bg"));
    headings.LoadEach(node->first_node("bg"), "heading");
    saveFailedNotice.Load(node->first_node("failed"));
    playedText.Load(node->first_node("played"));
}

// Drops the failure notice of an earlier pause. `ShowSaveFailed` therefore has to come after this
// call, or its notice is lost.
void PauseMenu::Open() {
    saveFailed = false;
    menu.SyncHover();
}

// The options and help screens only say whether the player left them, so they give the game
// nothing but `kStay`. A screen number that is none of the known ones falls back to the menu
// instead of leaving the player stuck.
int32_t PauseMenu::HandleEvent(const SDL_Event& event) {
    switch (screen) {
        case kMenu:
            return HandleMenu(event);
        case kSaveName:
            return HandleSaveName(event);
        case kOptions:
            if (gOptionsScreen.HandleEvent(event, backButton)) screen = kMenu;
            return kStay;
        case kHelp:
            if (gHelpSlides.HandleEvent(event, backButton)) screen = kMenu;
            return kStay;
        case kQuestion:
            return HandleQuestion(event);
        default:
            screen = kMenu;
            return kStay;
    }
}

int32_t PauseMenu::HandleMenu(const SDL_Event& event) {
    const int32_t picked = menu.HandleEvent(event);
    // Any pick, even one that only opens another screen, counts as having seen the notice; an
    // event that picks nothing leaves it up.
    if (picked != -1) saveFailed = false;
    switch (picked) {
        case kSaveButton:
            OpenSaveBox();
            break;
        case kLoadButton:
            return kBrowseSaves;
        case kOptionsButton:
            screen = kOptions;
            break;
        case kHelpButton:
            screen = kHelp;
            break;
        case kQuitButton:
            return kQuit;
        case kResumeButton:
            return kResume;
        default:
            break;
    }
    return EscapeDown(event) ? kResume : kStay;
}

void PauseMenu::OpenSaveBox() {
    screen = kSaveName;
    // With both lists empty, the key that opened the box is unknown to it, so its release cannot
    // confirm the name. Clearing also drops keys left over from the last time the box was open.
    keysDownInBox_.clear();
    gridKeys_.clear();
    letters.Reset();
    // A new ready name each time: never the last one with typing added.
    saveName.SetText(readyName_.empty() ? layoutName_ : readyName_);
    // With neither a ready name nor a layout text the box is simply empty, and there is nothing to
    // replace whole.
    readyShown_ = !saveName.GetText().empty();
}

// The grid writes the letter into `letter` and tells by its result what was chosen. Letters and
// deletions follow the same ready-name rule as typing: the first change takes the whole name,
// later ones work at its end.
bool PauseMenu::ChooseLetter() {
    std::string letter;
    switch (letters.Choose(letter)) {
        case LetterGrid::Choice::kLetter:
            if (readyShown_) saveName.SetText("");
            readyShown_ = false;
            if (Utf8Length(saveName.text) <= saveName.maxLength) {
                saveName.SetText(saveName.GetText() + letter);
            }
            return false;
        case LetterGrid::Choice::kDelete: {
            std::string text = readyShown_ ? std::string() : saveName.GetText();
            // Erases the last character whole, however many bytes it has: "Zoë" is four bytes, so
            // the cut falls at byte 2 and leaves "Zo". Cutting a single byte would leave broken
            // UTF-8. An empty text has no character to step back over.
            if (!text.empty()) text.erase(PreviousUtf8(text, text.size()));
            saveName.SetText(text);
            readyShown_ = false;
            return false;
        }
        case LetterGrid::Choice::kDone:
            // Done on an empty name is refused and the box stays open.
            return !saveName.GetText().empty();
        case LetterGrid::Choice::kNone:
            return false;
    }
    return false;
}

// `yes` is kept for two uses in `HandleQuestion`: it is the code returned on a yes, and on a no it
// tells which screen to go back to. The button lights are cleared before being set anew because
// both questions share one pair of buttons.
void PauseMenu::Ask(const std::string& text, int32_t yes) {
    questionText.text = text;
    questionText.translate = false;  // put in the player's language already
    answerYes_ = yes;
    screen = kQuestion;
    questionMenu.ClearHover();
    questionMenu.SyncHover();
}

void PauseMenu::AskBeforeSaving(const std::string& name) {
    // The name goes in after the translation, so the sentence looked up is the same for every
    // save.
    Ask(Fill(Tr("A save called \"{name}\" is there already. Save over it?"), {{"name", name}}),
        kSaveOver);
}

void PauseMenu::AskBeforeQuitting() {
    Ask(Tr("Quit to the main menu? What you played since your last save will be lost."),
        kQuitUnsaved);
}

// Button 0 is yes and button 1 is no; Escape counts as no. A no is settled here and the game only
// sees `kStay`, so whatever it asked about is not done.
int32_t PauseMenu::HandleQuestion(const SDL_Event& event) {
    const int32_t picked = questionMenu.HandleEvent(event);
    if (picked == 0) {
        screen = kMenu;
        menu.SyncHover();
        return answerYes_;
    }
    if (picked == 1 || EscapeDown(event)) {
        // No: back to where the question came from, the name still typed.
        if (answerYes_ == kSaveOver) {
            // Set directly rather than through `OpenSaveBox`, which would put the ready name back
            // over the typed one. The key lists are still cleared, so the release of the key that
            // said no cannot confirm the name.
            screen = kSaveName;
            keysDownInBox_.clear();
            gridKeys_.clear();
        } else {
            screen = kMenu;
            menu.SyncHover();
        }
    }
    return kStay;
}

// The order of the steps matters: releases owed to the grid, then moves on the grid, then the
// ready name's replacement, and only then the text box itself. An event taken by an earlier step
// returns before the text box can also act on it.
int32_t PauseMenu::HandleSaveName(const SDL_Event& event) {
    const InputEvent in = InputEvent::Of(event);
    const int32_t key = in.Control();
    // The letters on screen: the arrows light them (left and right edit the
    // text instead until a letter is lit), Return picks the lit one. The
    // release of a key they took is theirs too.
    if (in.kind == InputEvent::kRelease) {
        const auto taken = std::find(gridKeys_.begin(), gridKeys_.end(), key);
        if (taken != gridKeys_.end()) {
            gridKeys_.erase(taken);
            return kStay;
        }
    }
    const BoxMove move = BoxMoveOf(event);
    const bool horizontal = move == BoxMove::kLeft || move == BoxMove::kRight;
    // Up and down wake the grid by themselves. Left, right and Return belong to the text box until
    // a letter is lit, so a typed name can still be edited and confirmed.
    if (letters.Loaded() && move != BoxMove::kNone &&
        (letters.Lit() || move == BoxMove::kUp || move == BoxMove::kDown)) {
        // Noted before acting, so that the release is swallowed above and does not confirm the
        // name after a letter was picked with Return.
        gridKeys_.push_back(key);
        if (move == BoxMove::kChoose) {
            if (ChooseLetter()) {
                screen = kMenu;
                menu.SyncHover();
                return kSave;
            }
            return kStay;
        }
        // Exactly one of the two steps is non-zero: right gives (1, 0), up gives (0, -1).
        letters.Move(horizontal ? (move == BoxMove::kRight ? 1 : -1) : 0,
                     horizontal ? 0 : (move == BoxMove::kDown ? 1 : -1));
        return kStay;
    }
    if (event.type == SDL_KEYDOWN && readyShown_) {
        // The ready name goes whole at the first letter or deletion, and
        // stays to be edited when the cursor is moved into it.
        const SDLKey sym = event.key.keysym.sym;
        if (sym == SDLK_BACKSPACE || sym == SDLK_DELETE) {
            saveName.SetText("");
            readyShown_ = false;
            // This path returns before the general recording of presses below, so the key is noted
            // here.
            keysDownInBox_.push_back(key);
            return kStay;
        }
        // Backspace and Delete have returned already, so only the cursor keys get here: the ready
        // name becomes ordinary text, kept for editing.
        if (EditsText(sym)) {
            readyShown_ = false;
        } else if (event.key.keysym.unicode != 0 && sym != SDLK_RETURN && sym != SDLK_KP_ENTER &&
                   sym != SDLK_ESCAPE) {
            // Emptied before `saveName` sees the event further down, so the typed character lands
            // in an empty box. Return and Escape carry a character code as well but must not wipe
            // the name, hence their exclusion above.
            saveName.SetText("");
            readyShown_ = false;
        }
    }
    if (in.kind == InputEvent::kPress) {
        keysDownInBox_.push_back(key);
        // Typing on a keyboard puts the letters' light out.
        if (in.typed != 0 && move == BoxMove::kNone) letters.Reset();
    }
    bool confirmed = saveName.HandleEvent(event);
    if (in.kind == InputEvent::kRelease) {
        // A release counts only if its press was made in this box. Return pressed on the menu's
        // Save button is not in the list, so its release drops the confirmation.
        const auto held = std::find(keysDownInBox_.begin(), keysDownInBox_.end(), key);
        if (held == keysDownInBox_.end()) {
            confirmed = false;
        } else {
            keysDownInBox_.erase(held);
        }
    }
    if (confirmed) {
        // The screen is back on the menu before the game hears of the save. If the game then asks
        // about replacing one, `Ask` sets the question screen over this, and the name stays
        // readable through `SaveNameText`.
        screen = kMenu;
        menu.SyncHover();
        return kSave;
    }
    if (EscapeDown(event)) {
        screen = kMenu;
        menu.SyncHover();
    }
    return kStay;
}

void PauseMenu::Update() {
    if (screen == kSaveName) saveName.Update();
    if (screen == kOptions) gOptionsScreen.Update();
}

void PauseMenu::Draw() const {
    switch (screen) {
        case kMenu:
            DrawImage(background);
            headings.Draw();
            menu.Draw();
            if (saveFailed) {
                saveFailedNotice.Draw();
            } else if (playedText.enabled) {
                // Drawn from a filled copy, because `playedText` has to keep its "{time}" for the
                // next frame, when `playTime` may differ.
                gTextCache.DrawText(playedText.x, playedText.y, playedText.color, playedText.font,
                                    playedText.align,
                                    Fill(playedText.Shown(), {{"time", PlayTimeShown(playTime)}}));
            }
            break;
        case kSaveName:
            DrawImage(saveBackground);
            saveHeadings.Draw();
            saveName.Draw();
            letters.Draw();
            break;
        case kQuestion:
            DrawImage(questionBackground);
            questionText.Draw();
            questionMenu.Draw();
            break;
        case kOptions:
            gOptionsScreen.Draw(backButton);
            break;
        case kHelp:
            gHelpSlides.Draw(backButton);
            break;
        default:
            break;
    }
}
