#include "engine/KeyBindings.h"

#include "engine/Keyboard.h"
#include "engine/XmlReaders.h"
#include "engine/XmlWriter.h"

KeyBindings gKeyBindings;

namespace {

// A missing "key" or "alt" leaves that key unbound (0), which no ordinary
// key produces.
int32_t ReadKey(const XmlNode* node, const char* name) {
    const XmlAttr* attr = node->first_attribute(name);
    return attr != nullptr ? StringToNumber<int16_t>(attr->value()) : 0;
}

}  // namespace

bool KeyBindings::LoadBindings(const std::string& path) {
    XmlFile file(path);
    if (!file.Loaded()) return false;
    const XmlNode* root = file.Root("controls");
    if (!NodeValid(root)) return false;
    int index = 0;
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
