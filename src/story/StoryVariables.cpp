/*
 * Keeps a set for lookup and a list for order, changed together so both hold the same names.
 */
#include "story/StoryVariables.h"

#include <algorithm>

void StoryVariables::Set(const std::string& name) {
    if (set_.insert(name).second) order_.push_back(name);
}

void StoryVariables::Unset(const std::string& name) {
    // Past this check the name is in order_ too, so the find below succeeds.
    if (set_.erase(name) == 0) return;
    order_.erase(std::find(order_.begin(), order_.end(), name));
}

void StoryVariables::Clear() {
    set_.clear();
    order_.clear();
}
