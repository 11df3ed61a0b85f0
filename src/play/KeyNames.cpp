/*
 * Turns the key and pad names written in a script into ScriptKey values. Both readers reset the
 * output first and look for a bound action, then fall back on SDL's key names or PadButtons. An
 * action match stores only its index and leaves sym or padButton at its default. The SDL names
 * come from a lower-cased table built at the first lookup and kept from then on.
 */
#include "play/KeyNames.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

const std::unordered_map<std::string, SDLKey>& NameTable() {
    static const std::unordered_map<std::string, SDLKey> table = [] {
        std::unordered_map<std::string, SDLKey> names;
        for (int k = SDLK_FIRST + 1; k < SDLK_LAST; ++k) {
            const char* name = SDL_GetKeyName(static_cast<SDLKey>(k));
            if (name == nullptr || *name == '\0') continue;
            const std::string lower = Lower(name);
            if (lower == "unknown key") continue;
            // emplace keeps the first entry, so when two keys share a name the one with the lower
            // code wins.
            names.emplace(lower, static_cast<SDLKey>(k));
        }
        return names;
    }();
    return table;
}

}  // namespace

SDLKey SdlKeyByName(const std::string& name) {
    const auto& table = NameTable();
    auto found = table.find(Lower(name));
    return found != table.end() ? found->second : SDLK_UNKNOWN;
}

bool ReadScriptPadButton(const std::string& text, const KeyBindings& bindings, ScriptKey& key) {
    key = ScriptKey{};
    key.name = text;
    key.pad = true;
    for (int i = 0; i < KeyBindings::kCount; ++i) {
        if (!bindings.entries[i].name.empty() && bindings.entries[i].name == text) {
            key.action = i;
            return true;
        }
    }
    key.padButton = PadButtons::FromWord(text);
    return PadButtons::IsButton(key.padButton);
}

bool ReadScriptKey(const std::string& text, const KeyBindings& bindings, ScriptKey& key) {
    key = ScriptKey{};
    key.name = text;
    std::string rest = text;
    static const std::pair<const char*, SDLMod> kModifiers[] = {
        {"alt+", KMOD_LALT}, {"ctrl+", KMOD_LCTRL}, {"shift+", KMOD_LSHIFT}};
    // Passes repeat until one strips nothing, so prefixes may come in any order: "Ctrl+Alt+F4"
    // loses "Ctrl+" in the first pass and "Alt+" in the second, leaving "F4".
    for (bool more = true; more;) {
        more = false;
        for (const auto& [prefix, mod] : kModifiers) {
            const size_t length = std::char_traits<char>::length(prefix);
            // The strict comparison keeps at least one character for the key itself: "ctrl++"
            // leaves "+", while a bare "alt+" stays whole.
            if (rest.size() > length && Lower(rest.substr(0, length)) == prefix) {
                key.mod = static_cast<SDLMod>(key.mod | mod);
                rest.erase(0, length);
                more = true;
            }
        }
    }
    for (int i = 0; i < KeyBindings::kCount; ++i) {
        if (!bindings.entries[i].name.empty() && bindings.entries[i].name == rest) {
            key.action = i;
            return true;
        }
    }
    key.sym = SdlKeyByName(rest);
    return key.sym != SDLK_UNKNOWN;
}
