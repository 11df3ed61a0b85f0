#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "check/CheckedPack.h"

// Holds what the files of a pack say against the words the game knows, so a
// typo the game would quietly read as something else is named: every
// element and attribute of every file the loaders read against the names
// the loaders look up (a warning), and every value of a known set (event,
// effect and trigger kinds, person types and states, directions, item
// types) against that set (an error), each with the nearest known word.
class VocabularyCheck {
public:
    explicit VocabularyCheck(CheckedPack& pack) : pack_(pack) {}
    void Run();

private:
    void CheckNames(const std::string& path);
    void CheckStory();
    void CheckPeople();
    void CheckLevels();
    void CheckItems();
    // The attribute `attribute` of every `element` of the file, when it is
    // there, must be one of `known`.
    void CheckValues(const std::string& path, const std::string& element,
                     const std::string& attribute, const std::vector<std::string_view>& known,
                     const std::string& what);
    void CheckValue(const FoundElement& found, const std::string& attribute,
                    const std::vector<std::string_view>& known, const std::string& what);

    CheckedPack& pack_;
};
