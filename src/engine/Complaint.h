#pragma once

#include <sstream>
#include <string>

#include "engine/Diagnostics.h"
#include "engine/XmlFile.h"

// Builds one problem's line and reports it when it goes out of scope:
//   Complaint(node, "frame-incomplete") << path << ": frame " << i << " ...";
// The place comes from what the complaint is about: an element of a loaded
// file gives its file, line and name; a path gives the file alone.
class Complaint {
public:
    Complaint(const XmlNode* node, const char* kind, Severity severity = Severity::kError);
    Complaint(const XmlPlace& place, const char* kind, Severity severity = Severity::kError);
    // A problem with a whole file, or with none when `file` is empty.
    Complaint(const std::string& file, const char* kind, Severity severity = Severity::kError);
    ~Complaint();
    Complaint(const Complaint&) = delete;
    Complaint& operator=(const Complaint&) = delete;

    template <typename T>
    Complaint& operator<<(const T& value) {
        text_ << value;
        return *this;
    }

private:
    Diagnostic diagnostic_;
    std::ostringstream text_;
};
