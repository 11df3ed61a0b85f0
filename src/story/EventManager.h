#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "story/Backlog.h"
#include "story/ConversationScreen.h"
#include "story/DialogBox.h"
#include "story/EventSequence.h"
#include "story/GameCommand.h"
#include "story/People.h"
#include "story/ReplyMenu.h"
#include "story/SpeakerDisplay.h"
#include "story/StoryPlayers.h"
#include "story/StoryVariables.h"
#include "ui/TextInput.h"

class InventoryAccess;
class XmlWriter;
class JournalAccess;
class Level;
class StoreUserStats;

// What the game tells the story each frame.
struct UpdateContext {
    std::string addressed;  // the person just addressed, else empty
    std::string location;   // id of the current level
    JournalAccess* journal = nullptr;
    const InventoryAccess* inventory = nullptr;
    std::vector<GameCommand>& commands;
    int area = -1;                 // trigger area holding the player, -1 for none
    const Level* level = nullptr;  // sprite places and the camera, for pop-ups
};

// Runs the story: every sequence of events, which event shows, the player's
// input while it does, and what finishing it changes. At most one event
// shows at a time.
class EventManager {
public:
    EventManager();

    // Forgets every sequence; people and variables stay.
    void Reset();
    // The event list, the layout of the dialog box, speaker and replies, the
    // people index, and the conversation screen's layout and sentences (none
    // when both are left empty: a story without talks needs neither).
    void Load(const std::string& listPath, const std::string& layoutPath,
              const std::string& peoplePath, const std::string& conversationPath = "",
              const std::string& sentencePath = "");
    // An event is showing (or has just finished and the next update has not
    // yet looked for another).
    bool IsBusy() const { return !currentKey_.empty(); }
    void Update(UpdateContext& context);
    void HandleEvent(const SDL_Event& event, JournalAccess* journal,
                     std::vector<GameCommand>& commands);
    // Addressing `name` now, with nothing showing, would start an event that
    // waits for that person: the talk bubble's promise.
    bool WouldAnswer(const std::string& name, const InventoryAccess* inventory,
                     const std::string& location, int area);
    void Draw();
    // kind 1 fills the person's health, -1 empties it, 0 restores a part of
    // it that shrinks with the difficulty. Only people in the table count.
    void ChangeHealth(int32_t kind, const std::string& name);
    // 0 Easy to 3 Insane: the game's difficulty, which a partial heal follows.
    void SetDifficulty(int32_t difficulty) { difficulty_ = difficulty; }

    // The story's part of a saved game, appended to the root "save": the
    // ended sequences ("end"), where every sequence stands ("set"), the set
    // variables ("var") and the people ("object"). A sequence whose events
    // have run out is marked so, and stays finished when loaded.
    void Save(XmlWriter& writer, XmlNode* saveElement) const;
    // Reads that part back into a freshly loaded story. Nothing shows until
    // the next update finds a candidate whose triggers hold.
    void LoadSave(const XmlNode* saveElement);

    People& GetPeople() { return people_; }
    const People& GetPeople() const { return people_; }
    StoryVariables& Variables() { return variables_; }
    const StoryVariables& Variables() const { return variables_; }
    // The sequence of that name, or null.
    EventSequence* Sequence(const std::string& name);
    // Adds events to a sequence (a new one when the name is new), as an
    // event list does; used by the list and by tests.
    void AddEvents(const std::string& name, std::vector<Event> events);
    // The event on show, or null.
    const Event* ShownEvent() const;
    const std::string& CurrentKey() const { return currentKey_; }
    const std::vector<std::string>& EndedSequences() const { return ended_; }
    // A talk's answer is on show (the conversation is over, the answer waits
    // for the player), and which of the talk's answers it is.
    bool AnswerShown() const { return answerShown_; }
    uint16_t AnswerIndex() const { return answerIndex_; }
    // The person's own words for a reply that pleased without winning the
    // talk, said after the answer; empty otherwise.
    const std::string& AnswerNote() const { return answerNote_; }
    // The question or talk on show may be left without an answer: its person
    // stands in the level, so the player can speak to them again.
    bool MayLeave() const { return mayLeave_; }

    // The key of an event-list entry without a name, by its place in the list.
    static std::string UnnamedKey(size_t entry);
    // The places of a cycle of events without triggers that show nothing to
    // answer (silent or pop-up), each leading to the next: once entered the
    // story never lets go. Empty when the sequence has none.
    static std::vector<uint32_t> UnattendedCycle(const EventSequence& sequence);

    DialogBox dialogBox;
    ReplyMenu replyMenu;
    ConversationScreen conversation;
    SpeakerDisplay speaker;
    TextInput textEntry;
    PopupPlayer popup;
    AnimationPlayer animation;
    // What was said in this game, as each line is confirmed.
    Backlog backlog;

private:
    // Each kind of event drives the widgets above, and the talk and the text
    // entry the parts of them kept here.
    friend struct EventKind;
    using Entry = std::pair<std::string, EventSequence>;
    int32_t difficulty_ = 1;

    EventSequence* Current();
    const EventSequence* Current() const;
    void TestCandidates(const std::string& name, EventSequence& sequence, UpdateContext& context);
    void Select(const UpdateContext& context);
    // Finishes the shown event: its effects run, and the choice (-1 for
    // none) picks what may follow.
    bool Finish(int32_t choice, JournalAccess* journal, std::vector<GameCommand>& commands);
    void EndSequence();
    // The player walked away from the shown event: it shows again, from its
    // start, once its person is spoken to.
    void Leave();
    // Puts the empty text entry on the dialog box, under the question.
    // `offered` is what a pad's Confirm writes into the empty box.
    void PlaceTextEntry(const std::string& question, const std::string& offered);
    // The talk event's part of HandleEvent: the reply, then its answer.
    // Returns the choice that finishes the event, or -2 while it goes on.
    int32_t HandleTalk(const SDL_Event& event, const Event& shown);
    // Puts what the finished event said, and the player's `choice`, into
    // the backlog.
    void Remember(const Event& shown, int32_t choice);
    // A line of the event's person, with the portrait shown for it now.
    BacklogLine LineOf(const Event& shown, const std::string& text) const;
    // Reports events whose choices cannot all be followed.
    // Problems are said in `path`, the file the sequence was first read from.
    void CheckSequence(const std::string& name, const EventSequence& sequence,
                       const std::string& path) const;

    std::vector<Entry> sequences_;  // in the order names were first seen
    std::string currentKey_;
    std::vector<std::string> ended_;
    People people_;
    StoryVariables variables_;
    StoreUserStats* stats_ = nullptr;
    bool answerShown_ = false;
    uint16_t answerIndex_ = 0;
    std::string answerNote_;
    bool mayLeave_ = false;
    // A sequence taken up again in this update, after being walked away from.
    std::string resumed_;
};
