/*
 * Keeps the table of bindings, reads and writes it as XML, and answers whether a key or pad button
 * belongs to an action. Elements are matched to actions by their position in the file, not by
 * their names, so reading, saving and the defaults must share one order. Read writes over the
 * entries it is called on and takes the shipped value for each slot that is unusable. The queries
 * take the same index and refuse one outside the table.
 */
#include "engine/KeyBindings.h"

#include <SDL.h>

#include "engine/Complaint.h"
#include "engine/Keyboard.h"
#include "engine/PadButtons.h"
#include "engine/XmlReaders.h"
#include "engine/XmlWriter.h"

// Starts with key 0 in every slot, so Matches is false for every action until bindings are loaded
// or assigned.
KeyBindings gKeyBindings;

namespace {

// One slot of a binding as the file has it: "w", "-1" and "0" name no key.
struct ReadSlot {
    const char* attr;
    // Refers to the slot inside the entry being read, so ReadKey changes the binding itself.
    int32_t& key;
    int32_t fallback;
    bool ok = true;
    std::string said;  // what the file says instead of a key
};

void ReadKey(const XmlNode* node, ReadSlot& slot) {
    const XmlAttr* found = FindAttr(slot.attr, node, false);
    // A missing attribute becomes 0, which IsKey refuses, so it takes the same path to the
    // fallback as a bad number; only the wording differs.
    const int32_t key = found != nullptr ? StringToNumber<int32_t>(found->value()) : 0;
    if (KeyBindings::IsKey(key)) {
        slot.key = key;
        return;
    }
    slot.ok = false;
    slot.said = found != nullptr
                    ? std::string(slot.attr) + "=\"" +
                          std::string(found->value(), found->value_size()) + "\" is no key"
                    : std::string("no ") + slot.attr;
    slot.key = slot.fallback;
}

// A binding that names no key takes the shipped one, and the player hears of
// it: otherwise a mistyped file leaves an action dead without a word.
void ReportDefaults(const XmlNode* element, const std::string& path, const std::string& action,
                    const ReadSlot& key, const ReadSlot& alt) {
    // For Up with key="0" and no alt, the text after the path reads: Up: key="0" is no key and no
    // alt; their defaults, 273 and 119, are used.
    Complaint complaint(element, "binding-names-no-key");
    complaint << path << ": " << action << ": ";
    if (!key.ok && !alt.ok) {
        complaint << key.said << " and " << alt.said << "; their defaults, " << key.fallback
                  << " and " << alt.fallback << ", are used";
        return;
    }
    // Exactly one slot is bad here, since Read calls this only when at least one failed.
    const ReadSlot& bad = key.ok ? alt : key;
    complaint << bad.said << "; its default, " << bad.fallback << ", is used";
}

// The pad button of a binding. Files from before pads have none, and keep
// the shipped button without a word; a word that names no button is said.
void ReadPad(const XmlNode* node, const std::string& path, const std::string& action, int32_t& pad,
             int32_t fallback) {
    // Set before anything is looked up, so each early return leaves the shipped button in place.
    pad = fallback;
    const XmlAttr* found = FindAttr("pad", node, false);
    if (found == nullptr) return;
    const std::string word(found->value(), found->value_size());
    const int32_t button = PadButtons::FromWord(word);
    if (PadButtons::IsButton(button)) {
        pad = button;
        return;
    }
    Complaint(node, "binding-names-no-button")
        << path << ": " << action << ": pad=\"" << word << "\" is no pad button; its default, "
        << PadButtons::Word(fallback) << ", is used";
}

}  // namespace

KeyBindings KeyBindings::Defaults() {
    KeyBindings d;
    // Row i belongs to action i of the index constants, so moving a row rebinds two actions. The
    // third column is the element name SaveBindings writes until a file supplies another.
    d.entries = {{
        {SDLK_UP, SDLK_w, "Up"},
        {SDLK_DOWN, SDLK_s, "Down"},
        {SDLK_RIGHT, SDLK_d, "Right"},
        {SDLK_LEFT, SDLK_a, "Left"},
        {SDLK_z, SDLK_j, "Punch"},
        {SDLK_x, SDLK_k, "Kick"},
        {SDLK_c, SDLK_l, "Special"},
        {SDLK_TAB, SDLK_q, "Mode"},
        {SDLK_RETURN, SDLK_KP_ENTER, "Activate"},
        {SDLK_m, SDLK_F1, "Map"},
        {SDLK_o, SDLK_F2, "Journal"},
        {SDLK_i, SDLK_F3, "Inventory"},
        {SDLK_p, SDLK_PAUSE, "Pause"},
        {SDLK_b, SDLK_h, "Backlog"},
        {SDLK_F6, SDLK_KP_PLUS, "QuickSave"},
        {SDLK_F9, SDLK_KP_MINUS, "QuickLoad"},
    }};
    // B is Back everywhere and bound to nothing; the stick and the hat walk
    // as the d-pad does.
    using namespace PadButtons;
    // In the same order as the rows above; the last three actions have no button.
    const int32_t pads[kCount] = {
        kDpadUp, kDpadDown, kDpadRight, kDpadLeft,   kX,     kY,    kRightShoulder, kLeftShoulder,
        kA,      kBack,     kLeftStick, kRightStick, kStart, kNone, kNone,          kNone};
    for (int i = 0; i < kCount; ++i) d.entries[i].pad = pads[i];
    return d;
}

