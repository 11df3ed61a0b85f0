#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The saved games in the save directory, newest first.
class SaveList {
public:
    // Lists the regular files of the save directory whose extension is the
    // save extension (compared exactly); a missing directory lists nothing.
    void Refresh();
    size_t Count() const { return paths_.size(); }
    bool Empty() const { return paths_.empty(); }
    const std::vector<std::string>& Paths() const { return paths_; }
    // Copies the newest save's path into the selected save path; false (and
    // nothing copied) when there is no save.
    bool Newest() const;

private:
    std::vector<std::string> paths_;
};
