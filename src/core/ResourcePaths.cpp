/*
 * Moves the table of resource paths between XML and a global by way of tables of member pointers.
 * LoadPaths and WritePaths both walk kGroups, so an attribute added there is read and written
 * alike. The element-text entries are read through kTextEntries but written one by one, so a new
 * one has to be added in both places. The player image paths have a global of their own and are
 * only written here.
 */
#include "core/ResourcePaths.h"

#include "engine/XmlReaders.h"
#include "engine/XmlWriter.h"

ResourcePaths gResourcePaths;
PlayerImagePaths gPlayerImagePaths;

namespace {

// Pairs an XML name with the string member it belongs to. The member pointer holds no path itself;
// it is applied to an object later, as in p.*entry.field.
struct Attribute {
    const char* name;
    std::string ResourcePaths::*field;
};

struct Group {
    const char* element;
    // The list does not own its elements. Their array lives as long as the list it was written
    // for, which for kGroups is the whole run; a copy of a Group shares that array.
    std::initializer_list<Attribute> attributes;
};

// Element-text entries, in the order they are read.
const Attribute kTextEntries[] = {
    {"icon", &ResourcePaths::icon},
    {"common", &ResourcePaths::common},
    {"font", &ResourcePaths::fonts},
    {"controls", &ResourcePaths::controls},
};

const Group kGroups[] = {
    {"mod",
     {{"path", &ResourcePaths::modPath},
      {"ext", &ResourcePaths::modExt},
      {"cur", &ResourcePaths::modCurrent}}},
    {"main_menu", {{"l", &ResourcePaths::mainMenuLayout}, {"r", &ResourcePaths::mainMenuImages}}},
    {"sound", {{"effect", &ResourcePaths::soundEffects}, {"music", &ResourcePaths::soundMusic}}},
    {"save", {{"dir", &ResourcePaths::saveDir}, {"ext", &ResourcePaths::saveExt}}},
    {"backgrounds",
     {{"main", &ResourcePaths::bgMain},
      {"load", &ResourcePaths::bgLoad},
      {"diff", &ResourcePaths::bgDiff},
      {"cred", &ResourcePaths::bgCred},
      {"skin", &ResourcePaths::bgSkin}}},
};

}  // namespace

void LoadPaths(const XmlNode* paths) {
    if (!NodeValid(paths)) return;
    ResourcePaths& p = gResourcePaths;
    for (const Attribute& entry : kTextEntries) {
        const XmlNode* node = paths->first_node(entry.name);
        // A missing element leaves the member as it was, so a partial table overrides only the
        // paths it names.
        if (NodeValid(node)) p.*entry.field = NodeText(node);
    }
    for (const Group& group : kGroups) {
        const XmlNode* node = paths->first_node(group.element);
        if (!NodeValid(node)) continue;
        for (const Attribute& attribute : group.attributes) {
            LoadStr(p.*attribute.field, attribute.name, node);
        }
    }
}

void WritePaths(XmlWriter& writer, XmlNode* paths) {
    const ResourcePaths& p = gResourcePaths;
    // "controls" is written before "font"; both are found by name on reading.
    writer.Add(paths, "icon", p.icon);
    writer.Add(paths, "common", p.common);
    writer.Add(paths, "controls", p.controls);
    writer.Add(paths, "font", p.fonts);
    // The "save" group, for example, becomes one "save" element whose "dir" and "ext" come from
    // saveDir and saveExt.
    for (const Group& group : kGroups) {
        XmlNode* node = writer.Add(paths, group.element);
        for (const Attribute& attribute : group.attributes) {
            writer.Attr(node, attribute.name, p.*attribute.field);
        }
    }
}

void WritePlayerImagePaths(XmlWriter& writer, XmlNode* parent) {
    const PlayerImagePaths& p = gPlayerImagePaths;
    // Goes under whichever parent the caller gives; LoadPaths does not look for this element.
    XmlNode* node = writer.Add(parent, "player_img_path");
    writer.Attr(node, "normal", p.normal);
    writer.Attr(node, "digital", p.digital);
    writer.Attr(node, "young", p.young);
    writer.Attr(node, "face", p.face);
    writer.Attr(node, "face_y", p.face_y);
}
