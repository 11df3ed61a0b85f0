#pragma once

#include <string>
#include <type_traits>

#include "engine/XmlFile.h"
#include "engine/XmlReaders.h"

// The one way the game writes XML (settings, controls, saved games): a fresh
// document with the utf-8 declaration, printed one element per line with tab
// indentation.
class XmlWriter {
public:
    XmlWriter();
    XmlWriter(const XmlWriter&) = delete;
    XmlWriter& operator=(const XmlWriter&) = delete;

    // Adds an element under `parent` (the document when null); `text`, when
    // not empty, becomes its value.
    XmlNode* Add(XmlNode* parent, const char* name, const std::string& text = "");
    void Attr(XmlNode* node, const char* name, const std::string& value);
    void Attr(XmlNode* node, const char* name, const char* value) {
        Attr(node, name, std::string(value));
    }
    template <typename T, typename = std::enable_if_t<std::is_integral_v<T>>>
    void Attr(XmlNode* node, const char* name, T value) {
        Attr(node, name, NumberToString(value));
    }

    XmlDocument& Document() { return doc_; }
    std::string Print() const;
    // Writes to a temporary file beside `path` and renames it into place, so
    // a crash or a full disk never leaves a half-written file. A failure is
    // reported with one line on stderr and returns false.
    bool Save(const std::string& path) const;
    // Whether `fileName` is one of Save's temporary files for a file with
    // that extension ("NAME.tbk.Xa12bq" for ".tbk"): one a writer that was
    // killed mid-save leaves behind.
    static bool IsTemporaryName(const std::string& fileName, const std::string& extension);

private:
    XmlDocument doc_;
};
