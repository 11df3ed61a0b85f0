#pragma once

#include <cstdint>

#include "engine/XmlFile.h"

// What a number of the settings file outside its range turns into.
enum class OutOfRange { kDefault, kNearest };

// Reads attribute `name` of `node` as a whole number, the way the other
// readers do ("12abc" is 12, "abc" is 0) but without wrapping around: "-1"
// stays -1 and a huge number stays huge. A value outside [min, max] becomes
// `fallback` or the nearest limit, with one line on stderr quoting the text
// given. A missing attribute is reported as usual and leaves `out` alone.
// Returns whether the attribute was present.
bool ReadSettingNumber(int64_t& out, const XmlNode* node, const char* name, int64_t min,
                       int64_t max, int64_t fallback, OutOfRange rule);

// The same for the fields the settings are kept in.
template <typename T>
bool ReadSettingNumber(T& out, const XmlNode* node, const char* name, int64_t min, int64_t max,
                       T fallback, OutOfRange rule) {
    int64_t wide = out;
    const bool present = ReadSettingNumber(wide, node, name, min, max, fallback, rule);
    out = static_cast<T>(wide);
    return present;
}
