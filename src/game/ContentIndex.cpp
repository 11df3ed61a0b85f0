#include "game/ContentIndex.h"

#include <utility>

#include "engine/Complaint.h"
#include "engine/XmlFile.h"
#include "engine/XmlReaders.h"

namespace {

// The attributes of one element of the index, each read into its field.
void ReadAll(const XmlNode* root, const char* element,
             std::initializer_list<std::pair<const char*, std::string*>> attributes) {
    const XmlNode* node = root->first_node(element);
    if (!NodeValid(node)) return;
    for (const auto& [name, field] : attributes) *field = Read(node, name, *field);
}

// A save name becomes a file name in the save folder: an empty one would
// make a file the save browser never lists, and a path could write outside
// the folder. Such a name is reported and the default kept.
void KeepSafeName(std::string& name, const std::string& fallback, const std::string& path) {
    const bool unsafe = name.empty() || name.find_first_of("/\\") != std::string::npos ||
                        name.find("..") != std::string::npos;
    if (!unsafe) return;
    Complaint(path, "unsafe-save-name")
        << path << ": save name \"" << name << "\" is not a plain file name, using \"" << fallback
        << "\"";
    name = fallback;
}

}  // namespace

bool ContentIndex::Load(const std::string& path) {
    XmlFile file(path);
    if (!file.Loaded()) return false;
    const XmlNode* root = file.Root("config");
    if (root == nullptr) return false;

    name = Read<std::string>(root, "name", "", false);
    ReadAll(root, "level", {{"list", &levelList}, {"start", &startLevel}});
    ReadAll(root, "hud", {{"layout", &hudLayout}});
    ReadAll(root, "fight", {{"moves", &moves}});
    ReadAll(root, "movement", {{"list", &movementList}});
    ReadAll(root, "map", {{"layout", &mapLayout}});
    ReadAll(root, "event",
            {{"sentence", &sentences},
             {"conversation", &conversationLayout},
             {"people", &people},
             {"layout", &dialogLayout},
             {"list", &eventList}});
    ReadAll(root, "objective", {{"layout", &journalLayout}});
    ReadAll(root, "inventory", {{"layout", &inventoryLayout}});
    ReadAll(root, "item", {{"list", &itemList}});
    const ContentIndex defaults;
    ReadAll(root, "save", {{"auto_1", &autosave1}, {"auto_2", &autosave2}, {"quick", &quickSave}});
    KeepSafeName(autosave1, defaults.autosave1, path);
    KeepSafeName(autosave2, defaults.autosave2, path);
    KeepSafeName(quickSave, defaults.quickSave, path);
    return true;
}
