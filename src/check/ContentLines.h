#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/XmlFile.h"

// One element as found in a file.
struct FoundElement {
    XmlPlace place;
    // The name of the element it is in; empty for the root.
    std::string parent;
    std::map<std::string, std::string> attributes;
    std::string text;
};

// Finds elements of content files by what they hold, to place a problem the
// checker found in what the loaders kept (which keeps no lines). Files are
// read once, quietly: the loaders have already said what is wrong with them.
class ContentLines {
public:
    ContentLines() = default;
    ContentLines(const ContentLines&) = delete;
    ContentLines& operator=(const ContentLines&) = delete;

    // The root element; line 1 and `element` when the file does not load.
    XmlPlace Root(const std::string& path, const std::string& element = "file");
    // The first element in document order called `element` (any element
    // when empty) whose attribute `attribute` is `value`; with an empty
    // `attribute`, whose text is `value`.
    std::optional<XmlPlace> Find(const std::string& path, const std::string& element,
                                 const std::string& attribute, const std::string& value);
    // The element called `element` number `index` (from 0) in document order.
    std::optional<XmlPlace> Nth(const std::string& path, const std::string& element, size_t index);
    // Every element called `element` (every element when empty), in
    // document order; none when the file does not load.
    std::vector<FoundElement> All(const std::string& path, const std::string& element);
    // The first element with an attribute or text that is `value` (a list
    // naming a file by its path).
    std::optional<XmlPlace> Naming(const std::string& path, const std::string& value);
    // The root element, when the file loads.
    std::optional<XmlPlace> RootOf(const std::string& path);
    // Find, or else the root.
    XmlPlace FindOr(const std::string& path, const std::string& element,
                    const std::string& attribute, const std::string& value);

private:
    XmlFile* File(const std::string& path);

    std::map<std::string, std::unique_ptr<XmlFile>> files_;
};
