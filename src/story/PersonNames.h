#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "world/PeopleAccess.h"

// The words people files, saves, triggers and effects use for person types
// and states. Each reader treats an unknown word its own way, so the
// converters say whether the word was known and let the caller choose.

// "neutral", "hostile", "coward", "immobile", "obstacle", "prop".
bool PersonTypeFromName(const std::string& name, int32_t& type);
// The type named, or neutral for any other word.
int32_t PersonTypeOrNeutral(const std::string& name);
const char* PersonTypeName(int32_t type);

// "stand", "fight", "flee", "ko".
bool PersonStateFromName(const std::string& name, int32_t& state);
const char* PersonStateName(int32_t state);
// Every type word, and every state word.
const std::vector<std::string>& PersonTypeNames();
const std::vector<std::string>& PersonStateNames();
