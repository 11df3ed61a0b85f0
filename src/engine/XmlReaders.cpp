/*
 * Turns the attributes and child elements of parsed XML into numbers, strings, rectangles and
 * colours, and reports what is missing or does not fit. The attribute loaders go through FindAttr,
 * which is where a missing attribute is reported, so their callers need only test the returned
 * bool. Numbers then pass through ReadNumber in the header, which calls back to NumberBeyond and
 * ReportOutOfRange when a conversion gives 0, to tell a real zero from a value too large for its
 * type.
 */
#include "engine/XmlReaders.h"

#include <cctype>
#include <cstring>

#include "engine/Complaint.h"

bool NodeValid(const XmlNode* node, bool echo) {
    if (node != nullptr) return true;
    if (echo) Complaint(std::string(), "node-missing") << "node not found ";
    return false;
}

const XmlNode* RequireChild(const XmlNode* parent, const char* name) {
    const XmlNode* child = parent != nullptr ? parent->first_node(name) : nullptr;
    if (child != nullptr || parent == nullptr) return child;
    Complaint complaint(parent, "element-missing");
    // Text parsed in memory has no path, so its message starts at the element's name.
    if (const std::string* path = XmlFile::PathOf(parent)) complaint << *path << ": ";
    // Saves and people files hold many elements of one kind: the name tells
    // them apart.
    complaint << std::string(parent->name(), parent->name_size());
    // Looked up directly rather than through FindAttr, since a parent without a name is no error.
    if (const XmlAttr* named = parent->first_attribute("name")) {
        complaint << " \"" << std::string(named->value(), named->value_size()) << "\"";
    }
    complaint << " has no " << name << " element";
    return nullptr;
}

const XmlAttr* FindAttr(const char* name, const XmlNode* node, bool echo) {
    const XmlAttr* attr = node != nullptr ? node->first_attribute(name) : nullptr;
    if (attr == nullptr && echo) {
        // Which file lacks it matters more to the author than which element:
        // every layout has a "button".
        Complaint complaint(node, "attribute-missing");
        if (const std::string* path = XmlFile::PathOf(node)) complaint << *path << ": ";
        complaint << "attribute " << name << " not found in "
                  << (node != nullptr ? node->name() : "");
    }
    return attr;
}

// Works on the digits alone, so "abc" or a lone "-" gives false, and "40000xyz" is judged as
// 40000.
bool NumberBeyond(const char* text, unsigned long long most, unsigned long long mostBelowZero) {
    while (std::isspace(static_cast<unsigned char>(*text))) ++text;
    const bool negative = *text == '-';
    if (*text == '-' || *text == '+') ++text;
    if (!std::isdigit(static_cast<unsigned char>(*text))) return false;
    unsigned long long magnitude = 0;
    for (; std::isdigit(static_cast<unsigned char>(*text)); ++text) {
        // Tested before the multiplication, so that adding another digit can never wrap round to a
        // small, harmless-looking number.
        if (magnitude > (std::numeric_limits<unsigned long long>::max() - 9) / 10) return true;
        magnitude = magnitude * 10 + static_cast<unsigned long long>(*text - '0');
    }
    // For int16_t the limits are 32767 and 32768: "-32768" fits, while "32768" and "-32769" lie
    // beyond.
    return magnitude > (negative ? mostBelowZero : most);
}

void ReportOutOfRange(const XmlNode* node, const char* name, const char* text, long long min,
                      long long max) {
    // Asking also marks the file as reported, so ask only once a number is known to be out of
    // range.
    if (!XmlFile::FirstOddNumber(node)) return;
    Complaint complaint(node, "number-out-of-range");
    if (const std::string* path = XmlFile::PathOf(node)) complaint << *path << ": ";
    complaint << name << "=\"" << text << "\" in " << (node != nullptr ? node->name() : "")
              << " is out of range (" << min << " to " << max << "), read as 0";
}

namespace {

template <typename T>
bool LoadNumber(T& out, const char* name, const XmlNode* node, bool echo) {
    const XmlAttr* attr = FindAttr(name, node, echo);
    if (attr == nullptr) return false;
    // Success means the attribute is present, not that it is a good number: "abc" stores 0 and
    // still returns true.
    out = ReadNumber<T>(attr, node, name);
    return true;
}

}  // namespace

bool LoadStr(std::string& out, const char* name, const XmlNode* node, bool echo) {
    const XmlAttr* attr = FindAttr(name, node, echo);
    if (attr == nullptr) return false;
    // A present but empty attribute clears the string and counts as read.
    out.assign(attr->value(), attr->value_size());
    return true;
}

bool LoadNum(int16_t& out, const char* name, const XmlNode* node, bool echo) {
    return LoadNumber(out, name, node, echo);
}
bool LoadNum(uint16_t& out, const char* name, const XmlNode* node, bool echo) {
    return LoadNumber(out, name, node, echo);
}
bool LoadNum(int32_t& out, const char* name, const XmlNode* node, bool echo) {
    return LoadNumber(out, name, node, echo);
}

bool LoadRect(Rect& rect, const XmlNode* node) {
    return LoadNum(rect.x, "x", node) && LoadNum(rect.y, "y", node) && LoadNum(rect.w, "w", node) &&
           LoadNum(rect.h, "h", node);
}

bool LoadXY(int16_t& x, int16_t& y, const XmlNode* node) {
    return LoadNum(x, "x", node) && LoadNum(y, "y", node);
}

bool LoadColor(Color& color, const XmlNode* node, const char* rName, const char* gName,
               const char* bName, bool echo) {
    // Read into locals first, so a missing channel leaves the caller's colour whole.
    int32_t r = 0, g = 0, b = 0;
    if (LoadNum(r, rName, node, echo) && LoadNum(g, gName, node, echo) &&
        LoadNum(b, bName, node, echo)) {
        // Keeps the low eight bits rather than clamping: 256 becomes 0 and -1 becomes 255.
        color.r = static_cast<uint8_t>(r & 0xFF);
        color.g = static_cast<uint8_t>(g & 0xFF);
        color.b = static_cast<uint8_t>(b & 0xFF);
        return true;
    }
    return false;
}

// The match is exact: "True", "1" and " true" are all false, as is null.
bool IsTrue(const char* text) { return text != nullptr && std::strcmp(text, "true") == 0; }

std::string NodeText(const XmlNode* node) {
    if (node == nullptr) return "";
    return std::string(node->value(), node->value_size());
}
