#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <unordered_map>

#include "engine/XmlFile.h"
#include "story/Person.h"
#include "world/PeopleAccess.h"

class XmlWriter;

// Every person of one game by name. Names are kept in the order they were
// first seen, so saves and every walk over the table come out the same each
// run. Looking a name up adds a default person when it is new; `Find` does
// not. People are never removed one by one, so references stay valid.
class People : public PeopleAccess {
public:
    struct Entry {
        std::string key;
        Person person;
    };

    Person& operator[](const std::string& name);
    Person* Find(const std::string& name);
    const Person* Find(const std::string& name) const;
    size_t Size() const { return entries_.size(); }
    void Clear();
    std::deque<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::deque<Entry>::const_iterator end() const { return entries_.end(); }

    // The people index: root "characters" with the opinion scale in "op_min"
    // and "op_max", and one "group" per people file, loaded in order. The
    // scale starts from the defaults, so an index without a valid one gets
    // them. Returns whether the index could be read.
    bool LoadPeopleIndex(const std::string& path);
    // A people file: root "people", one element per person, keyed by its
    // "name"; a later element of the same name loads over the earlier one.
    bool LoadPeopleFile(const std::string& path);

    // One "object" element per person, in table order. A person added by a
    // lookup has no display name, so its key is written beside it ("key",
    // only when it differs from the name) and comes back under that key.
    void Save(XmlWriter& writer, XmlNode* saveElement) const;
    void LoadSave(const XmlNode* saveElement);

    // What the world reads and changes, each by name with insert-on-miss.
    int32_t Type(const std::string& name) override;
    void SetType(const std::string& name, int32_t type) override;
    int32_t State(const std::string& name) override;
    void SetState(const std::string& name, int32_t state) override;
    void SetOpinion(const std::string& name, int32_t opinion) override;
    int32_t Stat(const std::string& name, int stat, int which) override;
    void ChangeStat(const std::string& name, int stat, int which, int32_t delta) override;

private:
    std::deque<Entry> entries_;
    std::unordered_map<std::string, size_t> index_;
};
