#pragma once

#include <memory>
#include <rapidxml/rapidxml.hpp>
#include <string>

using XmlNode = rapidxml::xml_node<char>;
using XmlAttr = rapidxml::xml_attribute<char>;
using XmlDocument = rapidxml::xml_document<char>;

// One XML file read whole into a buffer and parsed in place; node names and
// values point into the buffer, so nodes die with the file (or a reload).
class XmlFile {
public:
    XmlFile() = default;
    explicit XmlFile(const std::string& path) { Load(path); }
    ~XmlFile();
    XmlFile(const XmlFile&) = delete;
    XmlFile& operator=(const XmlFile&) = delete;

    // Returns whether the file was read and parsed. A missing file writes
    // "Couldn't open <path>", a malformed one "<path>: <parser message>".
    bool Load(const std::string& path);
    // Parses text held in memory (layout fixtures, embedded defaults).
    bool LoadText(const std::string& text, const std::string& name = "<text>");

    bool Loaded() const { return buffer_ != nullptr; }
    // The first root element called `name`, or null. A loaded file without
    // it says so, naming the file, unless `echo` is off.
    XmlNode* Root(const char* name, bool echo = true) const;
    XmlDocument& Document() { return doc_; }

    // The file and line (from 1) of a character of a loaded file's text,
    // such as an element's name; false when no loaded file holds it.
    static bool Locate(const char* text, std::string& file, int& line);

private:
    bool Parse(const std::string& name);
    void Release();

    XmlDocument doc_;
    std::unique_ptr<char[]> buffer_;
    size_t size_ = 0;
    std::string name_;
};
