#pragma once

#include <memory>
#include <rapidxml/rapidxml.hpp>
#include <set>
#include <string>

using XmlNode = rapidxml::xml_node<char>;
using XmlAttr = rapidxml::xml_attribute<char>;
using XmlDocument = rapidxml::xml_document<char>;

// A place in a file: the file, its line (from 1, 0 when not known) and the
// element there.
struct XmlPlace {
    std::string file;
    int line = 0;
    std::string element;
};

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
    // The file, line and name of an element of a loaded file; for a node of
    // text parsed in memory, its name stands for the file; nothing for a
    // null node or one of no loaded file.
    static XmlPlace PlaceOf(const XmlNode* node);
    // The path of the file `node` was read from, or null for a node of text
    // parsed in memory or of a document being written. Lets a reader name
    // the file in its message without every loader passing the path down.
    static const std::string* PathOf(const XmlNode* node);
    // True the first time it is asked for the file of `node`: a file full of
    // bad numbers is worth one line, not one per attribute.
    static bool FirstOddNumber(const XmlNode* node);
    // Every file read from disk and parsed since the last Forget, by the
    // path it was read under: what a check of everything read walks.
    static const std::set<std::string>& FilesRead();
    static void ForgetFilesRead();

private:
    bool Parse(const std::string& name);
    void RepairText(const std::string& name);
    void Release();

    XmlDocument doc_;
    std::unique_ptr<char[]> buffer_;
    size_t size_ = 0;
    std::string name_;
    bool fromFile_ = false;
    bool oddNumberSeen_ = false;
};
