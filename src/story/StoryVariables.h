#pragma once

#include <string>
#include <unordered_set>
#include <vector>

// The story's flags: a variable is either set or not, and only set ones are
// stored. Names are exact and case-sensitive. They are listed in the order
// they were set, so saves come out the same on every run.
class StoryVariables {
public:
    void Set(const std::string& name);
    // Clearing a variable that is not set does nothing.
    void Unset(const std::string& name);
    bool IsSet(const std::string& name) const { return set_.count(name) != 0; }
    const std::vector<std::string>& Names() const { return order_; }
    void Clear();

private:
    std::unordered_set<std::string> set_;
    std::vector<std::string> order_;
};
