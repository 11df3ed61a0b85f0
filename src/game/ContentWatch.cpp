/*
 * Gathers the paths of a game's content files and tells by their modification times whether any
 * has changed on disk. FilesOf builds the list, Watch stamps each path in it, and Changed and
 * ChangedFiles compare fresh stamps with those. Only Watch replaces the stored stamps, so a caller
 * that has dealt with a change must call it again.
 */
#include "game/ContentWatch.h"

#include <set>

#include "engine/Diagnostics.h"
#include "engine/XmlFile.h"

namespace {

// The text of every `element` `attribute` (its value when `attribute` is
// null) under the root of a list file. Its problems were told when the
// game read it, so it is read quietly.
void AddNamed(const std::string& list, const char* root, const char* element, const char* attribute,
              std::vector<std::string>& out) {
    if (list.empty()) return;
    Diagnostics::Quiet quiet;
    XmlFile file(list);
    const XmlNode* top = file.Root(root, false);
    if (top == nullptr) return;
    for (const XmlNode* node = top->first_node(element); node != nullptr;
         node = node->next_sibling(element)) {
        if (attribute == nullptr) {
            out.emplace_back(node->value(), node->value_size());
        } else if (const XmlAttr* value = node->first_attribute(attribute)) {
            out.emplace_back(value->value(), value->value_size());
        }
    }
}

}  // namespace

ContentWatch::Stamp ContentWatch::StampOf(const std::string& file) {
    std::error_code error;
    const auto time = std::filesystem::last_write_time(file, error);
    // Any failure to read the time gives the empty stamp. Two empty stamps are equal, so a file
    // that stays missing is no change.
    if (error) return std::nullopt;
    return time;
}

void ContentWatch::Watch(const std::vector<std::string>& files) {
    files_.clear();
    stamps_.clear();
    for (const std::string& file : files) {
        // FilesOf may name a path twice or pass on an empty one; both are dropped here.
        if (file.empty() || stamps_.count(file) > 0) continue;
        files_.push_back(file);
        stamps_[file] = StampOf(file);
    }
}

bool ContentWatch::Changed() const {
    for (const auto& [file, stamp] : stamps_) {
        // Unequal, not newer: an older copy put back counts too.
        if (StampOf(file) != stamp) return true;
    }
    return false;
}

std::vector<std::string> ContentWatch::ChangedFiles() const {
    std::vector<std::string> changed;
    // stamps_ is sorted by path, so files_ gives the order: b.xml watched before a.xml comes
    // first.
    for (const std::string& file : files_) {
        const auto found = stamps_.find(file);
        if (found != stamps_.end() && StampOf(file) != found->second) changed.push_back(file);
    }
    return changed;
}

std::vector<std::string> ContentWatch::FilesOf(const std::string& index,
                                               const std::vector<std::string>& lists,
                                               const std::string& eventList,
                                               const std::string& peopleIndex,
                                               const std::string& levelImages) {
    std::vector<std::string> files{index};
    files.insert(files.end(), lists.begin(), lists.end());
    // A list that lacks the expected root adds nothing; its own path is watched only if `lists`
    // holds it.
    AddNamed(eventList, "event_list", "file", "path", files);
    AddNamed(peopleIndex, "characters", "group", nullptr, files);
    AddNamed(levelImages, "res", "image", "path", files);
    return files;
}
