#include "engine/KeyBindings.h"

#include <SDL.h>

#include "engine/Complaint.h"
#include "engine/Keyboard.h"
#include "engine/XmlReaders.h"
#include "engine/XmlWriter.h"

KeyBindings gKeyBindings;

namespace {

// A missing "key" or "alt" leaves that key unbound (0), which no ordinary
// key produces; said on stderr, as the player would otherwise find an action
// dead without knowing why.
int32_t ReadKey(const XmlNode* node, const char* name) { return Read<int16_t>(node, name, 0); }

}  // namespace

KeyBindings KeyBindings::Defaults() {
    KeyBindings d;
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
    }};
    return d;
}

void KeyBindings::LoadBindingsOrDefaults(const std::string& path) {
    *this = Defaults();
    KeyBindings read = Defaults();
    int count = 0;
    if (!read.Read(path, count)) {
        Complaint(path, "default-bindings") << path << ": using the default key bindings";
        return;
    }
    if (count < kCount) {
        Complaint(path, "bindings-missing") << path << ": " << count << " of " << kCount
                                            << " actions found, the others keep their default keys";
    }
    *this = read;
}

bool KeyBindings::LoadBindings(const std::string& path) {
    int count = 0;
    return Read(path, count);
}

bool KeyBindings::Read(const std::string& path, int& count) {
    XmlFile file(path);
    if (!file.Loaded()) return false;
    const XmlNode* root = file.Root("controls");
    if (root == nullptr) return false;
    int& index = count;
    for (const XmlNode* child = root->first_node(); child != nullptr && index < kCount;
         child = child->next_sibling()) {
        if (child->type() != rapidxml::node_element) continue;
        KeyBinding& entry = entries[index++];
        entry.name.assign(child->name(), child->name_size());
        entry.key = ReadKey(child, "key");
        entry.alt = ReadKey(child, "alt");
    }
    return true;
}

bool KeyBindings::SaveBindings(const std::string& path) const {
    XmlWriter writer;
    XmlNode* root = writer.Add(nullptr, "controls");
    for (const KeyBinding& entry : entries) {
        XmlNode* node = writer.Add(root, entry.name.empty() ? "action" : entry.name.c_str());
        writer.Attr(node, "key", static_cast<int16_t>(entry.key));
        writer.Attr(node, "alt", static_cast<int16_t>(entry.alt));
    }
    return writer.Save(path);
}

bool KeyBindings::Matches(int index, int32_t key) const {
    // Unbound actions hold 0; a key the keyboard cannot name must not fire them.
    if (index < 0 || index >= kCount || key == 0) return false;
    return key == entries[index].key || key == entries[index].alt;
}

bool KeyBindings::Held(int index) const {
    if (index < 0 || index >= kCount) return false;
    return Keyboard::IsDown(entries[index].key) || Keyboard::IsDown(entries[index].alt);
}
