#pragma once

#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Color.h"
#include "engine/Rect.h"
#include "engine/XmlFile.h"

// Reads a number the way a formatted stream does: leading blanks skipped,
// stopping at the first character that cannot continue it; 0 when nothing
// could be read ("12abc" is 12, "abc" and "" are 0).
template <typename T>
T StringToNumber(const std::string& text) {
    std::istringstream in(text);
    if constexpr (sizeof(T) < sizeof(int)) {
        // Streams read small integer types as characters; go through a wide
        // type and, like a stream, give up on a value the type cannot hold
        // (an unsigned type takes a minus sign as a stream does: "-1" is 65535).
        long long wide = 0;
        if (!(in >> wide)) return 0;
        constexpr long long max = std::numeric_limits<T>::max();
        constexpr long long min = std::is_signed_v<T> ? std::numeric_limits<T>::min() : -max;
        if (wide < min || wide > max) return 0;
        return static_cast<T>(wide);
    } else {
        T value{};
        if (!(in >> value)) return 0;
        return value;
    }
}

template <typename T>
std::string NumberToString(T value) {
    if constexpr (sizeof(T) < sizeof(int)) {
        return std::to_string(static_cast<int>(value));
    } else {
        return std::to_string(value);
    }
}

// True when the node exists; with `echo` a missing node writes
// "node not found " on stderr.
bool NodeValid(const XmlNode* node, bool echo = true);
// The first child called `name`; when there is none, says so naming the
// file and the parent, placed at the parent. Null for a null parent, which
// its reader has reported already.
const XmlNode* RequireChild(const XmlNode* parent, const char* name);

// Attribute readers: store the converted attribute and return true, or leave
// `out` unchanged and return false (writing "attribute <name> not found in
// <element>" when `echo` is on).
bool LoadStr(std::string& out, const char* name, const XmlNode* node, bool echo = true);
bool LoadNum(int16_t& out, const char* name, const XmlNode* node, bool echo = true);
bool LoadNum(uint16_t& out, const char* name, const XmlNode* node, bool echo = true);
bool LoadNum(int32_t& out, const char* name, const XmlNode* node, bool echo = true);

// Read in order and stop at the first missing attribute (already read values
// stay stored), always echoing.
bool LoadRect(Rect& rect, const XmlNode* node);
bool LoadXY(int16_t& x, int16_t& y, const XmlNode* node);
// The colour is stored only when all three channels are present.
bool LoadColor(Color& color, const XmlNode* node, const char* rName = "r", const char* gName = "g",
               const char* bName = "b", bool echo = true);

// The attribute `name` of `node`, or null (writing "attribute <name> not found
// in <element>" when `echo` is on). A null node has no attributes.
const XmlAttr* FindAttr(const char* name, const XmlNode* node, bool echo = true);

// Whether `text` is a number (so not 0 for want of digits) that lies beyond
// `most`, or below zero beyond `mostBelowZero`, as far as StringToNumber
// reads it.
bool NumberBeyond(const char* text, unsigned long long most, unsigned long long mostBelowZero);
// One line, the first time for the file of `node`, naming file, attribute
// and element.
void ReportOutOfRange(const XmlNode* node, const char* name, const char* text, long long min,
                      long long max);

// The attribute's number; one that does not fit T reads as 0, as
// StringToNumber has it, and is reported: a content author who typed one
// digit too many should hear of it.
template <typename T>
T ReadNumber(const XmlAttr* attr, const XmlNode* node, const char* name) {
    const T value = StringToNumber<T>(attr->value());
    if (value != 0) return value;
    using Limits = std::numeric_limits<T>;
    constexpr unsigned long long most = static_cast<unsigned long long>(Limits::max());
    constexpr unsigned long long mostBelowZero =
        std::is_signed_v<T> ? most + 1 : static_cast<unsigned long long>(Limits::max());
    if (NumberBeyond(attr->value(), most, mostBelowZero)) {
        constexpr long long min = std::is_signed_v<T> ? static_cast<long long>(Limits::min()) : 0;
        ReportOutOfRange(node, name, attr->value(), min, static_cast<long long>(Limits::max()));
    }
    return value;
}

// Typed reader, so a loader reads as a flat list of keys:
//   sprite.x = Read<int16_t>(node, "x", sprite.x);
// The attribute converted to T (text: unchanged; numbers: StringToNumber;
// bool: true only for "true"), or `fallback` when it is absent, reported as
// the readers above do when `echo` is on.
template <typename T>
T Read(const XmlNode* node, const char* name, T fallback, bool echo = true) {
    const XmlAttr* attr = FindAttr(name, node, echo);
    if (attr == nullptr) return fallback;
    if constexpr (std::is_same_v<T, std::string>) {
        return std::string(attr->value(), attr->value_size());
    } else if constexpr (std::is_same_v<T, bool>) {
        return std::string_view(attr->value(), attr->value_size()) == "true";
    } else {
        static_assert(std::is_integral_v<T>, "Read<T> reads text, flags and integers");
        return ReadNumber<T>(attr, node, name);
    }
}

// A flag is true only for the exact text "true".
bool IsTrue(const char* text);
// The element's text, or "" for a missing node.
std::string NodeText(const XmlNode* node);