void KeyBindings::LoadBindingsOrDefaults(const std::string& path) {
    *this = Defaults();
    // The file is read into a second set that also starts from the defaults: actions the file does
    // not reach keep their shipped keys, and a failed read leaves the defaults already in force.
    KeyBindings read = Defaults();
    int count = 0;
    if (!read.Read(path, count)) {
        Complaint(path, "default-bindings") << path << ": using the default key bindings";
        return;
    }
    // A count of 13 passes without a word, while 12 or 14 is reported. In both cases the bindings
    // that were read are taken.
    if (count < kCount && count != kFirstCount) {
        Complaint(path, "bindings-missing") << path << ": " << count << " of " << kCount
                                            << " actions found, the others keep their default keys";
    }
    *this = read;
}

// Reads over the current entries, not over fresh defaults: a file with fewer elements leaves the
// later actions as they were.
bool KeyBindings::LoadBindings(const std::string& path) {
    int count = 0;
    return Read(path, count);
}

// Both failures return before the first entry is written, which is what keeps the bindings
// unchanged on false.
bool KeyBindings::Read(const std::string& path, int& count) {
    XmlFile file(path);
    if (!file.Loaded()) return false;
    const XmlNode* root = file.Root("controls");
    if (root == nullptr) return false;
    const KeyBindings defaults = Defaults();
    // The loop's index is the caller's count under another name, so it must come in as 0 and ends
    // as the number of elements bound.
    int& index = count;
    for (const XmlNode* child = root->first_node(); child != nullptr && index < kCount;
         child = child->next_sibling()) {
        // Text and comments between the elements are passed over without using up an index, or
        // every later action would shift.
        if (child->type() != rapidxml::node_element) continue;
        const KeyBinding& shipped = defaults.entries[index];
        KeyBinding& entry = entries[index++];
        entry.name.assign(child->name(), child->name_size());
        ReadSlot key{"key", entry.key, shipped.key, true, {}};
        ReadSlot alt{"alt", entry.alt, shipped.alt, true, {}};
        ReadKey(child, key);
        ReadKey(child, alt);
        if (!key.ok || !alt.ok) ReportDefaults(child, path, entry.name, key, alt);
        ReadPad(child, path, entry.name, entry.pad, shipped.pad);
    }
    return true;
}

// Writes the entries in index order, as Read needs them. An entry without a name becomes "action",
// because an XML element must have one. Key codes below SDLK_LAST fit in the int16_t.
bool KeyBindings::SaveBindings(const std::string& path) const {
    XmlWriter writer;
    XmlNode* root = writer.Add(nullptr, "controls");
    for (const KeyBinding& entry : entries) {
        XmlNode* node = writer.Add(root, entry.name.empty() ? "action" : entry.name.c_str());
        writer.Attr(node, "key", static_cast<int16_t>(entry.key));
        writer.Attr(node, "alt", static_cast<int16_t>(entry.alt));
        if (PadButtons::IsButton(entry.pad)) writer.Attr(node, "pad", PadButtons::Word(entry.pad));
    }
    return writer.Save(path);
}

bool KeyBindings::IsKey(int32_t key) { return key > 0 && key < SDLK_LAST; }

bool KeyBindings::Matches(int index, int32_t key) const {
    // An event that is no key press reads as key 0; it must fire nothing.
    if (index < 0 || index >= kCount || !IsKey(key)) return false;
    return key == entries[index].key || key == entries[index].alt;
}

// Looks at the keyboard only, through Keyboard, so keys held by a script count as well. A pad
// button bound to the action plays no part.
bool KeyBindings::Held(int index) const {
    if (index < 0 || index >= kCount) return false;
    return Keyboard::IsDown(entries[index].key) || Keyboard::IsDown(entries[index].alt);
}

bool KeyBindings::MatchesPad(int index, int32_t button) const {
    // Without the button test, a query of -1 would match an action whose pad is -1.
    if (index < 0 || index >= kCount || !PadButtons::IsButton(button)) return false;
    return entries[index].pad == button;
}
