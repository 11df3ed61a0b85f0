/*
 * Keeps people in a deque in the order they were first named, with a hash map from each name to
 * its position there. The loaders and the by-name accessors go through operator[], so even asking
 * for a type can add a person. Loading an index settles the opinion scale before it reads the
 * people files, because a new person takes its starting opinion from the scale in force.
 */
#include "story/People.h"

#include "engine/XmlReaders.h"
#include "engine/XmlWriter.h"
#include "story/OpinionLimits.h"

Person& People::operator[](const std::string& name) {
    if (Person* person = Find(name)) return *person;
    // The size before the push is the position the new entry will get. Pushing at the end of a
    // deque leaves references to its elements valid, but not its iterators, so a walk over the
    // table must not add names.
    index_.emplace(name, entries_.size());
    entries_.push_back(Entry{name, Person()});
    return entries_.back().person;
}

Person* People::Find(const std::string& name) {
    const auto it = index_.find(name);
    return it != index_.end() ? &entries_[it->second].person : nullptr;
}

const Person* People::Find(const std::string& name) const {
    const auto it = index_.find(name);
    return it != index_.end() ? &entries_[it->second].person : nullptr;
}

void People::Clear() {
    entries_.clear();
    index_.clear();
}

bool People::LoadPeopleIndex(const std::string& path) {
    ResetOpinionLimits();
    XmlFile file(path);
    if (!file.Loaded()) return false;
    const XmlNode* root = file.Root("characters");
    if (root == nullptr) return false;
    // The fallbacks are the defaults just restored, so an index with only op_max 50 gives 0..50.
    // Refused limits do not stop the load.
    SetOpinionLimits(Read<int32_t>(root, "op_min", gOpinionMin),
                     Read<int32_t>(root, "op_max", gOpinionMax), path);
    for (const XmlNode* group = root->first_node("group"); group != nullptr;
         group = group->next_sibling("group")) {
        // A people file that cannot be read neither stops the later groups nor changes the result.
        LoadPeopleFile(NodeText(group));
    }
    return true;
}

bool People::LoadPeopleFile(const std::string& path) {
    XmlFile file(path);
    if (!file.Loaded()) return false;
    const XmlNode* root = file.Root("people");
    if (root == nullptr) return false;
    for (const XmlNode* element = root->first_node(); element != nullptr;
         element = element->next_sibling()) {
        if (element->type() != rapidxml::node_element) continue;
        // Without a name nobody could refer to the person; the reader has
        // reported it, and no nameless entry is made.
        const XmlAttr* name = FindAttr("name", element);
        if (name == nullptr) continue;
        (*this)[std::string(name->value(), name->value_size())].Load(element);
    }
    return true;
}

void People::Save(XmlWriter& writer, XmlNode* saveElement) const {
    for (const Entry& entry : entries_) {
        XmlNode* object = entry.person.Save(writer, saveElement);
        if (entry.key != entry.person.name) writer.Attr(object, "key", entry.key);
    }
}

// The table is not cleared first: people the save does not mention stay as they are.
void People::LoadSave(const XmlNode* saveElement) {
    if (saveElement == nullptr) return;
    for (const XmlNode* object = saveElement->first_node("object"); object != nullptr;
         object = object->next_sibling("object")) {
        // The key goes before the name because people added by a lookup are saved with an empty
        // name, and by name alone they would all load into one entry.
        const XmlAttr* key = FindAttr("key", object, false);
        if (key == nullptr) key = FindAttr("name", object, false);
        const std::string name = key != nullptr ? std::string(key->value(), key->value_size()) : "";
        (*this)[name].LoadSave(object);
    }
}

int32_t People::Type(const std::string& name) { return (*this)[name].type; }

void People::SetType(const std::string& name, int32_t type) { (*this)[name].type = type; }

int32_t People::State(const std::string& name) { return (*this)[name].state; }

void People::SetState(const std::string& name, int32_t state) { (*this)[name].state = state; }

void People::SetOpinion(const std::string& name, int32_t opinion) {
    (*this)[name].SetOpinion(opinion);
}

// Numbers out of range read as 0, but a new name is still added.
int32_t People::Stat(const std::string& name, int stat, int which) {
    return (*this)[name].StatNumber(stat, which);
}

void People::ChangeStat(const std::string& name, int stat, int which, int32_t delta) {
    (*this)[name].ChangeStat(stat, which, delta);
}
