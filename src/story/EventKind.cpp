#include "story/EventKind.h"

#include <iterator>
#include <string>
#include <vector>

#include "engine/ImageCache.h"
#include "engine/InputEvent.h"
#include "engine/Translation.h"
#include "story/EventManager.h"
#include "world/Level.h"

namespace {

// A line of dialog, and the box an animation plays over: the player
// confirms it.
int32_t Confirmed(EventManager& story, const SDL_Event& input, const Event& /*event*/) {
    return story.dialogBox.HandleEvent(input) ? -1 : -2;
}

// The speaker beside the box; narration, which nobody speaks, has neither
// a name nor a portrait.
void DrawSpeaker(EventManager& story, const Event& event, const Person& person, bool useAlt) {
    if (!event.title.empty()) story.speaker.Draw(person, useAlt, event.mood);
}

void DrawLine(EventManager& story, const Event& event, const Person& person) {
    story.dialogBox.narration = event.title.empty();
    story.dialogBox.Draw(event.alt, Tr(event.dialog));
    story.dialogBox.DrawContinueHint();
    DrawSpeaker(story, event, person, event.alt);
}

// A line in the box beside the speaker's portrait, always in the first
// placement: the reply menu, the conversation and the entry field are laid
// out around it. `shown` is already in the player's language.
void DrawShownBoxed(EventManager& story, const Event& event, const std::string& shown,
                    const Person& person, int32_t onePageRoom = DialogBox::kPaged) {
    story.dialogBox.narration = event.title.empty();
    story.dialogBox.Draw(false, shown, onePageRoom);
    DrawSpeaker(story, event, person, false);
}

void DrawBoxed(EventManager& story, const Event& event, const std::string& text,
               const Person& person, int32_t onePageRoom = DialogBox::kPaged) {
    DrawShownBoxed(story, event, Tr(text), person, onePageRoom);
}

}  // namespace

const EventKind& EventKind::Of(EventType type) {
    // In the order of EventType. Defined inside this member, so the rows
    // may use the parts of the story that only its kinds need.
    static const EventKind kKinds[] = {
        // EventType::kDialog
        {.handle = Confirmed, .draw = DrawLine},
        // EventType::kReply
        {
            .start =
                [](EventManager& story, const Event& event, const UpdateContext&) {
                    std::vector<std::string> replies;
                    for (const std::string& reply : event.replies) replies.push_back(Tr(reply));
                    story.replyMenu.SetReplies(replies);
                },
            .handle = [](EventManager& story, const SDL_Event& input,
                         const Event& event) -> int32_t {
                // With no reply to pick the event would hold the game for ever:
                // the dialog box's confirmation finishes it instead.
                if (story.replyMenu.VisibleCount() == 0) return Confirmed(story, input, event);
                if (story.MayLeave() && InputEvent::Of(input).Pressed(InputAction::kBack)) {
                    return kLeft;
                }
                // The replies wait for the whole line: a press while it
                // appears shows it whole.
                if (!story.dialogBox.Complete()) return Confirmed(story, input, event);
                const int32_t picked = story.replyMenu.HandleEvent(input);
                return picked >= 0 ? picked : -2;
            },
            .draw =
                [](EventManager& story, const Event& event, const Person& person) {
                    DrawBoxed(story, event, event.dialog, person);
                    if (story.dialogBox.Complete()) story.replyMenu.Draw();
                },
        },
        // EventType::kTalk
        {
            .start =
                [](EventManager& story, const Event& event, const UpdateContext&) {
                    const Person& partner = story.GetPeople()[event.title];
                    story.conversation.Start(event.talk, partner.likes, partner.hates);
                    story.conversation.meter.Start(partner.opinion.number, event.talk.branch);
                },
            .handle = [](EventManager& story, const SDL_Event& input,
                         const Event& event) { return story.HandleTalk(input, event); },
            .draw =
                [](EventManager& story, const Event& event, const Person& person) {
                    if (story.AnswerShown()) {
                        const std::vector<std::string>& answers = event.talk.answers;
                        const uint16_t index = story.AnswerIndex();
                        // Each line is translated on its own, then joined.
                        std::string answer = index < answers.size() ? Tr(answers[index]) : "";
                        if (!story.AnswerNote().empty()) {
                            const std::string note = Tr(story.AnswerNote());
                            answer += answer.empty() ? note : " " + note;
                        }
                        DrawShownBoxed(story, event, answer, person);
                        // The bar runs to the new opinion while the answer shows.
                        story.conversation.meter.Draw();
                    } else {
                        gImageCache.GetImage(story.conversation.background).Draw(0, 0);
                        // The conversation takes the keys: no page to turn.
                        DrawBoxed(story, event, event.dialog, person, 0);
                        story.conversation.Draw(person.hints, Tr(event.talk.context));
                    }
                },
        },
        // EventType::kText
        {
            .start =
                [](EventManager& story, const Event& event, const UpdateContext& context) {
                    story.PlaceTextEntry(Tr(event.dialog), context.level != nullptr
                                                               ? context.level->PlayerName()
                                                               : std::string());
                },
            .advance =
                [](EventManager& story) {
                    story.textEntry.Update();
                    return false;
                },
            .handle = [](EventManager& story, const SDL_Event& input,
                         const Event&) { return story.textEntry.HandleEvent(input) ? -1 : -2; },
            .draw =
                [](EventManager& story, const Event& event, const Person& person) {
                    // The answer takes the keys, on the line kept under the question.
                    DrawBoxed(story, event, event.dialog, person, 1);
                    story.textEntry.Draw();
                },
        },
        // EventType::kPopup: goes when its time is up
        {
            .start =
                [](EventManager& story, const Event& event, const UpdateContext& context) {
                    PopupPlayer& popup = story.popup;
                    if (!event.alt) {
                        popup.style = event.popup;
                    } else if (context.level != nullptr) {
                        for (const Sprite& sprite : context.level->Sprites()) {
                            if (sprite.name != event.title) continue;
                            const Rect& camera = context.level->Camera();
                            popup.style = event.popup;
                            popup.style.x =
                                static_cast<int16_t>(popup.style.x + sprite.x - camera.x);
                            popup.style.y =
                                static_cast<int16_t>(popup.style.y + sprite.y - camera.y);
                            break;
                        }
                    }
                },
            .advance = [](EventManager& story) { return story.popup.Advance(); },
            .draw = [](EventManager& story, const Event& event,
                       const Person&) { story.popup.Draw(Tr(event.dialog)); },
        },
        // EventType::kAnimation
        {
            .start = [](EventManager& story, const Event& event,
                        const UpdateContext&) { story.animation.Take(event.animation); },
            .advance =
                [](EventManager& story) {
                    story.animation.Advance();
                    return false;
                },
            .handle = Confirmed,
            .draw =
                [](EventManager& story, const Event& event, const Person& person) {
                    story.animation.Draw();
                    DrawLine(story, event, person);
                },
        },
        // EventType::kSilent: nothing shows; it finishes in the update that starts it
        {.advance = [](EventManager&) { return true; }},
    };
    static_assert(std::size(kKinds) == static_cast<size_t>(EventType::kSilent) + 1,
                  "one row per event type");
    // A type without a row shows nothing and never ends.
    static const EventKind kNone{};
    const auto index = static_cast<size_t>(type);
    return index < std::size(kKinds) ? kKinds[index] : kNone;
}
