/*
 * Turns the level list in an XML file into a map from level id to file paths, passing over and
 * reporting entries that lack a required attribute.
 */
#include "game/LevelCatalogue.h"

#include "engine/Complaint.h"
#include "engine/XmlFile.h"
#include "engine/XmlReaders.h"

bool LoadLevelCatalogue(const std::string& path, LevelCatalogue& catalogue) {
    catalogue.clear();
    XmlFile file(path);
    if (!file.Loaded()) return false;
    const XmlNode* root = file.Root("world");
    if (root == nullptr) return false;
    for (const XmlNode* loc = root->first_node("loc"); loc != nullptr;
         loc = loc->next_sibling("loc")) {
        std::string name;
        LevelFiles files;
        // Gathers the absent attributes, quoted and each with a leading space, so that one
        // complaint names them all: a loc with only a name is reported as without "layout" "res".
        std::string missing;
        for (auto [attribute, field] :
             {std::pair{"name", &name}, std::pair{"layout", &files.layout},
              std::pair{"res", &files.images}}) {
            if (!LoadStr(*field, attribute, loc, false))
                missing += std::string(" \"") + attribute + "\"";
        }
        LoadStr(files.title, "title", loc, false);
        if (missing.empty()) {
            catalogue[name] = files;
        } else {
            Complaint(loc, "loc-incomplete")
                << path << ": loc \"" << name << "\" without" << missing << " is left out";
        }
    }
    return true;
}
