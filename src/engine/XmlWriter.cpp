#include "engine/XmlWriter.h"

#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <iterator>
#include <rapidxml/rapidxml_print.hpp>

XmlWriter::XmlWriter() {
    XmlNode* decl = doc_.allocate_node(rapidxml::node_declaration);
    decl->append_attribute(doc_.allocate_attribute("version", "1.0"));
    decl->append_attribute(doc_.allocate_attribute("encoding", "utf-8"));
    doc_.append_node(decl);
}

XmlNode* XmlWriter::Add(XmlNode* parent, const char* name, const std::string& text) {
    const char* value =
        text.empty() ? nullptr : doc_.allocate_string(text.c_str(), text.size() + 1);
    XmlNode* node = doc_.allocate_node(rapidxml::node_element, doc_.allocate_string(name), value, 0,
                                       text.size());
    (parent != nullptr ? parent : &doc_)->append_node(node);
    return node;
}

void XmlWriter::Attr(XmlNode* node, const char* name, const std::string& value) {
    node->append_attribute(doc_.allocate_attribute(
        doc_.allocate_string(name), doc_.allocate_string(value.c_str(), value.size() + 1), 0,
        value.size()));
}

std::string XmlWriter::Print() const {
    std::string out;
    rapidxml::print(std::back_inserter(out), doc_);
    return out;
}

bool XmlWriter::Save(const std::string& path) const {
    const std::string text = Print();
    const std::string temp = path + ".tmp";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (f == nullptr) {
        std::cerr << "Couldn't write " << path << "\n";
        return false;
    }
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // On disk before the rename, or a power cut could leave the new name on
    // an empty file.
    ok = (std::fflush(f) == 0) && (fsync(fileno(f)) == 0) && ok;
    ok = (std::fclose(f) == 0) && ok;
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        std::cerr << "Couldn't write " << path << "\n";
        return false;
    }
    return true;
}
